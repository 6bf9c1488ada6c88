// The store page's picture: the race scene drawn by its camera alone, without the interface,
// where the background is fully transparent and the road and the cars are solid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "app/game_app.h"
#include "platform/sdl/gles/gles_renderer.h"
#include "platform/sdl/offscreen_game_platform.h"
#include "platform/sdl/sdl_platform.h"
#include "tests/platform/offscreen_sdl.h"
#include "test_support/test_folder.h"

namespace {

TEST(TransparentScreenshot, TheSceneIsSolidAndItsBackgroundIsClear) {
  std::string why;
  std::unique_ptr<platform::SdlPlatform> sdl = platform_test::OpenOffscreenSdl(why);
  if (!sdl) GTEST_SKIP() << "no OpenGL ES context: " << why;
  game::testing::TestFolder folder("transparent-shot");
  app::LaunchOptions options;
  options.headless = true;
  options.seedGiven = true;
  options.seed = 2;
  options.ads = "off";
  options.entrance = "ProcedureNormalMatchTest";
  options.contentDir = TY_CONTENT_DIR;
  options.dataDir = folder.Path().string();
  options.width = sdl->Window().DrawableWidth();
  options.height = sdl->Window().DrawableHeight();
  {
    app::GameApp game(options, std::make_unique<platform::OffscreenGamePlatform>(*sdl));
    game.Start();
    game.Loop().SetRendering(false);
    for (int i = 0; i < 400; ++i) game.Step();
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(sdl->Gles().RenderTransparent(1.0f, rgba, w, h));
    ASSERT_EQ(rgba.size(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::size_t clear = 0, solid = 0;
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
      clear += rgba[i] == 0;
      solid += rgba[i] == 255;
    }
    const std::size_t pixels = rgba.size() / 4;
    EXPECT_GT(clear, pixels / 20) << "the sky is left out";
    EXPECT_GT(solid, pixels / 5) << "the road and the cars are drawn";
    // The window's own picture is untouched: the camera draws into the window again.
    EXPECT_TRUE(sdl->Gles().Screenshot((folder.Path() / "after.png").string()));
    game.Shutdown();
  }
}

}  // namespace

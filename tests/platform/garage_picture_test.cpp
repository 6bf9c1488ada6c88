// The garage as the player gets it after the launch, drawn off-screen by the OpenGL ES renderer
// frame after frame while the car preview turns and a coin burst flies: the kept interface,
// redrawn only where it changed, shows byte for byte the picture of drawing each frame whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "app/game_app.h"
#include "app/procedures/procedure_merge.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/save/save_file.h"
#include "data/save/save_file_codec.h"
#include "engine/app/screen.h"
#include "framework/framework.h"
#include "garage/forms/car_merge_main_form.h"
#include "garage/rewards/burst_animator.h"
#include "platform/sdl/offscreen_game_platform.h"
#include "platform/sdl/sdl_platform.h"
#include "tests/platform/offscreen_sdl.h"
#include "test_support/shipped_save_key.h"
#include "test_support/test_folder.h"

namespace {

TEST(GaragePicture, TheKeptGarageIsTheWholeGarageFrameAfterFrame) {
  std::string why;
  std::unique_ptr<platform::SdlPlatform> sdl = platform_test::OpenOffscreenSdl(why);
  if (!sdl) GTEST_SKIP() << "no OpenGL ES context: " << why;
  platform::GlesRenderer& gles = sdl->Gles();

  // Twelve cars, past the first race: the launch goes to the garage.
  game::testing::TestFolder folder("garage-picture");
  game::PersistenceData save;
  save.raceLevel = 2;
  save.playerLevel = 9;
  for (int i = 0; i < game::PersistenceData::SlotCount; ++i) save.slotCarLevels[static_cast<std::size_t>(i)] = 1 + i % 6;
  save.maxUnlockCarLevel = 6;
  ASSERT_TRUE(game::SaveFile::WriteAtomically(folder / game::SaveSettings::FileName,
                                              game::SaveFileCodec::Encode(save, game::testing::ShippedSaveKey())));
  app::LaunchOptions options;
  options.headless = true;
  options.seedGiven = true;
  options.seed = 1;
  options.ads = "off";
  options.contentDir = TY_CONTENT_DIR;
  options.dataDir = folder.Path().string();
  options.width = sdl->Window().DrawableWidth();
  options.height = sdl->Window().DrawableHeight();
  {
    app::GameApp game(options, std::make_unique<platform::OffscreenGamePlatform>(*sdl));
    game.Start();
    // The test draws the frames itself, between the game's updates.
    game.Loop().SetRendering(false);
    for (int i = 0; i < 1200; ++i) {
      auto* merge = framework::Framework::Get().Procedures().GetProcedure<game::ProcedureMerge>();
      if (merge && merge->IsLoaded()) break;
      game.Step();
    }
    for (int i = 0; i < 110; ++i) game.Step();  // the fades and the slots' arrival
    auto* form = game::UIUtility::GetUIForm<game::CarMergeMainForm>(game::UIFormId::CarMergeMainForm);
    ASSERT_NE(form, nullptr) << "the garage did not open";

    const long long screen = static_cast<long long>(engine::Screen::Width()) * engine::Screen::Height();
    std::vector<std::uint8_t> kept, window;
    int w = 0, h = 0;
    gles.DrawFrame();
    int partialFrames = 0;
    for (int frame = 0; frame < 40; ++frame) {
      if (form->CoinBurst()->IsIdle()) form->BurstAndGainCoinsAnimation(100);
      game.Step();
      gles.DrawFrame();
      ASSERT_TRUE(gles.ReadPixels(kept, w, h));
      const platform::FrameStats stats = gles.LastFrameStats();
      ASSERT_EQ(stats.keptInterface, 1) << "the garage's backdrop hides every camera in the window";
      if (stats.redrawnPixels < screen / 2) ++partialFrames;
      // Every fourth frame, after three redrawn in part one upon another, against the whole one.
      if (frame % 4 != 3) continue;
      gles.KeepInterface(false);
      gles.DrawFrame();
      ASSERT_TRUE(gles.ReadPixels(window, w, h));
      gles.KeepInterface(true);
      gles.DrawFrame();  // the kept picture starts whole again, from this frame
      ASSERT_TRUE(kept == window) << "frame " << frame << ": the kept garage differs from the whole one ("
                                  << stats.redrawnRegions << " regions, " << stats.redrawnPixels << " pixels redrawn)";
    }
    EXPECT_GE(partialFrames, 30) << "the turning preview and the coins are a small part of the screen";
    game.Shutdown();
  }
}

}  // namespace

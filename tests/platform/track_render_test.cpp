// A generated track seen through a camera behind the start, rendered off-screen: the road's own
// colours lie where its geometry says, the land beside it, and the sky above.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/frame_loop.h"
#include "app/startup/game_initializer.h"
#include "app/startup/game_types.h"
#include "core/settings/setting_registry.h"
#include "core/system/system_entry.h"
#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/world.h"
#include "framework/framework.h"
#include "framework/task/task_scheduler.h"
#include "platform/sdl/sdl_platform.h"
#include "tests/platform/offscreen_sdl.h"
#include "race/track/normal_match_load_system.h"
#include "test_support/test_folder.h"
#include "tween/tween_manager.h"

namespace {

// Loads a real road through the game's own start-up tasks, draws it twice into an off-screen
// window and judges single pixels of the saved screenshots. The first view looks down from behind
// the start and checks road, land and a plain background colour; the second looks level and checks
// the sky gradient and the fog. Screenshots go through a PNG file into Picture, whose At counts y
// from the bottom, as the camera's screen points do. The engine's state is global, so the test
// sets it up before loading and takes it down in a fixed order at the end.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  engine::Color At(int x, int y) const {  // from the bottom-left
    // PNG rows run from the top, so y is flipped before indexing. In a picture 4 wide and 3 high,
    // At(1, 0) reads row 2: (2 * 4 + 1) * 4 = byte 36.
    std::size_t o = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return engine::Color{rgba[o], rgba[o + 1], rgba[o + 2], rgba[o + 3]} / 255.0f;
  }
};

Picture LoadPng(const std::string& path) {
  // libpng's simplified reader expects a zeroed struct with the version filled in before the first
  // call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error("unreadable png " + path);
  image.format = PNG_FORMAT_RGBA;
  Picture p;
  p.width = static_cast<int>(image.width);
  p.height = static_cast<int>(image.height);
  // The size macro depends on the format, so the format has to be set first; RGBA gives width *
  // height * 4 bytes.
  p.rgba.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, which is the layout At relies on.
  if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr)) throw std::runtime_error("bad png " + path);
  return p;
}

// Lighting darkens or brightens a colour, but keeps which channel leads.
bool Greenish(engine::Color c) { return c.g > c.r + 0.05f && c.g > c.b + 0.05f; }
// Blue may stray a little further than red, so slightly bluish asphalt still counts: (0.30, 0.33,
// 0.38) passes with gaps of 0.03 and 0.05. The limits on red rule out near-black and bright
// pixels.
bool Greyish(engine::Color c) {
  return std::abs(c.r - c.g) < 0.06f && std::abs(c.g - c.b) < 0.08f && c.r > 0.08f && c.r < 0.6f;
}

TEST(TrackRender, TheRoadAheadIsAsphaltBetweenGreenLandUnderASkyThatFadesIntoTheFog) {
  std::string why;
  std::unique_ptr<platform::SdlPlatform> sdl = platform_test::OpenOffscreenSdl(why);
  if (!sdl) GTEST_SKIP() << "no OpenGL ES context: " << why;
  game::testing::TestFolder folder("track-render");
  const std::filesystem::path dataDir = folder.Path();
  engine::Application::SetPersistentDataPath(dataDir.string());
  engine::Time::Reset();
  // A fixed seed repeats the same sequence of random numbers on each run, so the sampled pixels do
  // not depend on chance.
  engine::Random::InitState(4);
  // Screen points are used below as pixel positions in the screenshot, so the screen must have the
  // size of the drawable.
  engine::Screen::SetSize(sdl->Window().DrawableWidth(), sdl->Window().DrawableHeight());
  framework::FrameworkConfig config;
  config.contentRoot = TY_CONTENT_DIR;
  framework::Framework::Create(config);
  game::RegisterGameTypes(framework::Framework::Get().Resources());
  auto systems = std::make_unique<game::SystemEntry>();
  // Held in an optional so that the teardown can destroy the loop before the systems it was given
  // by reference.
  std::optional<app::FrameLoop> loop;
  loop.emplace(*sdl, *systems);

  bool done = false;
  // The flag comes in as a parameter, not a capture: the lambda is a temporary that is gone after
  // this statement, while a coroutine keeps its parameters in its own frame across each co_await.
  framework::TaskScheduler::Get().Spawn([](bool* finished) -> framework::Task<void> {
    co_await game::GameInitializer::InitBase();
    co_await game::GameInitializer::LoadDataTables();
    game::SystemEntry::AddSystem(std::make_unique<game::NormalMatchLoadSystem>());
    co_await game::NormalMatchLoadSystem::Get()->LoadRoadAsync(game::SettingRegistry::FirstLevelRoadSetting());
    *finished = true;
  }(&done));
  // The load advances only while frames are stepped. The cap of 3000 frames is 50 seconds of game
  // time, so a stuck load fails the assertion below instead of hanging.
  for (int i = 0; i < 3000 && !done; ++i) loop->Step(1.0f / 60.0f);
  ASSERT_TRUE(done);

  // Behind and above the start, looking down the first straights (the first ten units are straight).
  engine::GameObject* cameraObject = engine::GameObject::Create("camera");
  cameraObject->GetTransform().SetPosition({0, 16, -14});
  cameraObject->GetTransform().SetRotation(engine::EulerToQuaternion({28, 0, 0}));
  auto& camera = cameraObject->AddComponent<engine::Camera>();
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = engine::Color{0.45f, 0.7f, 0.95f, 1};
  camera.farClipPlane = 600;
  loop->Step(1.0f / 60.0f);
  sdl->Gles().Render();
  const std::string path = (folder / "track.png").string();
  ASSERT_TRUE(sdl->Gles().Screenshot(path));
  const Picture picture = LoadPng(path);
  const int w = picture.width, h = picture.height;

  // Straight ahead, low in the picture: asphalt (the lane dashes lie on the centre line itself).
  const engine::Color road = picture.At(w / 2 + w / 10, h / 4);
  EXPECT_TRUE(Greyish(road)) << road.r << " " << road.g << " " << road.b;
  // Far to both sides, further up the picture: the land.
  const engine::Color left = picture.At(w / 50, h / 2), right = picture.At(w - w / 50, h / 2);
  EXPECT_TRUE(Greenish(left)) << left.r << " " << left.g << " " << left.b;
  EXPECT_TRUE(Greenish(right)) << right.r << " " << right.g << " " << right.b;
  // The top is sky.
  const engine::Color sky = picture.At(w / 2, h - 5);
  EXPECT_GT(sky.b, sky.r + 0.2f) << sky.r << " " << sky.g << " " << sky.b;

  // Looking level down the road with the sky behind: the style's zenith colour at the top, its
  // horizon colour at the horizon, and the road fading into that colour with distance.
  ASSERT_TRUE(engine::RenderSettings::SkyEnabled());
  ASSERT_TRUE(engine::RenderSettings::FogEnabled());
  cameraObject->GetTransform().SetPosition({0, 4, -10});
  cameraObject->GetTransform().SetRotation(engine::EulerToQuaternion({0, 0, 0}));
  // The first view cleared to a colour set on the camera; this one has to show the sky of the
  // render settings.
  camera.clearFlags = engine::CameraClearFlags::Skybox;
  loop->Step(1.0f / 60.0f);
  sdl->Gles().Render();
  const std::string level = (folder / "level.png").string();
  ASSERT_TRUE(sdl->Gles().Screenshot(level));
  const Picture view = LoadPng(level);
  auto near = [](engine::Color a, engine::Color b, float by) {
    return std::abs(a.r - b.r) < by && std::abs(a.g - b.g) < by && std::abs(a.b - b.b) < by;
  };
  // Read from the settings rather than written out, so the check follows the style in use.
  const engine::Color zenith = engine::RenderSettings::SkyZenith(), horizonColor = engine::RenderSettings::SkyHorizon();
  const engine::Color top = view.At(view.width / 2, view.height - 2);
  EXPECT_TRUE(near(top, zenith, 0.04f)) << top.r << " " << top.g << " " << top.b;
  // A point at the camera's own height and very far ahead projects onto the horizon row. Only its
  // projection matters, so it may lie beyond the far plane; three pixels higher is sky.
  const engine::Vector3 horizon = camera.WorldToScreenPoint({0, 4, 100000});
  const engine::Color atHorizon = view.At(view.width / 2, static_cast<int>(horizon.y) + 3);
  EXPECT_TRUE(near(atHorizon, horizonColor, 0.06f)) << atHorizon.r << " " << atHorizon.g << " " << atHorizon.b;
  auto brightness = [](engine::Color c) { return (c.r + c.g + c.b) / 3; };
  // Both points lie on the ground, 1.2 units beside the centre line to miss the dashes. From the
  // camera at z = -10 they are 25 and 150 units away along z.
  const engine::Vector3 close = camera.WorldToScreenPoint({1.2f, 0, 15});
  const engine::Vector3 far = camera.WorldToScreenPoint({1.2f, 0, 140});
  const engine::Color closeRoad = view.At(static_cast<int>(close.x), static_cast<int>(close.y));
  const engine::Color farRoad = view.At(static_cast<int>(far.x), static_cast<int>(far.y));
  EXPECT_TRUE(Greyish(closeRoad)) << closeRoad.r << " " << closeRoad.g << " " << closeRoad.b;
  EXPECT_GT(brightness(farRoad), brightness(closeRoad) + 0.15f) << "the far road is in the fog";
  EXPECT_LT(brightness(farRoad), brightness(horizonColor)) << "but not all fog yet";
  engine::RenderSettings::Reset();

  // The order matters: systems are disabled and pending tasks and tweens dropped while the
  // framework still exists, and the loop goes before the systems it refers to. World and physics
  // are global and would otherwise carry over into later tests.
  systems->Disable();
  framework::TaskScheduler::Get().Clear();
  tween::TweenManager::Get().Clear();
  framework::Framework::Destroy();
  loop.reset();
  systems.reset();
  engine::World::Get().Clear();
  engine::Physics::Reset();
}

}  // namespace

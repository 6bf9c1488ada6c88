#pragma once
// A small world for the game core: a framework on a temporary content folder, the registry of
// systems and the real frame loop over the headless backend. Tests write the templates they need.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/frame_loop.h"
#include "app/startup/game_types.h"
#include "core/system/system_entry.h"
#include "core/ui/ui_form_id.h"
#include "engine/app/screen.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "framework/framework.h"
#include "framework/task/task_scheduler.h"
#include "platform/headless/headless_platform.h"
#include "tween/tween_manager.h"

namespace game::testing {

class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("ty-core-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    engine::Time::Reset();
    engine::Screen::SetSize(540, 960);
    framework::FrameworkConfig config;
    config.contentRoot = root.string();
    framework::Framework::Create(config);
    RegisterGameTypes(framework::Framework::Get().Resources());
    for (int i = 1; i <= 10; ++i) framework::Framework::Get().UI().AddUIGroup(FormTable::GroupName(i), i);
    systems = std::make_unique<SystemEntry>();
    loop.emplace(platform, *systems);
  }

  void TearDown() override {
    systems->Disable();
    framework::TaskScheduler::Get().Clear();
    tween::TweenManager::Get().Clear();
    framework::Framework::Destroy();
    loop.reset();
    systems.reset();
    engine::World::Get().Clear();
    std::filesystem::remove_all(root);
  }

  /** Writes a file below the content folder. */
  void WriteContent(const std::string& relative, const std::string& text) {
    auto path = root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  /** A form template with one full-screen panel and the given logic. */
  void WriteForm(const std::string& assetName, const std::string& logic) {
    WriteContent("UI/Form/" + assetName + ".prefab",
                 R"({"name": ")" + assetName + R"(", "rectTransform": {"anchorMin": [0,0], "anchorMax": [1,1]},
                    "components": [{"type": "Image", "color": "#102030FF"}], "logic": ")" + logic + R"("})");
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop->Step(1.0f / 60.0f);
  }

  template <typename Predicate>
  bool StepUntil(Predicate done, int maxFrames = 120) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  std::filesystem::path root;
  platform::HeadlessPlatform platform;
  std::unique_ptr<SystemEntry> systems;
  std::optional<app::FrameLoop> loop;
};

}  // namespace game::testing

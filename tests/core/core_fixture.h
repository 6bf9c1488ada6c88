#pragma once
// A small world for the game core: a framework on a temporary content folder, the registry of
// systems and the real frame loop over the headless backend. Tests write the templates they need.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/frame_loop.h"
#include "app/startup/game_types.h"
#include "core/system/system_entry.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "engine/app/screen.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_event_system.h"
#include "framework/framework.h"
#include "test_support/test_folder.h"
#include "framework/task/task_scheduler.h"
#include "platform/headless/headless_platform.h"
#include "tween/tween_manager.h"

namespace game::testing {

class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.emplace("core");
    root = folder->Path();
    engine::Time::Reset();
    engine::Screen::SetSize(540, 960);
    framework::FrameworkConfig config;
    config.contentRoot = shippedContent ? std::string(TY_CONTENT_DIR) : root.string();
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
    folder.reset();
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

  /** Copies a form template as it ships into this test's content folder. */
  void CopyShippedForm(const std::string& name) { CopyShipped("UI/Form/" + name + ".prefab"); }
  /** Copies a file of the built content, by its path below the content folder. */
  void CopyShipped(const std::string& relative) {
    std::ifstream in(std::filesystem::path(TY_CONTENT_DIR) / relative);
    ASSERT_TRUE(in) << relative;
    std::stringstream text;
    text << in.rdbuf();
    WriteContent(relative, text.str());
  }

  /** Opens a form through the form system and runs settleFrames more frames once it is open. */
  template <typename T>
  T* OpenForm(int formId, framework::UserData userData = {}, int settleFrames = 1) {
    UIUtility::OpenUIForm(formId, {}, std::move(userData));
    if (!StepUntil([formId] { return UIUtility::IsUIFormOpen(formId); })) return nullptr;
    Step(settleFrames);
    return UIUtility::GetUIForm<T>(formId);
  }

  /** One pointer sample in screen pixels, straight to the UI. */
  void Pointer(engine::PointerPhase phase, engine::Vector2 at, int pointerId = 0) {
    engine::UIEventSystem::Get().ProcessPointer({pointerId, phase, at});
  }
  /** A press and release in the middle of the rectangle, within one frame. */
  void Tap(const engine::RectTransform& rect, int pointerId = 0) {
    TapAt(engine::RectTransformUtility::GetScreenRect(rect).Center(), pointerId);
  }
  void Tap(const engine::GameObject& object) { Tap(*object.GetTransformAs<engine::RectTransform>()); }
  void TapAt(engine::Vector2 at, int pointerId = 0) {
    Pointer(engine::PointerPhase::Down, at, pointerId);
    Pointer(engine::PointerPhase::Up, at, pointerId);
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

  /** Set before SetUp: the framework reads the built content instead of this test's folder. */
  bool shippedContent = false;
  std::optional<TestFolder> folder;
  std::filesystem::path root;
  platform::HeadlessPlatform platform;
  std::unique_ptr<SystemEntry> systems;
  std::optional<app::FrameLoop> loop;
};

}  // namespace game::testing

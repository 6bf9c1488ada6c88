#pragma once
// A small world for the race HUD: the core fixture with the shipped race form templates, the
// form system and the player's record, a recorder of the steering events, and pointer samples in
// screen pixels as a finger would send them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/events/control_drag_event_args.h"
#include "core/events/game_events.h"
#include "core/system/system_entry.h"
#include "core/ui/ui_form_system.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "engine/app/application.h"
#include "engine/app/steering_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_event_system.h"
#include "tests/core/core_fixture.h"
#include "test_support/shipped_save_key.h"

namespace game::testing {

class HudFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    engine::Application::SetPersistentDataPath((root / "data").string());
    engine::Application::SetPlatform(engine::RuntimePlatform::Headless);
    engine::UIEventSystem::Get().Reset();
    engine::SteeringInput::Reset();
    SystemEntry::AddSystem(std::make_unique<UIFormSystem>());
    SystemEntry::AddSystem(std::make_unique<GameDataSystem>(game::testing::ShippedSaveKey()));
    Step();
    ASSERT_NE(GameDataSystem::Get(), nullptr);
    GameEvents::Subscribe(ControlDragEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
      if (const auto* drag = EventAs<ControlDragEventArgs>(e)) sticks.push_back(drag->Stick());
    });
  }

  void TearDown() override {
    GameEvents::Unsubscribe(ControlDragEventArgs::EventId, this);
    engine::UIEventSystem::Get().Reset();
    engine::SteeringInput::Reset();
    CoreFixture::TearDown();
    engine::Application::Reset();
  }

  /** Copies a form template as it ships into this test's content folder. */
  void CopyShippedForm(const std::string& name) {
    std::ifstream in(std::filesystem::path(TY_CONTENT_DIR) / "UI/Form" / (name + ".prefab"));
    ASSERT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    WriteContent("UI/Form/" + name + ".prefab", text.str());
  }

  template <typename T>
  T* OpenForm(int formId, framework::UserData userData = {}) {
    UIUtility::OpenUIForm(formId, {}, std::move(userData));
    if (!StepUntil([formId] { return UIUtility::IsUIFormOpen(formId); })) return nullptr;
    Step();
    return UIUtility::GetUIForm<T>(formId);
  }

  void Pointer(engine::PointerPhase phase, engine::Vector2 at, int pointerId = 0) {
    engine::UIEventSystem::Get().ProcessPointer({pointerId, phase, at});
  }
  void Tap(const engine::RectTransform& rect, int pointerId = 0) {
    const engine::Vector2 at = engine::RectTransformUtility::GetScreenRect(rect).Center();
    Pointer(engine::PointerPhase::Down, at, pointerId);
    Pointer(engine::PointerPhase::Up, at, pointerId);
  }

  std::vector<engine::Vector2> sticks;
};

}  // namespace game::testing

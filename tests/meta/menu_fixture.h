#pragma once
// A small game world for the menu forms and the advertisements: the core fixture with the
// shipped form templates, the form system, the player's record in a temporary data folder, the
// black form open (it blocks input during advertisements), and taps on UI rectangles sent as
// pointer samples in screen pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/system/system_entry.h"
#include "core/ui/ui_form_system.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "engine/app/application.h"
#include "engine/audio/audio_listener.h"
#include "engine/platform/platform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_event_system.h"
#include "core/ui/black_form.h"
#include "tests/core/core_fixture.h"
#include "test_support/shipped_save_key.h"

namespace game::testing {

class MenuFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    dataDir = root / "data";
    engine::Application::SetPersistentDataPath(dataDir.string());
    engine::Application::SetPlatform(engine::RuntimePlatform::Headless);
    engine::Platform::SetCurrent(&platform);  // opened addresses land in platform.urlOpener
    engine::AudioListener::SetPause(false);
    engine::UIEventSystem::Get().Reset();
    for (const char* form : {"BlackForm", "SettingForm", "TermsForm", "AppEvaluationForm"}) CopyShippedForm(form);
    SystemEntry::AddSystem(std::make_unique<UIFormSystem>());
    SystemEntry::AddSystem(std::make_unique<GameDataSystem>(game::testing::ShippedSaveKey()));
    Step();
    ASSERT_NE(UIFormSystem::Get(), nullptr);
    ASSERT_NE(GameDataSystem::Get(), nullptr);
    UIUtility::OpenUIForm(UIFormId::BlackForm);
    ASSERT_TRUE(StepUntil([] { return UIUtility::IsUIFormOpen(UIFormId::BlackForm); }));
  }

  void TearDown() override {
    engine::UIEventSystem::Get().Reset();
    engine::AudioListener::SetPause(false);
    CoreFixture::TearDown();
    engine::Platform::SetCurrent(nullptr);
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
    Step(30);  // past the opening scale-up, so the rectangles are where they end up
    return UIUtility::GetUIForm<T>(formId);
  }

  /** A press and release in the middle of the rectangle, as one frame of input. */
  void Tap(const engine::RectTransform& rect, int pointerId = 0) {
    engine::Vector2 at = engine::RectTransformUtility::GetScreenRect(rect).Center();
    TapAt(at, pointerId);
  }
  void Tap(const engine::GameObject& object) { Tap(*object.GetTransformAs<engine::RectTransform>()); }
  void TapAt(engine::Vector2 at, int pointerId = 0) {
    engine::UIEventSystem::Get().ProcessPointer({pointerId, engine::PointerPhase::Down, at});
    engine::UIEventSystem::Get().ProcessPointer({pointerId, engine::PointerPhase::Up, at});
  }

  bool InputBlocked() const {
    auto* black = UIUtility::GetUIForm<BlackForm>(UIFormId::BlackForm);
    return black && black->IsBlocking();
  }

  std::filesystem::path dataDir;
};

}  // namespace game::testing

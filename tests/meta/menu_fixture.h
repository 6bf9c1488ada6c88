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

  /** Opened and past its opening scale-up, so the rectangles are where they end up. */
  template <typename T>
  T* OpenForm(int formId, framework::UserData userData = {}) {
    return CoreFixture::OpenForm<T>(formId, std::move(userData), 30);
  }

  bool InputBlocked() const {
    auto* black = UIUtility::GetUIForm<BlackForm>(UIFormId::BlackForm);
    return black && black->IsBlocking();
  }

  std::filesystem::path dataDir;
};

}  // namespace game::testing

// The settings form driven by taps: the switches write the player's record and announce it.
#include <gtest/gtest.h>

#include <vector>

#include "core/events/game_events.h"
#include "core/events/interface_scale_changed_event_args.h"
#include "core/events/sound_switch_changed_event_args.h"
#include "core/events/vibration_switch_changed_event_args.h"
#include "data/save/save_file.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "framework/ui/ui_manager.h"
#include "meta/forms/setting_form.h"
#include "services/ads/ad_system.h"
#include "services/ads/scripted_ad_provider.h"
#include "tests/meta/menu_fixture.h"
#include "test_support/shipped_save_key.h"

namespace game::testing {
namespace {

class SettingFormTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The handlers store into this fixture, with the fixture itself as the subscription's owner.
    // TearDown unsubscribes with the same owner.
    GameEvents::Subscribe(SoundSwitchChangedEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
      if (auto* s = EventAs<SoundSwitchChangedEventArgs>(e)) soundEvents.push_back(s->EnabledFlag());
    });
    GameEvents::Subscribe(VibrationSwitchChangedEventArgs::EventId, this,
                          [this](const void*, const framework::GameEventArgs& e) {
                            if (auto* v = EventAs<VibrationSwitchChangedEventArgs>(e)) vibrationEvents.push_back(v->EnabledFlag());
                          });
    GameEvents::Subscribe(InterfaceScaleChangedEventArgs::EventId, this,
                          [this](const void*, const framework::GameEventArgs& e) {
                            if (auto* s = EventAs<InterfaceScaleChangedEventArgs>(e)) scaleEvents.push_back(s->Percent());
                          });
    form = OpenForm<SettingForm>(UIFormId::SettingForm);
    ASSERT_NE(form, nullptr);
  }
  void TearDown() override {
    // Done before the base class takes the systems down, so no handler can write to a fixture that
    // is being destroyed.
    GameEvents::Unsubscribe(SoundSwitchChangedEventArgs::EventId, this);
    GameEvents::Unsubscribe(VibrationSwitchChangedEventArgs::EventId, this);
    GameEvents::Unsubscribe(InterfaceScaleChangedEventArgs::EventId, this);
    MenuFixture::TearDown();
  }
  // Goes through the current form pointer, so the form must be open and the path must exist below
  // its root.
  engine::GameObject& Find(const std::string& path) const {
    return form->GetGameObject().GetTransform().Find(path)->GetGameObject();
  }
  // Reads the label the player sees, not the record, so the tests can check that the two agree.
  std::string StateText(const std::string& row) const {
    return Find("Window/" + row + "/Toggle/State").GetComponent<engine::Text>()->GetText();
  }

  // Has to be assigned again whenever a test closes and reopens the form.
  SettingForm* form = nullptr;
  // Each list keeps the announced values in order, so a missing or doubled announcement fails the
  // comparison.
  std::vector<bool> soundEvents;
  std::vector<bool> vibrationEvents;
  std::vector<int> scaleEvents;
};

TEST_F(SettingFormTest, TheSwitchesWriteTheRecordAnnounceItAndAreSaved) {
  EXPECT_EQ(StateText("SoundRow"), "ON");
  EXPECT_FALSE(Find("Window/RestorePurchasePanel").ActiveSelf());

  Tap(Find("Window/SoundRow/Toggle"));
  Step(2);
  EXPECT_FALSE(GameDataSystem::Get()->SoundEnable());
  EXPECT_EQ(StateText("SoundRow"), "OFF");
  EXPECT_EQ(soundEvents, std::vector<bool>{false});
  EXPECT_TRUE(GameDataSystem::Get()->VibrationEnable()) << "the other switch is untouched";

  Tap(Find("Window/VibrationRow/Toggle"));
  Step(2);
  EXPECT_FALSE(GameDataSystem::Get()->VibrationEnable());
  EXPECT_EQ(StateText("VibrationRow"), "OFF");
  EXPECT_EQ(vibrationEvents, std::vector<bool>{false});

  Tap(Find("Window/SoundRow/Toggle"));
  Step(2);
  // The list still holds the first switch-off, so the second tap adds to it. The extra parentheses
  // keep the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(soundEvents, (std::vector<bool>{false, true}));

  // The switches reach the save file within a second, without waiting for the periodic save.
  Step(60);
  // The file is read only once the pending write has finished; otherwise the load could meet the
  // older record.
  GameDataSystem::Get()->WaitForPendingSave();
  SaveLoadResult saved = SaveFile::Load(GameDataSystem::Get()->SavePath(), game::testing::ShippedSaveKey());
  ASSERT_EQ(saved.status, SaveLoadResult::Status::Loaded);
  EXPECT_TRUE(saved.data.soundEnable);
  EXPECT_FALSE(saved.data.vibrationEnable);
}

// A point of a slider's track at this share of its width, in screen pixels.
engine::Vector2 TrackPoint(const engine::GameObject& slider, float share) {
  // The share may lie outside 0 to 1: -0.5 gives a point half a track's width to the left of the
  // track. The slider needs a child named Track with a rectangle, since the cast result is
  // dereferenced.
  const auto* track = slider.GetTransform().Find("Track");
  const engine::Rect r = engine::RectTransformUtility::GetScreenRect(*dynamic_cast<const engine::RectTransform*>(track));
  return {r.x + r.width * share, r.y + r.height * 0.5f};
}

TEST_F(SettingFormTest, TheVolumeSlidersSetTheirLevelsByTapAndDragAndAreSaved) {
  engine::GameObject& music = Find("Window/MusicRow/Slider");
  engine::GameObject& effects = Find("Window/EffectsRow/Slider");
  EXPECT_EQ(Find("Window/MusicRow/Value").GetComponent<engine::Text>()->GetText(), "100%");

  // A tap on the track sets the level under it.
  TapAt(TrackPoint(music, 0.25f));
  Step(2);
  EXPECT_NEAR(GameDataSystem::Get()->MusicVolume(), 0.25f, 0.01f);
  // Exact, unlike the tapped level, because nothing has touched this one since it was loaded.
  EXPECT_EQ(GameDataSystem::Get()->EffectsVolume(), 1) << "the other level is untouched";
  EXPECT_EQ(Find("Window/MusicRow/Value").GetComponent<engine::Text>()->GetText(), "25%");

  // A drag follows the pointer and stops at the track's end, even past it.
  Pointer(engine::PointerPhase::Down, TrackPoint(effects, 0.9f));
  Pointer(engine::PointerPhase::Move, TrackPoint(effects, 0.6f));
  // Checked while the pointer is still down, so the level has to follow the drag and not wait for
  // the release.
  EXPECT_NEAR(GameDataSystem::Get()->EffectsVolume(), 0.6f, 0.01f);
  Pointer(engine::PointerPhase::Move, TrackPoint(effects, -0.5f));
  Pointer(engine::PointerPhase::Up, TrackPoint(effects, -0.5f));
  Step(2);
  // The pointer ended left of the track, and the level stops at exactly 0 instead of going
  // negative.
  EXPECT_EQ(GameDataSystem::Get()->EffectsVolume(), 0);
  EXPECT_EQ(Find("Window/EffectsRow/Value").GetComponent<engine::Text>()->GetText(), "0%");
  EXPECT_TRUE(GameDataSystem::Get()->SoundEnable()) << "the sound switch is untouched";
  // Silencing the effects with the slider must not count as turning the sound switch off.
  EXPECT_TRUE(soundEvents.empty());

  Step(60);  // the record's save request is written within a second
  GameDataSystem::Get()->WaitForPendingSave();
  SaveLoadResult saved = SaveFile::Load(GameDataSystem::Get()->SavePath(), game::testing::ShippedSaveKey());
  ASSERT_EQ(saved.status, SaveLoadResult::Status::Loaded);
  EXPECT_NEAR(saved.data.musicVolume, 0.25f, 0.01f);
  EXPECT_EQ(saved.data.effectsVolume, 0);

  // Reopened, the form shows the record as it is.
  UIUtility::CloseUIForm(UIFormId::SettingForm);
  Step(2);
  // The pointer is taken again, because the old one belongs to the form just closed.
  form = OpenForm<SettingForm>(UIFormId::SettingForm);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Find("Window/MusicRow/Value").GetComponent<engine::Text>()->GetText(), "25%");
  TapAt(TrackPoint(Find("Window/MusicRow/Slider"), 1.05f));  // beside the track's end
  Step(2);
  // The tap lands 5% of the width past the end, still counts for the slider and is limited to the
  // full level, up from 0.25.
  EXPECT_EQ(GameDataSystem::Get()->MusicVolume(), 1);
}

TEST_F(SettingFormTest, ReducedMotionAndTextSizeAreSwitchedAndSaved) {
  EXPECT_EQ(StateText("MotionRow"), "OFF");
  Tap(Find("Window/MotionRow/Toggle"));
  Step(2);
  EXPECT_TRUE(GameDataSystem::Get()->ReducedMotion());
  EXPECT_EQ(StateText("MotionRow"), "ON");

  // Looks the label up and reads it at each call, so it gives the present text and not the one
  // from the start.
  auto sizeText = [&] { return Find("Window/TextSizeRow/Button/State").GetComponent<engine::Text>()->GetText(); };
  EXPECT_EQ(sizeText(), "100%");
  scaleEvents.clear();  // the size loaded at start was announced too
  std::vector<int> seen;
  // Three taps go once round the sizes, from 100 to 115, 130 and back to 100.
  for (int i = 0; i < 3; ++i) {
    Tap(Find("Window/TextSizeRow/Button"));
    Step(2);
    seen.push_back(GameDataSystem::Get()->InterfaceScalePercent());
  }
  EXPECT_EQ(seen, (std::vector<int>{115, 130, 100})) << "after the largest comes the smallest";
  // The scaler sits on the root of the form system and not on this form, so a new size applies
  // beyond the settings form.
  auto* scaler = framework::Framework::Get().UI().Root()->GetComponent<engine::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->InterfaceScale(), 1.0f);
  // A fourth tap leaves a size other than the default, 115, so the saved value below cannot be
  // mistaken for an untouched one. The scaler takes the percentage as a factor: 115 becomes 1.15.
  Tap(Find("Window/TextSizeRow/Button"));
  Step(2);
  EXPECT_EQ(sizeText(), "115%");
  EXPECT_FLOAT_EQ(scaler->InterfaceScale(), 1.15f) << "the forms lay out larger at once";
  EXPECT_EQ(scaleEvents, (std::vector<int>{115, 130, 100, 115})) << "the record announces each size it stores";

  Step(60);  // the record's save request is written within a second
  GameDataSystem::Get()->WaitForPendingSave();
  SaveLoadResult saved = SaveFile::Load(GameDataSystem::Get()->SavePath(), game::testing::ShippedSaveKey());
  ASSERT_EQ(saved.status, SaveLoadResult::Status::Loaded);
  EXPECT_TRUE(saved.data.reducedMotion);
  EXPECT_EQ(saved.data.interfaceScalePercent, 115);
}

TEST_F(SettingFormTest, TheCloseButtonClosesTheForm) {
  Tap(Find("Window/CloseButton"));
  Step();
  // Also rules out a form that is still on its way to opening.
  EXPECT_FALSE(UIUtility::IsUIFormOpenOrOpening(UIFormId::SettingForm));
}

TEST_F(SettingFormTest, ADoubleTapOnTheTitleRunsTheIntegrationCheck) {
  auto owned = std::make_unique<ScriptedAdProvider>();
  // Kept to read the call counter after ownership has moved to the advertisement system; it is
  // valid only as long as that system holds the provider.
  ScriptedAdProvider* provider = owned.get();
  SystemEntry::AddSystem(std::make_unique<AdSystem>(std::move(owned)));
  Step();
  // The starting count is noted after the system has started, so calls made during start-up do not
  // matter.
  int before = provider->validateCalls;
  engine::GameObject& title = Find("Window/Title");
  Tap(title);
  Step(30);  // half a second: too slow for a double tap
  Tap(title);
  EXPECT_EQ(provider->validateCalls, before);
  // Separates the third tap from the second, so only the last two, one frame apart, can make the
  // double tap. A single new call is expected for all four taps.
  Step(30);
  Tap(title);
  Step();  // one frame apart
  Tap(title);
  EXPECT_EQ(provider->validateCalls, before + 1);
}

}  // namespace
}  // namespace game::testing

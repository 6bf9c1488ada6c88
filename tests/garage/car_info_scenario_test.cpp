// The selected-car panel and the side buttons of the garage, through taps and swipes: the
// arrows step within the unlocked cars, the bars follow the car's stats, the model turns and is
// replaced by the icon when no model can be built; the lucky wheel button appears with its
// player level and pulses while a spin is affordable.
#include <fstream>
#include <iterator>

#include "core/events/diamond_changed_event_args.h"
#include "core/events/player_level_up_event_args.h"
#include "engine/math/mathf.h"
#include "engine/math/rotation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/forms/car_info.h"
#include "garage/forms/right_top_buttons.h"
#include "garage_scenario.h"
#include "art/art_library.h"

namespace garage_test {
namespace {

engine::RectTransform& RectOf(engine::GameObject& o) { return *o.GetTransformAs<engine::RectTransform>(); }

class CarInfoScenario : public GarageScenario {
 protected:
  void TearDown() override {
    GarageScenario::TearDown();
    game::ArtLibrary::Get().Clear();
  }
  static void UseCarModels() {
    std::ifstream file(std::string(TY_CONTENT_DIR) + "/Art/CarStyles.json", std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    game::ArtLibrary::Get().SetCarStyles(game::CarStyleSet::Parse(bytes, "CarStyles.json"));
  }
  game::CarInfo& Info() { return *Form()->GetGameObject().GetComponentInChildren<game::CarInfo>(true); }
  game::RightTopButtons& Side() { return *Form()->GetGameObject().GetComponentInChildren<game::RightTopButtons>(true); }
  void TapButton(engine::Button& b) { Tap(Centre(RectOf(b.GetGameObject()))); }
};

TEST_F(CarInfoScenario, TheArrowsStepThroughTheUnlockedCarsAndStopAtBothEnds) {
  UseCarModels();
  game::PersistenceData save = Garage({1});
  save.maxUnlockCarLevel = 3;
  save.currentSelectedCarLevel = 2;
  ASSERT_NO_FATAL_FAILURE(Start(save));
  game::CarInfo& info = Info();
  EXPECT_EQ(info.ShownLevel(), 2);
  EXPECT_EQ(info.LevelText()->GetText(), "Lv.2");
  // (tap, expected selected level): up to the highest unlocked car and no further, down to 1.
  const std::vector<std::pair<engine::Button*, int>> steps = {
      {info.RightArrow(), 3}, {info.RightArrow(), 3}, {info.LeftArrow(), 2}, {info.LeftArrow(), 1}, {info.LeftArrow(), 1}};
  for (auto [arrow, expected] : steps) {
    TapButton(*arrow);
    EXPECT_EQ(Data().CurrentSelectedCarLevel(), expected);
    EXPECT_EQ(info.ShownLevel(), expected);
  }
  Seconds(0.6f);
  const auto [speed, acceleration] = game::VehicleEconomy::GetCarStatRatios(1);
  EXPECT_NEAR(info.SpeedBar()->FillAmount(), speed, 1e-4);
  EXPECT_NEAR(info.AccelerationBar()->FillAmount(), acceleration, 1e-4);
  ASSERT_NE(info.Model(), nullptr);
  EXPECT_FALSE(info.FallbackIcon()->GetGameObject().ActiveSelf());
  // The model sits on the stage, filmed only by the stage's camera.
  EXPECT_EQ(info.Model()->GetTransform().Parent(), info.ShowCarMountPoint());
  EXPECT_EQ(info.Model()->Layer(), game::CarInfo::PreviewLayer);
  EXPECT_EQ(info.PreviewCamera()->cullingMask, 1u << game::CarInfo::PreviewLayer);
  EXPECT_GT(info.Model()->GetTransform().LocalScale().x, 0.1f);
}

TEST_F(CarInfoScenario, TheCarTurnsOnItsOwnAndASwipeSpinsItFaster) {
  UseCarModels();
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1})));
  game::CarInfo& info = Info();
  Seconds(1.0f);
  // Settled into the steady turn.
  EXPECT_NEAR(info.SpinSpeed(), -10.0f, 0.01f);
  const float before = engine::QuaternionToEuler(info.ShowCarMountPoint()->LocalRotation()).y;
  Seconds(1.0f);
  const float turned = engine::Mathf::DeltaAngle(before, engine::QuaternionToEuler(info.ShowCarMountPoint()->LocalRotation()).y);
  EXPECT_NEAR(turned, 10.0f, 0.5f);

  const engine::Vector2 centre = Centre(RectOf(*info.RotateTouchGameObject()));
  input->PushFrames({{{0, engine::PointerPhase::Down, centre}},
                     {{0, engine::PointerPhase::Move, centre + engine::Vector2(20, 0)}},
                     {{0, engine::PointerPhase::Move, centre + engine::Vector2(60, 0)}}});
  Frames(3);
  EXPECT_GT(info.SpinSpeed(), 100.0f);
  input->PushFrames({{{0, engine::PointerPhase::Up, centre + engine::Vector2(60, 0)}}});
  Seconds(1.5f);
  EXPECT_NEAR(info.SpinSpeed(), -10.0f, 0.1f);
}

TEST_F(CarInfoScenario, WithoutCarModelsThePanelShowsTheCarIcon) {
  game::PersistenceData save = Garage({1});
  save.maxUnlockCarLevel = 2;
  save.currentSelectedCarLevel = 1;
  ASSERT_NO_FATAL_FAILURE(Start(save));
  game::ArtLibrary::Get().Clear();
  game::CarInfo& info = Info();
  TapButton(*info.RightArrow());
  EXPECT_EQ(info.ShownLevel(), 2);
  EXPECT_EQ(info.Model(), nullptr);
  EXPECT_TRUE(info.FallbackIcon()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(info.LevelText()->GetText().empty());
}

TEST_F(CarInfoScenario, TheNewestUnlockedCarBecomesTheSelectedCarAndStaysSo) {
  // 2 + 2 levels the player up and unlocks 3; a second 3 made at once and merged with the first
  // unlocks 4 while the level-up is still fresh.
  game::PersistenceData save = Garage({2, 2, 2, 2});
  save.maxUnlockCarLevel = 2;
  save.currentSelectedCarLevel = 2;
  save.exp = "29";
  ASSERT_NO_FATAL_FAILURE(Start(save));
  game::CarInfo& info = Info();
  Drag(SlotPoint(0), SlotPoint(1));
  ASSERT_TRUE(RunUntil([&] { return Data().MaxUnlockCarLevel() == 3; }, 60));
  ASSERT_EQ(Data().PlayerLevel(), 2);
  // The new car is shown once its notices are closed.
  CloseNotices();
  Frames(3);
  EXPECT_EQ(info.ShownLevel(), 3);
  Drag(SlotPoint(2), SlotPoint(3));
  ASSERT_EQ(Stored(3), 3) << "the record holds the merged car from the drop on";
  ASSERT_TRUE(RunUntil([&] { return Slot(3).Status() == game::CarMergeSlotStatus::Car; }, 60));
  Seconds(0.1f);
  Drag(SlotPoint(1), SlotPoint(3));
  ASSERT_TRUE(RunUntil([&] { return Data().MaxUnlockCarLevel() == 4; }, 60));
  CloseNotices();
  Frames(3);
  EXPECT_EQ(info.ShownLevel(), 4);
  // Nothing still pending from the first unlock takes the selection back.
  for (int i = 0; i < 8; ++i) {
    Seconds(0.25f);
    EXPECT_EQ(Data().CurrentSelectedCarLevel(), 4) << "after " << (i + 1) * 0.25f << " s";
    EXPECT_EQ(info.ShownLevel(), 4);
  }
  EXPECT_EQ(info.LevelText()->GetText(), "Lv.4");
}

TEST_F(CarInfoScenario, TheLuckyWheelButtonAppearsWithItsLevelAndPulsesWhileASpinIsAffordable) {
  game::PersistenceData save = Garage({1});
  save.playerLevel = 5;
  save.diamondCount = 0;
  ASSERT_NO_FATAL_FAILURE(Start(save));
  game::RightTopButtons& side = Side();
  engine::GameObject& wheel = side.LuckyWheelButton()->GetGameObject();
  EXPECT_FALSE(wheel.ActiveSelf());
  game::GameEvents::FireNow(this, game::PlayerLevelUpEventArgs::Create(6, 0));
  EXPECT_TRUE(wheel.ActiveSelf());
  EXPECT_FALSE(side.IsLuckyWheelPulsing());
  Data().AddDiamonds(5);
  Frames(2);
  EXPECT_TRUE(side.IsLuckyWheelPulsing());
  CloseNotices();
  // The tap opens the wheel over the garage; its close button brings the garage back.
  TapButton(*side.LuckyWheelButton());
  EXPECT_TRUE(RunUntil([] { return game::UIUtility::IsUIFormOpen(game::UIFormId::LuckyWheelForm); }, 60));
  EXPECT_TRUE(game::UIUtility::IsUIFormOpen(game::UIFormId::CarMergeMainForm));
  Frames(30);
  engine::GameObject& close =
      game::UIUtility::GetUIForm(game::UIFormId::LuckyWheelForm)->GetGameObject().GetTransform().Find("Window/CloseButton")->GetGameObject();
  Tap(Centre(RectOf(close)));
  EXPECT_TRUE(RunUntil([] { return !game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::LuckyWheelForm); }, 60));

  TapButton(*Form()->SettingButton());
  EXPECT_TRUE(RunUntil([] { return game::UIUtility::IsUIFormOpen(game::UIFormId::SettingForm); }, 60));
}

}  // namespace
}  // namespace garage_test

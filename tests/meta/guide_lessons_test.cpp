// The tutorial's lessons on prepared garages: what ends them, what they leave the player when the
// cars or coins they expect are not there, and the hints that follow the lessons.
#include "core/game_exception.h"
#include "core/ui/tip_form.h"
#include "engine/app/screen.h"
#include "framework/task/task_scheduler.h"
#include "garage/forms/quick_buy_button.h"
#include "guide_fixture.h"

namespace guide_test {
namespace {

using game::CarMergeSlotStatus;
using game::GuideSystem;

TEST_F(GuideScenario, AMergeThatUnlocksNoNewCarGoesOnToTheNextLessonWithoutANotice) {
  // Level 2 is unlocked already: merging the two level-1 cars brings no car-unlocked notice.
  Launch(Career({1, 1, 2}, 3));
  ASSERT_NO_FATAL_FAILURE(FollowMergeLesson());
  EXPECT_EQ(Step(), 4);
  CloseNotices();  // the merge's experience may bring a level-up
  ASSERT_TRUE(RunUntil([&] { return QuickBuyLessonReady(); }, 300));
  EXPECT_FALSE(game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::CarUnlockedForm));
}

TEST_F(GuideScenario, AnyMergeEndsAMergeLessonEvenWithACarLeftUnderTheCover) {
  Launch(Career({1, 1, 1}, 6));
  ASSERT_TRUE(RunUntil([&] { return MergeLessonReady(); }, 900));
  EXPECT_EQ(MergeLesson().ToSlot(), Slot(0).RootRectTrans());
  EXPECT_EQ(MergeLesson().FromSlot(), Slot(1).RootRectTrans());
  // The lifted car dropped on the third car, the one the lesson did not lift, merges with it.
  Drag(Centre(*MergeLesson().FromSlot()), SlotPoint(2));
  ASSERT_TRUE(RunUntil([&] { return !MergeLesson().IsShowing(); }, 120));
  EXPECT_EQ(Step(), 7);
  EXPECT_EQ(Stored(0), 1);
  EXPECT_EQ(Stored(1), 0);
  EXPECT_EQ(Stored(2), 2);
}

TEST_F(GuideScenario, AMergeLessonsLevelUpGrowsTheGridWithTheLiftedCarsBackInPlace) {
  // Two experience short of level 2: the merge raises the player, and the grid grows from a
  // square of four slots to two rows of three while the two cars are still lifted.
  game::PersistenceData save = Career({1, 1}, 6);
  save.exp = "28";
  Launch(save);
  ASSERT_NO_FATAL_FAILURE(FollowMergeLesson());
  Seconds(0.7f);  // the merge plays on after the lesson
  EXPECT_EQ(Data().PlayerLevel(), 2);
  ASSERT_EQ(Controller().AllSlots().size(), 5u);
  const auto expected = game::MergeController::ComputeSlotPositions(Controller().IconsParentRectTrans()->Size(), 2, 3,
                                                                    5, 270, 240);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Slot(i).RootRectTrans()->Parent(), Controller().IconsParentRectTrans()) << "slot " << i;
    EXPECT_NEAR(Slot(i).AnchoredPosition().x, expected[static_cast<std::size_t>(i)].x, 0.5f) << "slot " << i;
    EXPECT_NEAR(Slot(i).AnchoredPosition().y, expected[static_cast<std::size_t>(i)].y, 0.5f) << "slot " << i;
  }
  EXPECT_EQ(Slot(0).CarLevel(), 2);
}

TEST_F(GuideScenario, AWindowReshapedDuringALessonLeavesTheLiftedControlsInTheirPlaces) {
  const auto quickBuyAt = [&] { return Form()->QuickBuyButton()->GetGameObject().GetTransformAs<engine::RectTransform>()->AnchoredPosition(); };
  Launch(Career({2, 1}, 5));
  ASSERT_TRUE(RunUntil([&] { return GarageOn(); }, 900));
  ASSERT_TRUE(RunUntil([&] { return QuickBuyLessonReady(); }, 900));
  engine::Screen::SetSize(1920, 1080);
  Frames(3);
  ASSERT_NO_FATAL_FAILURE(FollowQuickBuyLesson());
  EXPECT_NEAR(quickBuyAt().x, -110, 0.5f);
  EXPECT_NEAR(quickBuyAt().y, 190, 0.5f);

  ASSERT_TRUE(RunUntil([&] { return MergeLessonReady(); }, 900));
  engine::Screen::SetSize(540, 1200);
  Frames(3);
  ASSERT_NO_FATAL_FAILURE(FollowMergeLesson());
  // The next lesson lifts the new pair of level 2: the grid is checked before it does.
  const auto expected = game::MergeController::ComputeSlotPositions(Controller().IconsParentRectTrans()->Size(), 2, 2,
                                                                    4, 270, 240);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Slot(i).RootRectTrans()->Parent(), Controller().IconsParentRectTrans()) << "slot " << i;
    EXPECT_NEAR(Slot(i).AnchoredPosition().x, expected[static_cast<std::size_t>(i)].x, 0.5f) << "slot " << i;
    EXPECT_NEAR(Slot(i).AnchoredPosition().y, expected[static_cast<std::size_t>(i)].y, 0.5f) << "slot " << i;
  }
}

TEST_F(GuideScenario, AMergeLessonWithoutAPairRaisesAndLeavesTheGarageAsItWas) {
  // The lessons are over (step 8): the form is open and idle.
  Launch(Career({1, 2, 3}, 8));
  ASSERT_TRUE(RunUntil([&] { return GarageOn() && Guide(); }, 900));
  Frames(30);
  bool raised = false;
  auto lesson = [](game::GuideForm* form, bool* flag) -> framework::Task<void> {
    try {
      co_await form->ShowMergeCarGuideAsync(2, "");
    } catch (const game::GameException& e) {
      *flag = std::string(e.what()) == "无法找到可以合成的两个车位等级： 2";
    }
  };
  framework::TaskScheduler::Get().Spawn(lesson(Guide(), &raised));
  Frames(2);
  EXPECT_TRUE(raised);
  EXPECT_FALSE(Guide()->IsLessonShowing());
  EXPECT_TRUE(Controller().AllowDelete());
  EXPECT_TRUE(Controller().AllowChangeCarSlot());
  Drag(SlotPoint(0), SlotPoint(3));
  EXPECT_EQ(Stored(3), 1);
  EXPECT_EQ(Stored(0), 0);
}

TEST_F(GuideScenario, PurchasesThatFailLeaveAWayForwardInsteadOfAskingForAMissingPair) {
  // No coins: both purchases of the second lesson round fail, so neither merge has its pair.
  game::VehicleEconomy::SetTipHandler({});  // the tips float on the tip form, as a player sees them
  Launch(Career({2}, 4, "0"));
  ASSERT_NO_FATAL_FAILURE(FollowQuickBuyLesson());
  EXPECT_EQ(Step(), 5);
  // The tip is read on the garage before the next lesson's cover comes.
  auto* tip = game::UIUtility::GetUIForm<game::TipForm>(game::UIFormId::TipForm);
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(RunUntil([&] { return tip->FloatingCount() > 0; }, 10));
  EXPECT_EQ(tip->FloatingText(), "RACE TO EARN COINS");
  Frames(60);
  EXPECT_FALSE(QuickBuyLesson().IsShowing());
  ASSERT_NO_FATAL_FAILURE(FollowQuickBuyLesson());
  EXPECT_EQ(Step(), 6);
  ASSERT_TRUE(RunUntil([&] { return Step() == 8; }, 300));
  Frames(30);
  EXPECT_FALSE(Guide()->IsLessonShowing());
  // Nothing covers the garage: the race button takes the player to a race for coins.
  Tap(RaceButtonPoint());
  ASSERT_TRUE(RunUntil([&] { return dynamic_cast<game::ProcedureMerge*>(Current()) == nullptr; }, 120));
}

TEST_F(GuideScenario, TheRaceLessonLeavesOnlyTheRaceButtonToPress) {
  Launch(Career({1}, 8));
  ASSERT_TRUE(RunUntil([&] { return GarageOn() && Guide(); }, 900));
  Frames(30);
  Guide()->ShowRaceToEarnCoinGuide();
  const game::ToRaceGuide& lesson = *Guide()->GetToRaceGuide();
  ASSERT_TRUE(RunUntil([&] { return lesson.IsShowing() && lesson.Target(); }, 60));
  Frames(30);
  // The quick-buy button lies under the cover: a tap on it buys nothing.
  Tap(Centre(*Form()->QuickBuyButton()->Button()->GetGameObject().GetTransformAs<engine::RectTransform>()));
  EXPECT_EQ(Stored(1), 0);
  EXPECT_TRUE(lesson.IsShowing());
  Tap(Centre(*lesson.Target()));
  ASSERT_TRUE(RunUntil([&] { return !lesson.IsShowing(); }, 10));
  // The button went back to the garage form, and pressing it started the race.
  EXPECT_TRUE(Form()->RaceButton()->GetGameObject().GetTransform().IsChildOf(Form()->GetGameObject().GetTransform()));
  ASSERT_TRUE(RunUntil([&] { return dynamic_cast<game::ProcedureMerge*>(Current()) == nullptr; }, 120));
}

TEST_F(GuideScenario, TheHintsOfTheThirdRaceMergeThePairOrBuyWhileCoinsLast) {
  struct Case {
    const char* what;
    std::vector<int> slots;
    std::string coins;
    int mergeLevel;  // 0: no merge hint
    bool quickBuy;
  };
  const std::vector<Case> cases = {
      {"the level-2 pair, not the empty slots between", {3, 0, 0, 2, 2}, "0", 2, false},
      {"a best car alone and coins to buy", {3}, "100000", 0, true},
      {"a best car alone and no coins", {3}, "0", 0, false},
      {"no level-3 car", {2, 1}, "100000", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::PersistenceData save = Career(c.slots, 8, c.coins);
    save.raceLevel = 3;
    save.maxUnlockCarLevel = 3;
    save.playerLevel = 3;  // six slots
    Launch(save);
    ASSERT_TRUE(RunUntil([&] { return GarageOn() && Guide(); }, 900));
    RunUntil([&] { return Guide()->IsLessonShowing(); }, 120);
    Frames(30);
    EXPECT_EQ(MergeLesson().IsShowing(), c.mergeLevel != 0);
    if (c.mergeLevel != 0 && MergeLesson().FromSlot()) {
      EXPECT_EQ(MergeLesson().ToSlot(), Slot(3).RootRectTrans());
      EXPECT_EQ(MergeLesson().FromSlot(), Slot(4).RootRectTrans());
    }
    EXPECT_EQ(QuickBuyLesson().IsShowing(), c.quickBuy);
    game->Shutdown();
    game.reset();
  }
}

TEST_F(GuideScenario, SlotCarsAreCountedAsAMultisetAndNoReachableStepFinishesTheGuide) {
  Launch(Career({3, 2, 2, 0, 1}, 8));
  ASSERT_TRUE(RunUntil([&] { return GarageOn() && GuideSystem::Get(); }, 900));
  EXPECT_TRUE(GuideSystem::HasSlotCars({3, 2, 2}));
  EXPECT_TRUE(GuideSystem::HasSlotCars({2, 3}));
  EXPECT_FALSE(GuideSystem::HasSlotCars({3, 3}));
  EXPECT_FALSE(GuideSystem::HasSlotCars({2, 2, 2}));
  EXPECT_FALSE(GuideSystem::HasSlotCars({3}, {1}));
  EXPECT_TRUE(GuideSystem::HasSlotCars({3}, {4}));
  GuideSystem& guide = *GuideSystem::Get();
  EXPECT_EQ(guide.StepCount(), 8);
  for (int step = 0; step <= 8; ++step) {
    Data().SetGuideStep(step);
    EXPECT_FALSE(guide.IsGuideFinished()) << "step " << step;
  }
  EXPECT_EQ(guide.CompleteStep(8), 9);
  EXPECT_TRUE(guide.IsGuideFinished());
}

}  // namespace
}  // namespace guide_test

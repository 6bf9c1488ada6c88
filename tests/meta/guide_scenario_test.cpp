// The tutorial in the real game, played with a finger from a first launch: the steering lesson
// of the first race, the first race itself and the six garage lessons, each stored as it ends;
// quitting in the middle of a lesson brings the same lesson back.
#include "core/events/car_merged_event_args.h"
#include "guide_fixture.h"
#include "race/components/car/car_utility.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"
#include "race/hud/race_standings.h"
#include "race/systems/local_player_car_system.h"

namespace guide_test {
namespace {

using game::CarMergeSlotStatus;

// A new player who never steers: the first race (cut short up among the leaders) is over before
// the lesson's thirty seconds, and its end ends the lesson; the hand and caption go with it, and
// the garage's first lesson is stored with the finished race, so quitting on the results still
// leads into the garage's lessons.
TEST_F(GuideScenario, AFirstRaceNeverSteeredEndsItsLessonAndQuittingOnTheResultsKeepsTheGarageLessons) {
  Launch();
  ASSERT_TRUE(RunUntil([&] { return dynamic_cast<game::ProcedureFirstRace*>(Current()) != nullptr; }, 1200));
  auto* race = static_cast<game::ProcedureFirstRace*>(Current());
  ASSERT_TRUE(RunUntil([&] { return SteeringLesson().IsShowing(); }, 3000));
  int lessonFrames = 0;
  ASSERT_TRUE(RunUntil([&] {
    ++lessonFrames;
    return race->IsRaceEvaluation();
  }, kRaceFrames));
  EXPECT_LT(lessonFrames, static_cast<int>(60 * game::ControlGuide::TimeoutSeconds)) << "the lesson was still up";
  EXPECT_EQ(Step(), 2);
  EXPECT_EQ(Step(), 2);
  EXPECT_EQ(Data().RaceLevel(), 2);
  Frames(2);
  EXPECT_FALSE(SteeringLesson().IsShowing());
  EXPECT_FALSE(SteeringLesson().HandRoot()->ActiveInHierarchy());
  EXPECT_FALSE(SteeringLesson().Caption()->GetGameObject().ActiveInHierarchy());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);

  ASSERT_TRUE(RunUntil([] { return game::UIUtility::IsUIFormOpen(game::UIFormId::MatchEvaluationForm); }, 300));
  QuitAndRelaunch();
  ASSERT_TRUE(RunUntil([&] { return GarageOn(); }, 1200));
  EXPECT_EQ(Data().RaceLevel(), 2);
  ASSERT_TRUE(RunUntil([&] { return QuickBuyLessonReady(); }, 600)) << "the garage's first lesson follows";
  EXPECT_EQ(Step(), 2);
}

TEST_F(GuideScenario, AFirstLaunchPlaysTheSteeringLessonTheFirstRaceAndEveryGarageLesson) {
  Launch();
  ASSERT_TRUE(RunUntil([&] { return dynamic_cast<game::ProcedureFirstRace*>(Current()) != nullptr; }, 1200));
  auto* race = static_cast<game::ProcedureFirstRace*>(Current());

  // The steering lesson comes as the cars go, with the race slowed down under it and the whole
  // field still ahead; the car answers the first drag made while the lesson shows, and that drag
  // is the lesson learnt.
  ASSERT_TRUE(RunUntil([&] { return SteeringLesson().IsShowing(); }, 3000));
  EXPECT_TRUE(race->IsRacing());
  ASSERT_NE(game::RaceStandings::Current(), nullptr);
  EXPECT_EQ(game::RaceStandings::Current()->Place(), game::RaceStandings::Current()->CarCount());
  EXPECT_EQ(Step(), 0);
  EXPECT_NEAR(engine::Time::TimeScale(), 0.2f, 1e-4f);
  game::CarEntity* playerCar = game::LocalPlayerCarSystem::LocalPlayerCar();
  ASSERT_NE(playerCar, nullptr);
  const float sideBefore = game::CarUtility::Detector(*playerCar)->LocalPosition().x;
  ASSERT_NO_FATAL_FAILURE(HoldSteer(60));
  EXPECT_GT(game::CarUtility::Detector(*playerCar)->LocalPosition().x, sideBefore + 0.1f) << "the drag moved the car right";
  EXPECT_FALSE(SteeringLesson().IsShowing());
  EXPECT_EQ(Step(), 2);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);

  ASSERT_TRUE(RunUntil([&] { return race->IsRaceEvaluation(); }, kRaceFrames));
  ASSERT_NO_FATAL_FAILURE(TakeReward());
  ASSERT_TRUE(RunUntil([&] { return GarageOn(); }, 1200));
  EXPECT_EQ(Data().RaceLevel(), 2);

  // Buy: only the lifted quick-buy button takes a touch; the race button under the cover does not.
  ASSERT_TRUE(RunUntil([&] { return QuickBuyLessonReady(); }, 600));
  EXPECT_EQ(QuickBuyLesson().CaptionText(), "TAP TO BUY THIS CAR");
  EXPECT_TRUE(QuickBuyLesson().Caption()->GetGameObject().ActiveInHierarchy());
  Tap(RaceButtonPoint());
  Frames(30);
  EXPECT_TRUE(GarageOn());
  EXPECT_TRUE(QuickBuyLesson().IsShowing());
  EXPECT_EQ(Step(), 2);
  ASSERT_NO_FATAL_FAILURE(FollowQuickBuyLesson());
  EXPECT_EQ(Step(), 3);
  EXPECT_EQ(Slot(1).CarLevel(), 1);

  // Merge: the trash can and moves do nothing meanwhile; the merge ends the lesson.
  ASSERT_TRUE(RunUntil([&] { return MergeLessonReady(); }, 600));
  EXPECT_EQ(MergeLesson().CaptionText(), "MERGE CARS TO GET BETTER ONES");
  Drag(Centre(*MergeLesson().FromSlot()), Centre(*Controller().TrashCanRootRectTrans()));
  Drag(Centre(*MergeLesson().FromSlot()), SlotPoint(2));
  EXPECT_EQ(Stored(0), 1);
  EXPECT_EQ(Stored(1), 1);
  EXPECT_EQ(Stored(2), 0);
  EXPECT_EQ(Step(), 3);
  ASSERT_NO_FATAL_FAILURE(FollowMergeLesson());
  EXPECT_EQ(Step(), 4);
  EXPECT_EQ(Data().MaxUnlockCarLevel(), 2);
  // The next lesson waits for the new car's notice (and the level-up's) to be read and closed.
  ASSERT_TRUE(RunUntil([] { return game::UIUtility::IsUIFormOpen(game::UIFormId::CarUnlockedForm); }, 120));
  Frames(60);
  EXPECT_FALSE(QuickBuyLesson().IsShowing());
  CloseNotices();

  ASSERT_NO_FATAL_FAILURE(FollowQuickBuyLesson());
  EXPECT_EQ(Step(), 5);
  ASSERT_NO_FATAL_FAILURE(FollowQuickBuyLesson());
  EXPECT_EQ(Step(), 6);
  ASSERT_NO_FATAL_FAILURE(FollowMergeLesson());
  EXPECT_EQ(Step(), 7);
  CloseNotices();
  ASSERT_NO_FATAL_FAILURE(FollowMergeLesson());
  EXPECT_EQ(Step(), 8);
  CloseNotices();
  EXPECT_EQ(Data().MaxUnlockCarLevel(), 3);

  // The lessons are over and the garage is the player's again; the guide itself never finishes.
  Frames(120);
  EXPECT_FALSE(Guide()->IsLessonShowing());
  EXPECT_FALSE(game::GuideSystem::Get()->IsGuideFinished());
  EXPECT_TRUE(Controller().AllowDelete());
  EXPECT_TRUE(Controller().AllowChangeCarSlot());
  int car = -1, empty = -1;
  for (int i = 0; i < static_cast<int>(Controller().AllSlots().size()); ++i) {
    if (Slot(i).Status() == CarMergeSlotStatus::Car && car < 0) car = i;
    if (Slot(i).Status() == CarMergeSlotStatus::Empty && empty < 0) empty = i;
  }
  ASSERT_GE(car, 0);
  ASSERT_GE(empty, 0);
  const int level = Slot(car).CarLevel();
  Drag(SlotPoint(car), SlotPoint(empty));
  EXPECT_EQ(Stored(empty), level);
  EXPECT_EQ(Stored(car), 0);
}

TEST_F(GuideScenario, QuittingInTheMiddleOfALessonBringsTheSameLessonBack) {
  // The steering lesson: the first race and its lesson come back.
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Guide() && SteeringLesson().IsShowing(); }, 4000));
  QuitAndRelaunch();
  ASSERT_TRUE(RunUntil([&] { return dynamic_cast<game::ProcedureFirstRace*>(Current()) != nullptr; }, 1200));
  ASSERT_TRUE(RunUntil([&] { return SteeringLesson().IsShowing(); }, 4000));
  EXPECT_EQ(Step(), 0);
  game->Shutdown();
  game.reset();

  // A garage lesson: the quick-buy lesson again, with nothing bought meanwhile.
  Launch(Career({2}, 4));
  ASSERT_TRUE(RunUntil([&] { return QuickBuyLessonReady(); }, 900));
  QuitAndRelaunch();
  ASSERT_TRUE(RunUntil([&] { return QuickBuyLessonReady(); }, 900));
  EXPECT_EQ(Step(), 4);
  EXPECT_EQ(Stored(1), 0);
  ASSERT_NO_FATAL_FAILURE(FollowQuickBuyLesson());
  EXPECT_EQ(Step(), 5);
  game->Shutdown();
  game.reset();

  // A merge lesson: its two cars were lifted out of the grid and are back in their slots.
  Launch(Career({2, 1, 1}, 6));
  ASSERT_TRUE(RunUntil([&] { return MergeLessonReady(); }, 900));
  QuitAndRelaunch();
  ASSERT_TRUE(RunUntil([&] { return MergeLessonReady(); }, 900));
  EXPECT_EQ(Step(), 6);
  EXPECT_EQ(MergeLesson().ToSlot(), Slot(1).RootRectTrans());
  EXPECT_EQ(MergeLesson().FromSlot(), Slot(2).RootRectTrans());
  ASSERT_NO_FATAL_FAILURE(FollowMergeLesson());
  EXPECT_EQ(Step(), 7);
  EXPECT_EQ(Slot(1).RootRectTrans()->Parent(), Controller().IconsParentRectTrans());
  EXPECT_EQ(Slot(2).RootRectTrans()->Parent(), Controller().IconsParentRectTrans());
}

}  // namespace
}  // namespace guide_test

// Cars waiting in the queue drop into free slots one by one as gift boxes, the queue survives a
// restart, and a delivered car is known to the open grid at once.
#include <algorithm>

#include "core/events/car_bought_event_args.h"
#include "garage/offers/air_drop_system.h"
#include "garage_scenario.h"

namespace garage_test {
namespace {

using game::CarMergeSlotStatus;

TEST_F(GarageScenario, WaitingCarsDropInOneByOneAndTheRestWaitsAcrossARestart) {
  game::PersistenceData save = Garage({1, 2, 0, 0});
  save.extraCarLevels = {3, 4, 5};
  ASSERT_NO_FATAL_FAILURE(Start(save));
  ASSERT_TRUE(RunUntil([&] { return Data().ExtraCarLevels().size() == 2; }, 30));
  EXPECT_EQ(Slot(2).Status(), CarMergeSlotStatus::GiftBox);
  EXPECT_EQ(Stored(2), 3);
  EXPECT_EQ(Slot(3).Status(), CarMergeSlotStatus::Empty) << "one car per delivery step";
  Seconds(0.25f);
  EXPECT_EQ(Stored(3), 4);
  EXPECT_EQ(Slot(3).CarLevel(), 4);
  Seconds(1.0f);
  EXPECT_EQ(Data().ExtraCarLevels(), std::vector<int>{5}) << "the full garage keeps the last car waiting";

  game->Shutdown();
  game.reset();
  game::testing::GameStart again;
  again.entrance = "ProcedureMergeTest";
  again.seed = 3;
  ASSERT_NO_FATAL_FAILURE(StartGame(again));
  ASSERT_TRUE(RunUntil([&] { return Form() != nullptr; }));
  Frames(2);
  EXPECT_EQ(Data().ExtraCarLevels(), std::vector<int>{5});
  // Selling a car frees a slot and the waiting car drops into it.
  Drag(SlotPoint(0), Centre(*Controller().TrashCanRootRectTrans()));
  ASSERT_TRUE(RunUntil([&] { return Data().ExtraCarLevels().empty(); }, 60));
  EXPECT_EQ(Stored(0), 5);
  EXPECT_EQ(Slot(0).Status(), CarMergeSlotStatus::GiftBox);
}

TEST_F(GarageScenario, ADeliveredCarIsKnownToTheGridBeforeADropCanLandOnItsSlot) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1, 2, 3, 0})));
  Data().AddExtraCar(6);
  ASSERT_TRUE(game::AirDropSystem::TryDeliverExtraCar());
  // Same frame: the grid already shows the gift box, so a car dropped there stays where it was.
  EXPECT_EQ(Slot(3).Status(), CarMergeSlotStatus::GiftBox);
  Drag(SlotPoint(0), SlotPoint(3));
  Seconds(0.5f);
  EXPECT_EQ(Stored(3), 6);
  EXPECT_EQ(Slot(3).CarLevel(), 6);
  EXPECT_EQ(Stored(0), 1);
}

// The player holds a car over the one free slot while a waiting car is delivered. Whichever frame
// the delivery lands in, the release before it, in it or after it, no car is overwritten or lost
// and the grid shows what the record holds.
TEST_F(GarageScenario, ADropReleasedInTheFramesADeliveryLandsNeverOverwritesIt) {
  using engine::PointerPhase;
  bool sameFrameSeen = false;
  for (int hold = 0; hold <= 14; ++hold) {
    SCOPED_TRACE(hold);
    ASSERT_NO_FATAL_FAILURE(Start(Garage({1, 2, 3, 0})));
    Record(game::CarBoughtEventArgs::EventId);
    const engine::Vector2 from = SlotPoint(0), to = SlotPoint(3);
    std::vector<std::vector<engine::PointerInput>> press{{{0, PointerPhase::Down, from}}};
    for (int k = 1; k <= 6; ++k) press.push_back({{0, PointerPhase::Move, from + (to - from) * (k / 6.0f)}});
    input->PushFrames(press);
    Frames(static_cast<int>(press.size()));
    Data().AddExtraCar(6);
    for (int k = 0; k < hold; ++k) {
      input->PushFrames({{{0, PointerPhase::Move, to}}});
      Frames(1);
    }
    const int deliveredBefore = Count(game::CarBoughtEventArgs::EventId);
    input->PushFrames({{{0, PointerPhase::Up, to}}});
    Frames(1);
    if (deliveredBefore == 0 && Count(game::CarBoughtEventArgs::EventId) == 1) sameFrameSeen = true;
    Seconds(1.0f);

    ASSERT_EQ(Count(game::CarBoughtEventArgs::EventId), 1);
    EXPECT_TRUE(Data().ExtraCarLevels().empty());
    std::vector<int> levels;
    for (int i = 0; i < 4; ++i) {
      levels.push_back(Stored(i));
      EXPECT_EQ(Slot(i).CarLevel(), Stored(i)) << "the grid shows slot " << i << " as the record holds it";
    }
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 6})) << "no car overwritten, none lost";
    for (int id : recordedIds) game::GameEvents::Unsubscribe(id, this);
    recordedIds.clear();
    counts.clear();
    game->Shutdown();
    game.reset();
  }
  EXPECT_TRUE(sameFrameSeen) << "one release falls in the frame the delivery lands";
}

}  // namespace
}  // namespace garage_test

// Cars waiting in the queue drop into free slots one by one as gift boxes, the queue survives a
// restart, and a delivered car is known to the open grid at once.
#include "garage/offers/air_drop_system.h"
#include "garage_scenario.h"

namespace garage_test {
namespace {

using game::CarMergeSlotStatus;

TEST_F(GarageScenario, WaitingCarsDropInOneByOneAndTheRestWaitsAcrossARestart) {
  game::PersistenceData save = Garage({1, 2, 0, 0});
  save.extraCarLevels = {3, 4, 5};
  Start(save);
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
  StartGame(again);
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
  Start(Garage({1, 2, 3, 0}));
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

}  // namespace
}  // namespace garage_test

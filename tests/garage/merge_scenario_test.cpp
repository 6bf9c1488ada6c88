// The slot grid played with a finger: merges, moves, swaps, drops that change nothing, the trash
// can, the two switches, gift boxes and the growth of the grid.
#include <fmt/format.h>

#include "core/events/car_merged_event_args.h"
#include "core/events/car_recycled_event_args.h"
#include "core/events/car_unlocked_event_args.h"
#include "data/table/level_table.h"
#include "data/table/vehicle_table.h"
#include "garage_scenario.h"

namespace garage_test {
namespace {

using game::CarMergeSlotStatus;

// Plays the slot grid through pointer input and checks each result twice where it matters: Slot(i)
// is what the grid shows, Stored(i) what the record holds. Tests build a save, start the game on
// it, drag or tap, then let frames run before they look. A merge passes through the Merging
// status, so its result is read only after 0.7 seconds, while a check on the running merge has to
// come right after the drop. Tests that need a second game shut the first one down and reset it
// before the next start.
TEST_F(GarageScenario, DraggingACarOntoAnEqualCarMergesThemIntoTheNextLevel) {
  game::PersistenceData save = Garage({1, 1, 2});
  save.maxUnlockCarLevel = 2;
  ASSERT_NO_FATAL_FAILURE(Start(save));
  Record(game::CarMergedEventArgs::EventId);
  Record(game::CarUnlockedEventArgs::EventId);
  const auto experienceBefore = Data().Experience();

  // While the car is held, only the equal car lights up and the drag icon follows the finger.
  input->PushFrames({{{0, engine::PointerPhase::Down, SlotPoint(0)}}, {{0, engine::PointerPhase::Move, SlotPoint(0) + engine::Vector2(30, 30)}}});
  // Two frames of input are queued and three are run, so both have been handled when the held
  // state is checked.
  Frames(3);
  EXPECT_EQ(Controller().DraggingSlot(), &Slot(0));
  EXPECT_TRUE(Controller().IsDragIconShown());
  EXPECT_TRUE(Slot(0).IsTransparent());
  EXPECT_TRUE(Slot(1).IsHighlighted());
  EXPECT_FALSE(Slot(2).IsHighlighted());
  input->PushFrames({{{0, engine::PointerPhase::Move, SlotPoint(1)}}, {{0, engine::PointerPhase::Up, SlotPoint(1)}}});
  Frames(3);

  EXPECT_EQ(Controller().DraggingSlot(), nullptr);
  EXPECT_FALSE(Controller().IsDragIconShown());
  EXPECT_FALSE(Slot(1).IsHighlighted());
  EXPECT_EQ(Slot(0).Status(), CarMergeSlotStatus::Empty);
  EXPECT_EQ(Slot(1).Status(), CarMergeSlotStatus::Merging);
  EXPECT_TRUE(Controller().ThereIsSlotIsMerging());
  // The source slot is emptied in the record at the drop, while the target is still merging.
  EXPECT_EQ(Stored(0), 0);
  Seconds(0.7f);
  EXPECT_EQ(Slot(1).Status(), CarMergeSlotStatus::Car);
  EXPECT_EQ(Slot(1).CarLevel(), 2);
  EXPECT_EQ(Stored(1), 2);
  EXPECT_EQ(Count(game::CarMergedEventArgs::EventId), 1);
  // Level 2 was already unlocked by the car in slot 2: no unlock notice, but experience.
  EXPECT_EQ(Count(game::CarUnlockedEventArgs::EventId), 0);
  // The experience is the mergeExp of the car that results, level 2, not of the two level-1 cars
  // that went in.
  EXPECT_EQ(Data().Experience() - experienceBefore,
            game::BigNumberUtility::ParseBigInteger(game::VehicleTable::Find(2)->mergeExp));
}

TEST_F(GarageScenario, DropsMoveSwapOrLeaveTheGarageAsItWas) {
  struct Case {
    const char* what;
    std::vector<int> before;
    int from, to;
    std::vector<int> after;
  };
  // The last row has an equal car next to the dragged one, so a drop on its own slot that merged
  // by mistake would show up as a changed level.
  std::vector<Case> cases = {
      {"move to an empty slot", {3, 0, 0, 0}, 0, 2, {0, 0, 3, 0}},
      {"swap with another level", {3, 5, 0, 0}, 0, 1, {5, 3, 0, 0}},
      {"drop on its own slot", {3, 3, 0, 0}, 0, 0, {3, 3, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(Start(Garage(c.before)));
    Drag(SlotPoint(c.from), SlotPoint(c.to));
    // Waits as long as for a merge, so that one started by mistake would have finished and be seen
    // in the levels below.
    Seconds(0.7f);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Slot(i).CarLevel(), c.after[static_cast<std::size_t>(i)]) << "slot " << i;
      EXPECT_EQ(Stored(i), c.after[static_cast<std::size_t>(i)]) << "slot " << i;
    }
    // Each case gets a game of its own; otherwise the cars of one row would carry over into the
    // next.
    game->Shutdown();
    game.reset();
  }
}

TEST_F(GarageScenario, TwoTopCarsDroppedOnEachOtherStayAsTheyAre) {
  // This first start on an empty garage serves only to read the highest car level from the vehicle
  // table, which the real save then needs.
  ASSERT_NO_FATAL_FAILURE(Start(Garage({})));
  const int top = game::VehicleTable::MaxCarLevel();
  game->Shutdown();
  game.reset();
  ASSERT_NO_FATAL_FAILURE(Start(Garage({top, top})));
  Drag(SlotPoint(0), SlotPoint(1));
  Seconds(0.7f);
  EXPECT_EQ(Slot(0).CarLevel(), top);
  EXPECT_EQ(Slot(1).CarLevel(), top);
  EXPECT_EQ(Slot(1).Status(), CarMergeSlotStatus::Car);
}

// Slot 3 holds a level-2 car under its gift box, and the box alone decides how the slot answers a
// drop.
TEST_F(GarageScenario, ACarDroppedOnAMergingSlotOrAGiftBoxStaysWhereItWas) {
  game::PersistenceData save = Garage({1, 1, 1, 2});
  save.giftBoxOnSlotIndexList = {3};
  ASSERT_NO_FATAL_FAILURE(Start(save));
  EXPECT_EQ(Slot(3).Status(), CarMergeSlotStatus::GiftBox);
  Drag(SlotPoint(0), SlotPoint(1));
  // No time may pass between the drop and this check: once the merge ends, slot 1 is an ordinary
  // car slot and the next drop would test something else.
  ASSERT_EQ(Slot(1).Status(), CarMergeSlotStatus::Merging);
  Drag(SlotPoint(2), SlotPoint(1));  // the merge is still running
  EXPECT_EQ(Slot(2).CarLevel(), 1);
  Drag(SlotPoint(2), SlotPoint(3));
  EXPECT_EQ(Slot(2).CarLevel(), 1);
  EXPECT_EQ(Slot(3).Status(), CarMergeSlotStatus::GiftBox);
  Drag(SlotPoint(2), SlotPoint(2) + engine::Vector2(0, 2000));  // far off the grid and the trash can
  EXPECT_EQ(Slot(2).CarLevel(), 1);
  // The merge must also survive the refused drops: two level-1 cars still end as one level-2 car.
  Seconds(0.7f);
  EXPECT_EQ(Slot(1).CarLevel(), 2);
}

TEST_F(GarageScenario, TheTrashCanRefundsHalfTheCurrentPriceRoundedHalfUp) {
  game::PersistenceData save = Garage({1, 2});
  // Two level-1 cars bought before: the next costs the third listed price.
  save.carPurchaseRecorder.emplace();
  save.carPurchaseRecorder->Record(1);
  save.carPurchaseRecorder->Record(1);
  ASSERT_NO_FATAL_FAILURE(Start(save));
  Record(game::CarRecycledEventArgs::EventId);
  // Price and balance are read after the start, when the two recorded purchases are loaded, and
  // before the sale that could change them.
  const auto price = game::VehicleEconomy::GetCarCoinPrice(1);
  const auto before = Data().Coins();
  Drag(SlotPoint(0), Centre(*Controller().TrashCanRootRectTrans()));
  Frames(2);
  EXPECT_EQ(Slot(0).Status(), CarMergeSlotStatus::Empty);
  EXPECT_EQ(Stored(0), 0);
  // Integer division after adding one rounds a half up: a price of 101 refunds 51, a price of 100
  // refunds 50.
  EXPECT_EQ(Data().Coins() - before, (price + 1) / 2);
  EXPECT_EQ(Count(game::CarRecycledEventArgs::EventId), 1);
}

TEST_F(GarageScenario, TheSwitchesLockMovingAndSellingButNotMerging) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1, 1, 3, 0})));
  Controller().SetAllowChangeCarSlot(false);
  Controller().SetAllowDelete(false);
  const auto coins = Data().Coins();
  Drag(SlotPoint(2), SlotPoint(3));                                   // move: ignored
  // Levels 3 and 1 differ, so this drop could only be a swap, never a merge.
  Drag(SlotPoint(2), SlotPoint(0));                                   // swap: ignored
  Drag(SlotPoint(2), Centre(*Controller().TrashCanRootRectTrans()));  // sell: ignored
  EXPECT_EQ(Slot(2).CarLevel(), 3);
  EXPECT_EQ(Slot(3).CarLevel(), 0);
  EXPECT_EQ(Slot(0).CarLevel(), 1);
  EXPECT_EQ(Data().Coins(), coins);
  // Slots 0 and 1 still hold their equal level-1 cars, which also shows that the refused swap left
  // slot 0 alone.
  Drag(SlotPoint(0), SlotPoint(1));  // merge: still allowed
  Seconds(0.7f);
  EXPECT_EQ(Slot(1).CarLevel(), 2);
}

TEST_F(GarageScenario, AGiftBoxOpensOnTapAndNeverDrags) {
  game::PersistenceData save = Garage({4, 0, 0, 0});
  save.giftBoxOnSlotIndexList = {0};
  ASSERT_NO_FATAL_FAILURE(Start(save));
  ASSERT_EQ(Slot(0).Status(), CarMergeSlotStatus::GiftBox);
  EXPECT_TRUE(Slot(0).IsGiftBoxShown());
  // A drag that starts on a gift box moves nothing; lifting the finger opens it.
  Drag(SlotPoint(0), SlotPoint(2));
  EXPECT_EQ(Controller().DraggingSlot(), nullptr);
  EXPECT_EQ(Slot(2).CarLevel(), 0);
  EXPECT_EQ(Slot(0).Status(), CarMergeSlotStatus::Car);
  EXPECT_FALSE(Slot(0).IsGiftBoxShown());
  // The box has to leave the record too, or it would be back over the car at the next start.
  EXPECT_TRUE(Data().Data().giftBoxOnSlotIndexList.empty());

  game->Shutdown();
  game.reset();
  // The local save still lists the gift box, so the same start can be used again, this time with a
  // plain tap.
  ASSERT_NO_FATAL_FAILURE(Start(save));
  Tap(SlotPoint(0));
  EXPECT_EQ(Slot(0).Status(), CarMergeSlotStatus::Car);
  EXPECT_EQ(Slot(0).CarLevel(), 4);
}

TEST_F(GarageScenario, TheGridGrowsWithThePlayerLevelAndStopsAtTwelve) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1})));
  ASSERT_EQ(Controller().AllSlots().size(), 4u);
  EXPECT_EQ(Controller().RowCount(), 2);
  // Enough experience for several levels at once: one level-up event per level.
  game::BigInteger experience = 0;
  // Adds up the exp of levels 1 to 11 and grants it in one call, so the grid has to grow from 4 to
  // 12 slots in one go.
  for (int level = 1; level < 12; ++level) experience += game::BigNumberUtility::ParseBigInteger(game::LevelTable::Find(level)->exp);
  Data().AddExperience(experience);
  Frames(3);
  EXPECT_GE(Data().PlayerLevel(), 9);
  EXPECT_EQ(Controller().AllSlots().size(), 12u);
  EXPECT_EQ(Controller().RowCount(), 3);
  EXPECT_EQ(Controller().ColumnCount(), 4);
  // Slot 0 is left out because it keeps its car, checked at the end; the slots that were added
  // must come up empty.
  for (int i = 1; i < 12; ++i) EXPECT_EQ(Slot(i).Status(), CarMergeSlotStatus::Empty);
  // Every slot can be reached by a finger: the grid has no overlapping slots.
  for (int i = 0; i < 12; ++i) {
    // Tests every ordered pair, 12 times 11, because the point of slot i lying outside slot j says
    // nothing about the reverse.
    for (int j = 0; j < 12; ++j) {
      if (i != j) {
        EXPECT_FALSE(Slot(j).IsContainPoint(SlotPoint(i))) << i << " inside " << j;
      }
    }
  }
  EXPECT_EQ(Slot(0).CarLevel(), 1);
}

}  // namespace
}  // namespace garage_test

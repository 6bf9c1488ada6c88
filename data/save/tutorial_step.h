#pragma once
// The lessons of the tutorial in the order a new player meets them, stored as the player data's
// guideStep: 0 before the first race, then the step of the next lesson to run. The steering
// lesson runs in the first race, the others in the garage; the last step has no lesson.
namespace game {

struct TutorialStep {
  enum : int {
    RaceControl = 1,
    PurchaseFirstCar,
    FirstMerge,
    PurchaseSecondCar,
    PurchaseThirdCar,
    SecondMerge,
    ThirdMerge,
    NeedToRaceWhenCoinNotEnough,
  };
  /** How many steps there are. */
  static constexpr int Count = NeedToRaceWhenCoinNotEnough;
  /** The highest step a record can hold: one past the last, a guide that has nothing left to show. */
  static constexpr int Finished = Count + 1;
};

}  // namespace game

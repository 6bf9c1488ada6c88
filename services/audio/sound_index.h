#pragma once
// The numbers code plays sounds by, one table per sound set; the sets' assets give each number
// its clip.

namespace game {

struct CommonSound {
  enum : int {
    Click = 0,
    Coins = 1,
  };
};

struct GarageSound {
  enum : int {
    GiftBoxOpened = 0,
    /** The level-up and new-car notices. */
    Notice = 1,
    GarageFull = 2,
    CarSold = 3,
    CarsMerged = 4,
    Music = 5,
    WheelTick = 6,
    WheelPrize = 7,
  };
};

struct RaceSound {
  enum : int {
    Booster = 0,
    Landing = 1,
    Skid = 2,
    Hit = 4,
    OtherHit = 5,
    Engine = 7,
    Jump = 8,
    Finish = 9,
    Music = 10,
    Start = 11,
  };
};

}  // namespace game

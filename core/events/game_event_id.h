#pragma once
// Ids of the game's events, counted from 1 in declaration order. The framework's own events
// use ids from 10000 up, which the game never compares with these.

namespace game {

struct GameEventId {
  enum : int {
    UIFormOpened = 1,
    UIFormClosed,
    ControlDrag,
    CarBreak,
    Combo,
    CarReachFinishLine,
    LocalPlayerPlaceChanged,
    PlayerLevelUp,
    ExperienceChanged,
    CoinChanged,
    DiamondChanged,
    CarMerged,
    CarBought,
    CarRecycled,
    GiftBoxRemoved,
    CarUnlocked,
    EarningRateChanged,
    MultipleEarningChanged,
    RaceCoinChanged,
    RaceComplete,
    SoundSwitchChanged,
    VibrationSwitchChanged,
    RaceEnter,
    LuckyWheelButtonRefresh,
    PurchaseResult,
    AdShown,
    GraphicQualityChanged,
    CarBoost,
    InterfaceScaleChanged,
  };
};

static_assert(GameEventId::CarBoost == 28);
static_assert(GameEventId::InterfaceScaleChanged == 29);

}  // namespace game

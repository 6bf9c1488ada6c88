#pragma once
// Ids of the game's events. The events more than one feature hears are numbered here, counted from
// 1 in declaration order; an event that only one feature fires and hears lives in that feature,
// numbered from the first id of the feature's own range, so adding an event to one list never moves
// the ids of another. The framework's own events use ids from 10000 up.

namespace game {

struct GameEventRange {
  static constexpr int Shared = 1;
  static constexpr int Race = 1000;
  static constexpr int Garage = 2000;
  static constexpr int Meta = 3000;
  /** The first id past the game's ranges: where the framework's ids begin. */
  static constexpr int End = 10000;
};

struct GameEventId {
  enum : int {
    UIFormOpened = GameEventRange::Shared,
    UIFormClosed,
    ControlDrag,
    PlayerLevelUp,
    ExperienceChanged,
    CoinChanged,
    DiamondChanged,
    CarMerged,
    CarBought,
    CarRecycled,
    GiftBoxRemoved,
    CarUnlocked,
    RaceComplete,
    SoundSwitchChanged,
    VibrationSwitchChanged,
    RaceEnter,
    PurchaseResult,
    AdShown,
    GraphicQualityChanged,
    InterfaceScaleChanged,
    Last = InterfaceScaleChanged,
  };
};

static_assert(GameEventId::Last < GameEventRange::Race, "the shared events outgrew their range");

}  // namespace game

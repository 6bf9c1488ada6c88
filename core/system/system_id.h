#pragma once
// Fixed ids of the game systems, counted from 1 in declaration order. Ids 5 and 23 are
// reserved: no system uses them.

namespace game {

struct SystemId {
  enum : int {
    SceneSystem = 1,
    EntitySystem,
    UIFormSystem,
    NormalMatchLoadSystem,
    Reserved5,
    LocalPlayerCarSystem,
    RaceCameraSystem,
    CarCollideSystem,
    MatchPlaceSystem,
    GameDataSystem,
    CarUnlockNoticeSystem,
    LevelUpNoticeSystem,
    EarningSystem,
    OfflineEarningSystem,
    RaceRewardSystem,
    AiDifficultySystem,
    ReportEventSystem,
    AdSystem,
    AirDropSystem,
    GuideSystem,
    AudioSystem,
    VibrationSystem,
    Reserved23,
    GraphicQualitySystem,
    FreeDiamondSystem,
  };
};

static_assert(SystemId::GameDataSystem == 10 && SystemId::FreeDiamondSystem == 25);

}  // namespace game

#pragma once
// Everything the game remembers about the player between runs. Each field's initialiser is its
// default; its name in the file, its place there and its range are listed in
// persistence_data_members.h.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/types/graphic_quality.h"
#include "data/save/car_purchase_recorder.h"

namespace game {

struct PersistenceData {
  static constexpr int SlotCount = 12;

  unsigned int totalGameTime = 0;
  unsigned int gameLaunchTimes = 0;
  /** 1 until the first race has been evaluated; the launch then goes to the garage. */
  int raceLevel = 1;
  int playerLevel = 1;
  std::string coinCount = "0";
  std::string totalCoinCountInHistory = "0";
  int diamondCount = 0;
  std::string exp = "0";
  /** Car level per garage slot; 0 = empty. A new player starts with one level-1 car. */
  std::array<int, SlotCount> slotCarLevels{1};
  std::vector<int> giftBoxOnSlotIndexList;
  int maxUnlockCarLevel = 1;
  /** Negative until chosen: the load replaces it with maxUnlockCarLevel. */
  int currentSelectedCarLevel = -1;
  /** Absent in a fresh record; the load creates an empty one. */
  std::optional<CarPurchaseRecorder> carPurchaseRecorder;
  /** The name a new player has until they type their own. */
  static constexpr const char* DefaultPlayerName = "Player";
  std::string playerName = DefaultPlayerName;
  float aiForwardSpeed = 0;
  int guideStep = 0;
  /** Cars won while the garage was full, oldest first. */
  std::vector<int> extraCarLevels;
  bool soundEnable = true;
  /** Loudness of the music under the sound switch, 0..1; older saves have none and get 1. */
  float musicVolume = 1;
  /** Loudness of every other sound under the sound switch, 0..1; older saves have none and get 1. */
  float effectsVolume = 1;
  bool vibrationEnable = true;
  double lastLeaveGameUTCTime = 0;
  int luckyWheelPlayedCount = 0;
  int luckyWheelTodayWatchAdRemainedCount = 0;
  /** Local date "yyyy/M/d" of the last lucky wheel draw. */
  std::string luckyWheelLastDrawDateTime;
  bool isAdsRemoved = false;
  GraphicQuality graphicQuality = GraphicQuality::High;
  /** Negative until set: the load replaces it with the current time. */
  double lastGetFreeDiamondUtcTime = -1;
  int freeDiamondGetTimes = 0;
  /** No camera shake, no radial blur, a short wreck slow motion, no bouncing buttons and counters.
   *  A fresh record takes it from the platform's own preference on its first start. */
  bool reducedMotion = false;
  /** The interface's size in percent of its reference layout: 100, 115 or 130. */
  int interfaceScalePercent = 100;
  /** The highest car level whose "new car" notice has been shown; below maxUnlockCarLevel, the
   *  garage shows the newest car's notice when it opens (a game closed during a merge missed it).
   *  Below 1 until set: a save from before it gets maxUnlockCarLevel, as its cars were all
   *  announced when they came. */
  int unlockNoticeShownCarLevel = 0;
};

}  // namespace game

/*
 * Keeps one shared pointer per settings asset in static storage, so code anywhere can read a
 * setting without holding a registry object. LoadSettings fills the twelve pointers during
 * start-up, or the setters install them one by one; both write the variables the accessors return.
 * Until one of these has run, an accessor gives an empty pointer, so readers must come after it.
 * After Clear an asset lives on only while someone else still holds a copy of its pointer.
 */
#pragma once
// The settings assets the whole game reads, loaded once at start-up and read-only afterwards.
// A property whose asset failed to load stays empty (nullptr); its readers fail when they use it.
#include <memory>

#include "framework/task/task.h"

namespace game {

// Declarations are enough here, because a shared_ptr can be stored, moved and released without the
// full type; a file that reads a setting's members needs that setting's own header.
class GameSetting;
class RoadSetting;
class AiSetting;
class RoadEntityNameSet;
class RegionFlagSpriteNameSet;
class MergeCarSetting;
class CarSetting;
class ReportSetting;
class AdvertisementSetting;
class IAPSetting;

class SettingRegistry {
 public:
  // The accessors return the registry's own pointer by reference, so a kept reference shows a
  // later replacement, while a copied shared_ptr keeps the old asset. Inside this class the plain
  // name GameSetting means this function, which is why the types are written with game::.
  static const std::shared_ptr<game::GameSetting>& GameSetting() { return gameSetting; }
  // One type serves two assets here, and the AI settings below are split the same way; the caller
  // picks, since the accessors know nothing of the level being played.
  static const std::shared_ptr<game::RoadSetting>& NormalRoadSetting() { return normalRoadSetting; }
  static const std::shared_ptr<game::RoadSetting>& FirstLevelRoadSetting() { return firstLevelRoadSetting; }
  static const std::shared_ptr<game::AiSetting>& FirstLevelAiSetting() { return firstLevelAiSetting; }
  static const std::shared_ptr<game::AiSetting>& NormalLevelAiSetting() { return normalLevelAiSetting; }
  static const std::shared_ptr<game::RoadEntityNameSet>& RoadEntityNameSet() { return roadEntityNameSet; }
  static const std::shared_ptr<game::RegionFlagSpriteNameSet>& RegionFlagSpriteNameSet() {
    return regionFlagSpriteNameSet;
  }
  static const std::shared_ptr<game::MergeCarSetting>& MergeCarSetting() { return mergeCarSetting; }
  /** The opponents' shared car handling; AiDifficultySystem writes its forward speed override. */
  static const std::shared_ptr<game::CarSetting>& AiCarSetting() { return aiCarSetting; }
  static const std::shared_ptr<game::ReportSetting>& ReportSetting() { return reportSetting; }
  static const std::shared_ptr<game::AdvertisementSetting>& AdvertisementSetting() { return advertisementSetting; }
  static const std::shared_ptr<game::IAPSetting>& IAPSetting() { return iapSetting; }

  /** Starts the twelve loads together, waits for all of them and then fills the properties. */
  static framework::Task<void> LoadSettings();

  // Installing a setting directly, for tests and tools that run without the content folder.
  static void SetGameSetting(std::shared_ptr<game::GameSetting> value) { gameSetting = std::move(value); }
  // The setters take the pointer by value and move it in, which drops the registry's hold on the
  // previous asset; passing an empty pointer empties that one property.
  static void SetNormalRoadSetting(std::shared_ptr<game::RoadSetting> value) { normalRoadSetting = std::move(value); }
  static void SetFirstLevelRoadSetting(std::shared_ptr<game::RoadSetting> value) {
    firstLevelRoadSetting = std::move(value);
  }
  static void SetFirstLevelAiSetting(std::shared_ptr<game::AiSetting> value) { firstLevelAiSetting = std::move(value); }
  static void SetNormalLevelAiSetting(std::shared_ptr<game::AiSetting> value) {
    normalLevelAiSetting = std::move(value);
  }
  static void SetRoadEntityNameSet(std::shared_ptr<game::RoadEntityNameSet> value) {
    roadEntityNameSet = std::move(value);
  }
  static void SetRegionFlagSpriteNameSet(std::shared_ptr<game::RegionFlagSpriteNameSet> value) {
    regionFlagSpriteNameSet = std::move(value);
  }
  static void SetMergeCarSetting(std::shared_ptr<game::MergeCarSetting> value) { mergeCarSetting = std::move(value); }
  static void SetAiCarSetting(std::shared_ptr<game::CarSetting> value) { aiCarSetting = std::move(value); }
  static void SetReportSetting(std::shared_ptr<game::ReportSetting> value) { reportSetting = std::move(value); }
  static void SetAdvertisementSetting(std::shared_ptr<game::AdvertisementSetting> value) {
    advertisementSetting = std::move(value);
  }
  static void SetIAPSetting(std::shared_ptr<game::IAPSetting> value) { iapSetting = std::move(value); }
  /** Empties every property. */
  static void Clear();

 private:
  // Inline statics are defined right here, exist once for the whole program and start out empty.
  static inline std::shared_ptr<game::GameSetting> gameSetting;
  static inline std::shared_ptr<game::RoadSetting> normalRoadSetting;
  static inline std::shared_ptr<game::RoadSetting> firstLevelRoadSetting;
  static inline std::shared_ptr<game::AiSetting> firstLevelAiSetting;
  static inline std::shared_ptr<game::AiSetting> normalLevelAiSetting;
  static inline std::shared_ptr<game::RoadEntityNameSet> roadEntityNameSet;
  static inline std::shared_ptr<game::RegionFlagSpriteNameSet> regionFlagSpriteNameSet;
  static inline std::shared_ptr<game::MergeCarSetting> mergeCarSetting;
  static inline std::shared_ptr<game::CarSetting> aiCarSetting;
  static inline std::shared_ptr<game::ReportSetting> reportSetting;
  static inline std::shared_ptr<game::AdvertisementSetting> advertisementSetting;
  static inline std::shared_ptr<game::IAPSetting> iapSetting;
};

}  // namespace game

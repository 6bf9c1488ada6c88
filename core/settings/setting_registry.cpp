/*
 * Loads the twelve settings assets in parallel and publishes them in the registry's members
 * together. LoadSettings starts one task per asset, waits until a shared counter falls back to
 * zero, and then copies the results over. Each task writes to its own slot, so the order in which
 * the loads finish does not matter. A load that fails with a standard exception is logged and
 * leaves its setting null, without stopping the others.
 */
#include "core/settings/setting_registry.h"

#include <exception>
#include <string>

#include "core/assets/asset_utility.h"
#include "core/settings/advertisement_setting.h"
#include "core/settings/ai_setting.h"
#include "core/settings/car_setting.h"
#include "core/settings/game_setting.h"
#include "core/settings/iap_setting.h"
#include "core/settings/merge_car_setting.h"
#include "core/settings/region_flag_sprite_name_set.h"
#include "core/settings/report_setting.h"
#include "core/settings/road_entity_name_set.h"
#include "core/settings/road_setting.h"
#include "engine/core/log.h"
#include "framework/task/task_scheduler.h"

namespace game {

namespace {

// Each load runs as its own task so that all twelve requests go out at once; the count of loads
// still running goes down whatever happens to a load, so the wait for all of them always ends.
template <typename T>
framework::Task<void> LoadInto(std::string path, std::shared_ptr<std::shared_ptr<T>> slot,
                               std::shared_ptr<int> remaining) {
  // The parameters are taken by value because the coroutine can outlive the call that started it;
  // its frame then owns the path and a share of the slot and counter.
  try {
    *slot = co_await AssetUtility::LoadAssetAsync<T>(path);
  } catch (const std::exception& e) {
    // The slot is not written in this case, so it keeps the null pointer it was created with.
    engine::Log::Error("SettingRegistry: loading \"{0}\" failed: {1}", path, e.what());
  }
  // Placed after the try block so that it runs for a loaded asset and for a logged failure alike.
  --*remaining;
}

// The outer pointer is the slot shared by the task and LoadSettings, and the inner one is the
// asset that arrives later. The slot may be read for a result only once the counter has reached
// zero.
template <typename T>
std::shared_ptr<std::shared_ptr<T>> StartLoad(const char* path, const std::shared_ptr<int>& remaining) {
  auto slot = std::make_shared<std::shared_ptr<T>>();
  // Counted before the spawn, so the task's decrement is always matched by an earlier increment,
  // even if the task were to run at once.
  ++*remaining;
  framework::TaskScheduler::Get().Spawn(LoadInto<T>(path, slot, remaining));
  return slot;
}

}  // namespace

// The registry must stay alive until this task ends, because the members are written after the
// wait. On a repeated call the earlier settings stay in place during the loading, and a failed
// load then replaces its setting with null.
framework::Task<void> SettingRegistry::LoadSettings() {
  auto remaining = std::make_shared<int>(0);
  auto gameLoad = StartLoad<game::GameSetting>("Setting/GameSetting.asset", remaining);
  // Both AI assets have the same type, so only the path and the slot tell them apart; the two road
  // settings below work the same way.
  auto firstAi = StartLoad<game::AiSetting>("Setting/FirstLevelAiSetting.asset", remaining);
  auto normalAi = StartLoad<game::AiSetting>("Setting/NormalLevelAiSetting.asset", remaining);
  auto roadNames = StartLoad<game::RoadEntityNameSet>("Setting/RoadEntityNameSet.asset", remaining);
  auto flags = StartLoad<game::RegionFlagSpriteNameSet>("Setting/RegionFlagSpriteNameSet.asset", remaining);
  auto mergeCar = StartLoad<game::MergeCarSetting>("Setting/MergeCarSetting.asset", remaining);
  auto firstRoad = StartLoad<game::RoadSetting>("Setting/FirstLevelRoadSetting.asset", remaining);
  auto normalRoad = StartLoad<game::RoadSetting>("Setting/NormalRoadSetting.asset", remaining);
  auto aiCar = StartLoad<game::CarSetting>("Setting/AiCarSetting.asset", remaining);
  auto report = StartLoad<game::ReportSetting>("Setting/ReportSetting.asset", remaining);
  auto ads = StartLoad<game::AdvertisementSetting>("Setting/AdvertisementSetting.asset", remaining);
  auto iap = StartLoad<game::IAPSetting>("Setting/IAPSetting.asset", remaining);

  // All loads have been counted by now, so zero means that all have finished and not that none has
  // started.
  auto allArrived = [remaining] { return *remaining <= 0; };
  co_await framework::WaitUntil(allArrived);

  // There is no suspension between these assignments, so other tasks on the same thread do not see
  // a mix of old and new settings.
  gameSetting = *gameLoad;
  firstLevelAiSetting = *firstAi;
  normalLevelAiSetting = *normalAi;
  roadEntityNameSet = *roadNames;
  regionFlagSpriteNameSet = *flags;
  mergeCarSetting = *mergeCar;
  firstLevelRoadSetting = *firstRoad;
  normalRoadSetting = *normalRoad;
  aiCarSetting = *aiCar;
  reportSetting = *report;
  advertisementSetting = *ads;
  iapSetting = *iap;
}

// Empties the same twelve members that LoadSettings fills, so a setting added there needs a line
// here too. It does not cancel a load in progress, which would fill the members again when it
// ends.
void SettingRegistry::Clear() {
  gameSetting.reset();
  normalRoadSetting.reset();
  firstLevelRoadSetting.reset();
  firstLevelAiSetting.reset();
  normalLevelAiSetting.reset();
  roadEntityNameSet.reset();
  regionFlagSpriteNameSet.reset();
  mergeCarSetting.reset();
  aiCarSetting.reset();
  reportSetting.reset();
  advertisementSetting.reset();
  iapSetting.reset();
}

}  // namespace game

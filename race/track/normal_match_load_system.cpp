/*
 * Builds a match in stages: a random plan of road units becomes a chain of shown pieces, plane
 * boosters are dropped on them, opponents are lined up ahead of the player, and a ramp booster may
 * be placed among them. Starting the opponents and trimming the track are separate later calls.
 * The stages share the road, car and booster lists, so the road must exist before cars are placed
 * on it, and the opponents before the ramp. Showing an entity takes time, so the loading
 * coroutines check a lifetime token after the wait before they touch those lists.
 */
#include "race/track/normal_match_load_system.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "core/entities/entity_utility.h"
#include "core/settings/ai_setting.h"
#include "core/game_exception.h"
#include "core/settings/game_setting.h"
#include "core/settings/road_entity_name_set.h"
#include "core/settings/road_setting.h"
#include "core/settings/setting_registry.h"
#include "core/utility/shuffle_from.h"
#include "data/game_data_system.h"
#include "data/table/vehicle_table.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/mathf.h"
#include "engine/render/render_settings.h"
#include "framework/entity/entity.h"
#include "framework/entity/entity_group.h"
#include "framework/framework.h"
#include "race/components/ai/car_ai_control.h"
#include "race/components/ai/car_ai_start_boosting.h"
#include "race/components/booster/ramp_booster_movement.h"
#include "race/components/booster/ramp_booster_start_waiting.h"
#include "race/components/car/car_finish_line_detector.h"
#include "race/components/car/car_logic_move.h"
#include "race/components/car/car_model_loader.h"
#include "race/components/car/car_movement_property.h"
#include "race/components/car/car_view_move.h"
#include "race/components/car/car_wheel_control.h"
#include "race/components/road/road_detector.h"
#include "race/entities/booster_entity.h"
#include "race/hud/car_name_and_region.h"
#include "race/hud/car_name_billboard_loader.h"
#include "race/entities/car_entity.h"
#include "race/systems/local_player_car_system.h"
#include "race/track/road_entity.h"
#include "race/track/road_path_utility.h"

namespace game {
namespace {

// The shown entity's logic as the kind the track asked for; an entity of another kind (a broken
// template) goes back at once, and nothing comes back.
template <typename TLogic>
TLogic* LogicOrDiscard(framework::Entity* entity) {
  auto* logic = entity ? dynamic_cast<TLogic*>(entity->Logic()) : nullptr;
  if (!logic && entity) EntityUtility::HideEntity(entity);
  return logic;
}

// What a wait for an entity yields. A null logic with systemAlive true means only this entity
// failed, and the caller may skip it or fail the load; with systemAlive false the caller must
// return without using its members.
template <typename TLogic>
struct Shown {
  TLogic* logic = nullptr;
  /** False when the system shut down while the entity was on its way (it went back then). */
  bool systemAlive = true;
};

// Shows an entity for the match and waits for it: its logic of the kind asked for, or nothing.
template <typename TLogic>
framework::Task<Shown<TLogic>> ShowForMatch(std::string templatePath, std::string group, engine::LifetimeToken system) {
  // The token is a parameter of its own, so it can be asked after the wait without reaching into
  // the system, which may be gone by then.
  framework::Entity* entity = co_await EntityUtility::ShowEntityAsync(std::move(templatePath), std::move(group));
  if (!system.Alive()) {
    if (entity) EntityUtility::HideEntity(entity);
    co_return Shown<TLogic>{nullptr, false};
  }
  co_return Shown<TLogic>{LogicOrDiscard<TLogic>(entity), true};
}

constexpr const char* RoadGroup = "Road";
constexpr const char* CarGroup = "CarLogic";

std::string RoadAsset(const std::string& templatePath) { return "Road/" + templatePath; }

// A count range whose minimum lies above its maximum is read as the minimum; the setting is told.
void WarnIfMinimumAboveMaximum(const char* field, int minimum, int maximum) {
  if (minimum > maximum)
    engine::Log::Warning("road setting: {0}MinCount {1} is above {0}MaxCount {2}; the minimum is used", field, minimum,
                         maximum);
}

RoadEntityNameSet& NameSet() {
  const auto& names = SettingRegistry::RoadEntityNameSet();
  if (!names) throw GameException("RoadEntityNameSet is not loaded");
  return *names;
}

}  // namespace

NormalMatchLoadSystem::NormalMatchLoadSystem() = default;

// Ends the lifetime here as well as in OnShutdown, so a load still waiting for an entity also
// stops when the system is destroyed without a shutdown.
NormalMatchLoadSystem::~NormalMatchLoadSystem() { lifetime.End(); }

// Gives the range the next curve's angle may come from, so that the running sum stays within plus
// or minus limit. With limit 90 and 30 accumulated the range is -90 to 60, which leaves the sum
// between -60 and 90. Only the side the road already leans to is narrowed, and the clamp at 0
// closes that side once the sum is beyond the limit.
void NormalMatchLoadSystem::CurveAngleRange(float accumulated, float limit, float& lower, float& upper) {
  lower = accumulated >= 0 ? -limit : std::min(0.0f, -limit - accumulated);
  upper = accumulated <= 0 ? limit : std::max(0.0f, limit - accumulated);
}

// Picks up to count distinct levels from the inclusive range, leaving out the excluded one. For 3
// to 7 without 5 and a count of 2, the candidates 3, 4, 6 and 7 are shuffled, two are kept and
// then sorted. The result can be shorter than count, or empty, so callers must not index it by
// opponent number directly.
void NormalMatchLoadSystem::PickAiLevels(std::vector<int>& levels, int lowest, int highest, int count, int excluded) {
  levels.clear();
  for (int level = lowest; level <= highest; ++level)
    if (level != excluded) levels.push_back(level);
  ShuffleFrom(levels, 0);
  if (static_cast<int>(levels.size()) > count) levels.resize(static_cast<std::size_t>(std::max(0, count)));
  // The shuffle decides which levels are taken; sorting then makes them rise from the opponent
  // nearest the player outwards.
  std::sort(levels.begin(), levels.end());
}

// Spreads the boosters evenly over the units from start up to, but not including, end. The
// fractional share per unit is carried along until it amounts to whole boosters. With 5 boosters,
// start 2 and end 6 the step is 1.25, so units 2, 3 and 4 get one each and unit 5 gets the
// remaining two.
std::vector<NormalMatchLoadSystem::BoosterDrop> NormalMatchLoadSystem::PlanPlaneBoosters(const RoadSetting& setting,
                                                                                          int unitCount) {
  std::vector<BoosterDrop> drops;
  WarnIfMinimumAboveMaximum("planeBoosterSpawn", setting.PlaneBoosterSpawnMinCount(), setting.PlaneBoosterSpawnMaxCount());
  const int total = engine::Random::Global().Range(setting.PlaneBoosterSpawnMinCount(), setting.PlaneBoosterSpawnMaxCount());
  const int start = setting.PlaneBoosterSpawnStartRoadUnitIndex();
  const int end = setting.PlaneBoosterSpawnEndRoadUnitIndex();
  const int span = end - start;
  // A reversed range or a negative start plans nothing. An empty range passes this test but gets
  // step 0 instead of a division by zero, and the loop below then has nothing to visit.
  if (span < 0 || start < 0) return drops;
  const float step = span == 0 ? 0.0f : static_cast<float>(total) / static_cast<float>(span);
  float carry = 0;
  int placed = 0;
  // A range that starts beyond the track places nothing rather than reading past its end.
  for (int i = start; i < end && i < unitCount; ++i) {
    if (i + 1 != unitCount && i + 1 != end) {
      carry += step;
      if (carry >= 1) {
        const int c = static_cast<int>(std::floor(carry));
        carry -= static_cast<float>(c);
        placed += c;
        drops.push_back({i, c});
      }
      continue;
    }
    // The last unit of the range, or of the track if that ends sooner, takes whatever is left, so
    // the total is met whatever fraction the carry still holds.
    if (total - placed > 0) drops.push_back({i, total - placed});
    break;
  }
  return drops;
}

// Levels count from 1: with 3 levels per style, levels 1 to 3 use style 0 and levels 4 to 6 use
// style 1. A zero setting means one style throughout and avoids dividing by zero.
int NormalMatchLoadSystem::StyleIndexForLevel(int raceLevel, int levelsPerStyle) {
  if (levelsPerStyle == 0) return 0;
  return (raceLevel - 1) / levelsPerStyle;
}

void NormalMatchLoadSystem::ChooseRoadStyle() {
  const GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;  // keeps the previous style
  const auto& setting = SettingRegistry::GameSetting();
  roadStyleIndex = StyleIndexForLevel(data->RaceLevel(), setting ? setting->SwitchToNextRoadStylePerLevel() : 0);
}

// Decides the kinds of units and their order before anything is shown. The curve counts are drawn
// at random and straights fill the rest: with 10 units, 2 at the start, 3 horizontal curves and 1
// vertical, there are 6 straights. The check against the maximum counts makes sure that even the
// curviest draw leaves room for the straight start.
std::vector<RoadUnitType> NormalMatchLoadSystem::PlanRoadUnits(const RoadSetting& setting) {
  const int start = setting.StriaghtRoadUnitAtStartLine();
  const int total = setting.RoadUnitCount();
  const int hMax = setting.HorizontalCurveRoadUnitMaxCount();
  const int vMax = setting.VerticalCurveRoadUnitMaxCount();
  if (total < start + hMax + vMax) {
    throw GameException(
        "赛道配置文件可能存在问题，总的赛道单元数量 < 开始直线赛道单元数量 + 最大水平弯道赛道单元数量 + "
        "最大竖直弯道赛道单元数量");
  }
  engine::Random& random = engine::Random::Global();
  if (hMax > 0)
    WarnIfMinimumAboveMaximum("horizontalCurveRoadUnit", setting.HorizontalCurveRoadUnitMinCount(), hMax);
  if (vMax > 0) WarnIfMinimumAboveMaximum("verticalCurveRoadUnit", setting.VerticalCurveRoadUnitMinCount(), vMax);
  // Range's upper end is exclusive, so +1 takes the maximum in; a minimum above the maximum gives
  // the minimum.
  const int h = hMax <= 0 ? 0 : random.Range(setting.HorizontalCurveRoadUnitMinCount(), hMax + 1);
  const int v = vMax <= 0 ? 0 : random.Range(setting.VerticalCurveRoadUnitMinCount(), vMax + 1);
  // A minimum above its maximum can draw more curves than the check allowed for. The straight
  // start is still kept then, and the track grows beyond the total: 10 units with 2 at the start
  // and 12 curves give 14.
  const int straights = std::max(start, total - h - v);
  std::vector<RoadUnitType> units;
  units.reserve(static_cast<std::size_t>(std::max(0, straights) + std::max(0, h) + std::max(0, v)));
  units.insert(units.end(), static_cast<std::size_t>(std::max(0, straights)), RoadUnitType::Straight);
  units.insert(units.end(), static_cast<std::size_t>(std::max(0, h)), RoadUnitType::HorizontalCurve);
  units.insert(units.end(), static_cast<std::size_t>(std::max(0, v)), RoadUnitType::VerticalCurve);
  // The straights were inserted first, so shuffling from index start leaves the opening units
  // straight and mixes only those behind them.
  ShuffleFrom(units, start);
  return units;
}

framework::Task<void> NormalMatchLoadSystem::LoadRoadAsync(std::shared_ptr<const RoadSetting> setting) {
  // The style comes first because the piece names are picked by it, and the boosters come last
  // because they are placed on the finished units.
  ChooseRoadStyle();
  co_await GenerateRoadAsync(setting);
  co_await SpawnPlaneBoostersAsync(setting);
}

// Turns the ramp's place among the cars into an index in the opponents' column, counted from the
// player. With 10 opponents and place 3 the index is 7: opponents 0 to 6 are on the player's side
// of the ramp and opponent 7 is the first beyond it. The ramp's position, its pacer and the extra
// gap in StartAiCars all depend on this same index.
int NormalMatchLoadSystem::RampBoosterIndex(const AiSetting& aiSetting, const RoadSetting& roadSetting) {
  const int k = aiSetting.AICount() - roadSetting.RampBoosterSpawnPlaceInCars();
  if (k < 0) {
    throw GameException(fmt::format("加速斜坡所在名次异常,比AI个数还少,ramp booster place: {0},ai count: {1}",
                                    roadSetting.RampBoosterSpawnPlaceInCars(), aiSetting.AICount()));
  }
  return k;
}

// Lines the opponents up ahead of the player, nearest first, and picks a car level for each. The
// road must already be built, since positions are measured along allRoadList. The order of
// aiCarList matters later: the ramp index, the start distances and the placing all read it as the
// column from the player outwards.
framework::Task<void> NormalMatchLoadSystem::SpawnAiCarsAsync(CarEntity* player, std::shared_ptr<const AiSetting> aiSetting) {
  if (!player || !aiSetting) throw GameException("NormalMatchLoadSystem needs the player's car and an opponent setting");
  const engine::LifetimeToken stillAlive = lifetime.Token();
  float distance = aiSetting->AILeadingDistanceAtStart();
  const int count = aiSetting->AICount();
  // The share of weak opponents is rounded to a whole number: 0.6 of 7 opponents is 4.2, so 4 are
  // weak and 3 strong. The weak ones take the first slots, nearest the player.
  const int weak = engine::Mathf::RoundToInt(aiSetting->LowAiLevelSpawnProbability() * static_cast<float>(count));

  const int key = GameDataSystem::Get() ? GameDataSystem::Get()->MaxUnlockCarLevel() : 1;
  const VehicleRow* row = VehicleTable::Find(key);
  if (!row) throw GameException(fmt::format("{0} no id: {1}", "VehicleTable", key));
  // The ranges are read by index below, so a row without exactly two ascending values is refused
  // before any car is shown.
  if (row->LowAiLevelRange.size() != 2)
    throw GameException(fmt::format("{0} 中 id{1} LowAiLevelRange 的数据数量不是2", "VehicleTable", key));
  if (row->HighAiLevelRange.size() != 2)
    throw GameException(fmt::format("{0} 中 id {1} HighAiLevelRange 的数据数量不是2", "VehicleTable", key));
  if (row->LowAiLevelRange[0] > row->LowAiLevelRange[1])
    throw GameException(fmt::format("{0} 中 id {1} LowAiLevelRange 第一个数据比第二个数据大", "VehicleTable", key));
  if (row->HighAiLevelRange[0] > row->HighAiLevelRange[1])
    throw GameException(fmt::format("{0} 中 id {1} HighAiLevelRange 第一个数据比第二个数据大", "VehicleTable", key));
  std::vector<int> weakLevels, strongLevels;
  // The player's own level is left out of both groups, so no opponent drives the same level as the
  // player.
  PickAiLevels(weakLevels, row->LowAiLevelRange[0], row->LowAiLevelRange[1], weak, key);
  PickAiLevels(strongLevels, row->HighAiLevelRange[0], row->HighAiLevelRange[1], count - weak, key);
  if (weakLevels.empty() && strongLevels.empty())
    throw GameException(fmt::format("{0} 中 id {1} has no opponent level besides the player's", "VehicleTable", key));
  if (static_cast<int>(weakLevels.size()) < weak || static_cast<int>(strongLevels.size()) < count - weak)
    engine::Log::Warning("{0} id {1}: the level ranges give {2} weak and {3} strong levels for {4} and {5} opponents; "
                         "opponents share levels",
                         "VehicleTable", key, weakLevels.size(), strongLevels.size(), weak, count - weak);

  for (int i = 0; i < count; ++i) {
    const Shown<CarEntity> shown = co_await ShowForMatch<CarEntity>("AiCarLogic", CarGroup, stillAlive);
    if (!shown.systemAlive) co_return;
    CarEntity* car = shown.logic;
    // A car that fails to show is skipped before the distance grows, so the next one takes its
    // spot and the column has no hole. The list then ends up shorter than the opponent count.
    if (!car) continue;
    car->GameObject()->SetName(fmt::format("AI {0}", i));
    car->CachedTransform().SetPosition(RoadPathUtility::GetPositionAheadOfCar(*player, allRoadList, distance));
    car->CachedTransform().SetRotation(engine::IdentityRotation);
    car->Add<CarMovementProperty>();
    car->Add<RoadDetector>(fmt::format("AI {0} road detector", i));
    car->Add<CarNameAndRegion>();
    car->Add<CarNameBillboardLoader>();
    car->Add<CarWheelControl>();
    // A narrow level range gives fewer levels than opponents: they share levels then, rather than
    // the field failing to load. One group's levels stand in for the other's when it has none.
    const std::vector<int>& group = (i < weak && !weakLevels.empty()) || strongLevels.empty() ? weakLevels : strongLevels;
    // The index counts within the chosen group and wraps around: four weak opponents with levels 1
    // and 2 get 1, 2, 1, 2. When strong levels stand in for missing weak ones, i - weak is
    // negative and is clamped to 0, so those opponents take the first strong level.
    const int index = &group == &weakLevels ? i : i - weak;
    const int level = group[static_cast<std::size_t>(std::max(0, index)) % group.size()];
    car->Add<CarModelLoader>(car->ModelRoot(), level);
    distance += aiSetting->EachAiDistanceAtStartPoint();
    aiCarList.push_back(car);
  }
}

framework::Task<void> NormalMatchLoadSystem::SpawnPlaneBoostersAsync(std::shared_ptr<const RoadSetting> setting) {
  if (!setting) co_return;
  const engine::LifetimeToken stillAlive = lifetime.Token();
  // Copied to a vector because the plan names units by index. The finish line and the lead-in
  // piece are not in roadUnitList, so no plane booster is put on them.
  const std::vector<RoadEntity*> units(roadUnitList.begin(), roadUnitList.end());
  for (const BoosterDrop& drop : PlanPlaneBoosters(*setting, static_cast<int>(units.size()))) {
    co_await SpawnPlaneBoostersOnRoadAsync(drop.count, units[static_cast<std::size_t>(drop.unitIndex)]);
    // The inner coroutine returns normally after a shutdown too, so this loop has to ask for
    // itself before it goes on to the next unit.
    if (!stillAlive.Alive()) co_return;
  }
}

framework::Task<void> NormalMatchLoadSystem::SpawnPlaneBoostersOnRoadAsync(int count, RoadEntity* road) {
  const engine::LifetimeToken stillAlive = lifetime.Token();
  for (int i = 0; i < count && road; ++i) {
    const Shown<BoosterEntity> shown = co_await ShowForMatch<BoosterEntity>("PlaneBooster", RoadGroup, stillAlive);
    if (!shown.systemAlive) co_return;
    BoosterEntity* booster = shown.logic;
    if (!booster) continue;
    engine::Vector3 position;
    engine::Quaternion rotation;
    road->GetRandomPositionInRoad(position, rotation, 0);
    booster->CachedTransform().SetPosition(position);
    booster->CachedTransform().SetRotation(rotation);
    boosterList.push_back(booster);
  }
}

// Places the ramp between two opponents of the column. It needs the opponents to have been shown
// already, because the one just before the ramp paces it.
framework::Task<void> NormalMatchLoadSystem::SpawnRampBoosterAsync(std::shared_ptr<const AiSetting> aiSetting,
                                                                   std::shared_ptr<const RoadSetting> roadSetting) {
  if (aiCarList.empty()) throw GameException("生成加速斜板之前,必须先生成AI");
  if (!aiSetting || !roadSetting || !roadSetting->RampBoosterSpawnAllowed()) co_return;
  const int k = RampBoosterIndex(*aiSetting, *roadSetting);
  // This is the distance at which StartAiCars would put opponent k without its extra gap. With a
  // lead of 20, a spacing of 30 and k = 2 the ramp stands at 110.
  const engine::Vector3 position = RoadPathUtility::GetPositionAtDistance(
      allRoadList, aiSetting->AILeadingDistanceAtStart() + aiSetting->EachAiDistanceInMatch() * static_cast<float>(k + 1));
  const engine::LifetimeToken stillAlive = lifetime.Token();
  const Shown<BoosterEntity> shown = co_await ShowForMatch<BoosterEntity>("RampBooster", RoadGroup, stillAlive);
  BoosterEntity* booster = shown.logic;
  // A null booster covers both a shutdown during the wait and a template of the wrong kind, so one
  // test is enough before the members are used again.
  if (!booster) co_return;
  booster->CachedTransform().SetPosition(position);
  booster->Add<RoadDetector>("ramp booster road detector");
  if (k > 0) {
    // Opponents that failed to show leave the list short: the last one paces the ramp then.
    CarEntity* pacer = aiCarList[std::min(static_cast<std::size_t>(k - 1), aiCarList.size() - 1)];
    booster->Add<RampBoosterStartWaiting>(pacer, roadSetting->RampBoosterDistanceToPreviousCar());
  } else {
    // With index 0 no opponent stands between the player and the ramp, so there is nobody to wait
    // for and it gets its movement at once.
    booster->Add<RampBoosterMovement>(nullptr);
  }
  boosterList.push_back(booster);
}

// Gives the waiting opponents their driving parts and a distance that grows along the column. With
// a lead of 20, a spacing of 30, an extra ramp gap of 15 and k = 2, the distances are 50, 80, 125
// and 155, which leaves the ramp at 110 between the second and third opponents.
void NormalMatchLoadSystem::StartAiCars(const std::shared_ptr<const AiSetting>& aiSetting, const RoadSetting& roadSetting) {
  if (!aiSetting) return;
  float distance = aiSetting->AILeadingDistanceAtStart();
  for (std::size_t i = 0; i < aiCarList.size(); ++i) {
    CarEntity* car = aiCarList[i];
    car->Add<CarLogicMove>();
    car->Add<CarViewMove>();
    car->Add<CarAiControl>(aiSetting);
    car->Add<CarFinishLineDetector>();
    float step = aiSetting->EachAiDistanceInMatch();
    if (roadSetting.RampBoosterSpawnAllowed()) {
      const int k = RampBoosterIndex(*aiSetting, roadSetting);
      // The opponent beyond the ramp keeps an extra gap, so the ramp lies between two of them.
      if (static_cast<int>(i) == k) step += roadSetting.RampBoosterDistanceToNextCar();
    }
    distance += step;
    car->Add<CarAiStartBoosting>(distance);
  }
}

// Shortens the track ahead of the player: the piece the player is on and a set number after it
// stay, the rest up to the finish line goes, and the finish line is moved up. With the player on
// road 3 and 10 pieces to keep, roads 4 to 13 stay and the finish line follows road 13. The last
// list element must be the finish line, as GenerateRoadAsync leaves it.
void NormalMatchLoadSystem::TrimRoadAheadOfPlayer() {
  CarEntity* player = LocalPlayerCarSystem::LocalPlayerCar();
  if (!player) throw GameException("local player is null");
  auto* detector = player->Get<RoadDetector>(EntityComponentID::RoadDetector);
  if (!detector) return;
  const RoadEntity* current = RoadPathUtility::RoadOf(*detector);
  if (!current) throw GameException("local player can not detect road");
  auto node = std::find(allRoadList.begin(), allRoadList.end(), current);
  if (node == allRoadList.end())
    throw GameException("can not find local player road in road list: " + current->GameObject()->Name());
  const auto last = std::prev(allRoadList.end());
  const auto& setting = SettingRegistry::GameSetting();
  const int keep = setting ? setting->FirstRaceDeleteAheadOfPlayerRoadCountWhenPlayerIsSpecificPlace() : 10;
  for (int step = 0; step < keep; ++step) {
    // When the finish line is reached within the kept count, the track is short enough already and
    // nothing is changed.
    if (node == last || std::next(node) == allRoadList.end()) return;
    ++node;
  }
  if (node == last) return;
  // Every piece between the kept ones and the finish line goes.
  for (auto it = std::next(node); it != last;) {
    RoadEntity* piece = *it;
    // The piece must leave both lists before it is hidden, or shutdown and booster planning would
    // still see it. Erasing from a linked list leaves node and last valid.
    roadUnitList.remove(piece);
    it = allRoadList.erase(it);
    if (piece->Entity()) EntityUtility::HideEntity(piece->Entity());
  }
  // Boosters on the pieces that went, or on the finish line, go too.
  for (std::size_t i = boosterList.size(); i-- > 0;) {
    BoosterEntity* booster = boosterList[i];
    auto* probe = booster->Get<RoadDetector>(EntityComponentID::RoadDetector);
    // Plane boosters were spawned without a detector, so one is added here. Detect is then called
    // directly, so that the answer reflects the road after the pieces were removed.
    if (!probe) probe = booster->Add<RoadDetector>("test is need to delete: " + booster->GameObject()->Name());
    if (probe) probe->Detect();
    const RoadEntity* under = probe ? RoadPathUtility::RoadOf(*probe) : nullptr;
    if (!under || under == allRoadList.back()) {
      if (booster->Entity()) EntityUtility::HideEntity(booster->Entity());
      boosterList.erase(boosterList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Closes the gap by joining the finish line to the last kept piece.
  RoadPathUtility::AttachAfter(**node, *allRoadList.back());
}

namespace {
// A piece reused from the group's pool still stands where the last track left it; starting every
// piece from the origin makes its place depend on this track alone, so a seed replays it exactly.
RoadEntity* Fresh(RoadEntity* piece) {
  if (piece) {
    piece->CachedTransform().SetPosition(engine::Vectors::Zero);
    piece->CachedTransform().SetRotation(engine::IdentityRotation);
  }
  return piece;
}
}  // namespace

// Shows the planned units one after another and chains each new piece to the one before it. The
// finish line is then added at the back and a straight lead-in at the front. A unit that cannot be
// shown is left out and the chain closes over it.
framework::Task<void> NormalMatchLoadSystem::GenerateRoadAsync(std::shared_ptr<const RoadSetting> setting) {
  if (!setting) throw GameException("NormalMatchLoadSystem needs a road setting");
  // Taken before the first wait, while the system is certain to exist; the copy stays usable
  // afterwards.
  const engine::LifetimeToken stillAlive = lifetime.Token();
  const std::vector<RoadUnitType> units = PlanRoadUnits(*setting);
  int counter = 0;
  float accumulated = 0;
  for (RoadUnitType unit : units) {
    std::string templatePath;
    if (unit == RoadUnitType::Straight) {
      templatePath = NameSet().GetRandomStraightRoadName(roadStyleIndex);
    } else {
      const bool horizontal = unit == RoadUnitType::HorizontalCurve;
      const float limit = horizontal ? setting->AllowedMaxHorizontalCurveRoadAngle()
                                     : setting->AllowedMaxVerticalCurveRoadAngle();
      float lower = 0, upper = 0, angle = 0;
      CurveAngleRange(accumulated, limit, lower, upper);
      templatePath = horizontal ? NameSet().GetHorizontalCurveRoadName(roadStyleIndex, lower, upper, angle)
                                : NameSet().GetVerticalCurveRoadName(roadStyleIndex, lower, upper, angle);
      // The angle of the chosen piece comes back through the last argument, and both kinds of
      // curve add to the same sum, which narrows the range for the next one.
      accumulated += angle;
    }
    const Shown<RoadEntity> shown = co_await ShowForMatch<RoadEntity>(RoadAsset(templatePath), RoadGroup, stillAlive);
    if (!shown.systemAlive) co_return;
    RoadEntity* piece = Fresh(shown.logic);
    if (!piece) continue;
    if (!allRoadList.empty()) RoadPathUtility::AttachAfter(*allRoadList.back(), *piece);
    piece->GameObject()->SetName(fmt::format("road {0}", counter++));
    allRoadList.push_back(piece);
    // Units go into both lists: allRoadList is the whole chain used for distances, roadUnitList
    // just the planned part where plane boosters may lie.
    roadUnitList.push_back(piece);
  }

  // Without its finish line a race could never end, and without the lead-in the start would hang
  // over nothing: a piece of either kind that does not show fails the load.
  const std::string finishPath = RoadAsset(NameSet().GetRandomFinishLineRoadName(roadStyleIndex));
  const Shown<RoadEntity> finish = co_await ShowForMatch<RoadEntity>(finishPath, RoadGroup, stillAlive);
  if (!finish.systemAlive) co_return;
  RoadEntity* finishPiece = Fresh(finish.logic);
  if (!finishPiece) throw GameException("the finish line " + finishPath + " could not be shown");
  if (!allRoadList.empty()) RoadPathUtility::AttachAfter(*allRoadList.back(), *finishPiece);
  finishPiece->GameObject()->SetName(fmt::format("road {0}_finish line", counter++));
  allRoadList.push_back(finishPiece);

  const std::string leadInPath = RoadAsset(NameSet().GetRandomStraightRoadName(roadStyleIndex));
  const Shown<RoadEntity> leadIn = co_await ShowForMatch<RoadEntity>(leadInPath, RoadGroup, stillAlive);
  if (!leadIn.systemAlive) co_return;
  RoadEntity* leadInPiece = Fresh(leadIn.logic);
  if (!leadInPiece) throw GameException("the lead-in piece " + leadInPath + " could not be shown");
  // The finish line is already in the list, so front is valid even if none of the units could be
  // shown. The lead-in is fitted before the first piece, which leaves the rest of the chain where
  // it stands.
  RoadPathUtility::AttachBefore(*allRoadList.front(), *leadInPiece);
  leadInPiece->GameObject()->SetName("road -1");
  allRoadList.push_front(leadInPiece);
}

// Gives back everything the match has shown and leaves the lists empty. The lifetime ends before
// the lists are cleared, so a load that resumes later hides its own entity and adds nothing to
// them.
void NormalMatchLoadSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  engine::RenderSettings::ClearFogAndSky();  // the road's sky and fog go with its race
  lifetime.End();
  for (RoadEntity* piece : allRoadList)
    if (piece->Entity()) EntityUtility::HideEntity(piece->Entity());
  allRoadList.clear();
  roadUnitList.clear();
  for (CarEntity* car : aiCarList)
    if (car->Entity()) EntityUtility::HideEntity(car->Entity());
  aiCarList.clear();
  for (BoosterEntity* booster : boosterList)
    if (booster->Entity()) EntityUtility::HideEntity(booster->Entity());
  boosterList.clear();
  // Coins a break threw out share the road's group and may still be flying: they end with it.
  if (framework::Framework::Exists())
    if (framework::EntityGroup* group = framework::Framework::Get().Entities().GetEntityGroup(RoadGroup))
      for (framework::Entity* entity : group->GetAllEntities()) EntityUtility::HideEntity(entity);
}

}  // namespace game

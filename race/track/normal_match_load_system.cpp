#include "race/track/normal_match_load_system.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "core/entities/entity_utility.h"
#include "core/game_exception.h"
#include "core/settings/game_setting.h"
#include "core/settings/road_entity_name_set.h"
#include "core/settings/road_setting.h"
#include "core/settings/setting_registry.h"
#include "core/utility/shuffle_from.h"
#include "data/game_data_system.h"
#include "engine/core/random.h"
#include "framework/entity/entity.h"
#include "race/track/road_entity.h"
#include "race/track/road_path_utility.h"

namespace game {
namespace {

constexpr const char* kRoadGroup = "Road";

std::string RoadAsset(const std::string& templatePath) { return "Road/" + templatePath; }

RoadEntityNameSet& NameSet() {
  const auto& names = SettingRegistry::RoadEntityNameSet();
  if (!names) throw GameException("RoadEntityNameSet is not loaded");
  return *names;
}

}  // namespace

NormalMatchLoadSystem::NormalMatchLoadSystem() = default;

NormalMatchLoadSystem::~NormalMatchLoadSystem() { *alive = false; }

void NormalMatchLoadSystem::CurveAngleRange(float accumulated, float limit, float& lower, float& upper) {
  lower = accumulated >= 0 ? -limit : std::min(0.0f, -limit - accumulated);
  upper = accumulated <= 0 ? limit : std::max(0.0f, limit - accumulated);
}

void NormalMatchLoadSystem::PickAiLevels(std::vector<int>& levels, int lowest, int highest, int count, int excluded) {
  levels.clear();
  for (int level = lowest; level <= highest; ++level)
    if (level != excluded) levels.push_back(level);
  ShuffleFrom(levels, 0);
  if (static_cast<int>(levels.size()) > count) levels.resize(static_cast<std::size_t>(std::max(0, count)));
  std::sort(levels.begin(), levels.end());
}

std::vector<NormalMatchLoadSystem::BoosterDrop> NormalMatchLoadSystem::PlanPlaneBoosters(const RoadSetting& setting,
                                                                                          int unitCount) {
  std::vector<BoosterDrop> drops;
  const int total = engine::Random::Global().Range(setting.PlaneBoosterSpawnMinCount(), setting.PlaneBoosterSpawnMaxCount());
  const int start = setting.PlaneBoosterSpawnStartRoadUnitIndex();
  const int end = setting.PlaneBoosterSpawnEndRoadUnitIndex();
  const int span = end - start;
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
    if (total - placed > 0) drops.push_back({i, total - placed});
    break;
  }
  return drops;
}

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
  // Range's upper end is exclusive, so +1 takes the maximum in.
  const int h = hMax <= 0 ? 0 : random.Range(setting.HorizontalCurveRoadUnitMinCount(), hMax + 1);
  const int v = vMax <= 0 ? 0 : random.Range(setting.VerticalCurveRoadUnitMinCount(), vMax + 1);
  const int straights = std::max(start, total - h - v);
  std::vector<RoadUnitType> units;
  units.reserve(static_cast<std::size_t>(std::max(0, straights) + std::max(0, h) + std::max(0, v)));
  units.insert(units.end(), static_cast<std::size_t>(std::max(0, straights)), RoadUnitType::Straight);
  units.insert(units.end(), static_cast<std::size_t>(std::max(0, h)), RoadUnitType::HorizontalCurve);
  units.insert(units.end(), static_cast<std::size_t>(std::max(0, v)), RoadUnitType::VerticalCurve);
  ShuffleFrom(units, start);
  return units;
}

framework::Task<void> NormalMatchLoadSystem::LoadRoadAsync(std::shared_ptr<const RoadSetting> setting) {
  ChooseRoadStyle();
  co_await GenerateRoadAsync(setting);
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

void NormalMatchLoadSystem::Discard(framework::Entity* entity) {
  if (entity) EntityUtility::HideEntity(entity);
}

framework::Task<void> NormalMatchLoadSystem::GenerateRoadAsync(std::shared_ptr<const RoadSetting> setting) {
  if (!setting) throw GameException("NormalMatchLoadSystem needs a road setting");
  const std::shared_ptr<bool> stillAlive = alive;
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
      accumulated += angle;
    }
    framework::Entity* entity = co_await EntityUtility::ShowEntityAsync(RoadAsset(templatePath), kRoadGroup);
    if (!*stillAlive) {
      Discard(entity);
      co_return;
    }
    auto* piece = Fresh(entity ? dynamic_cast<RoadEntity*>(entity->Logic()) : nullptr);
    if (!piece) {
      Discard(entity);
      continue;
    }
    if (!allRoadList.empty()) RoadPathUtility::AttachAfter(*allRoadList.back(), *piece);
    entity->GameObject()->SetName(fmt::format("road {0}", counter++));
    allRoadList.push_back(piece);
    roadUnitList.push_back(piece);
  }

  framework::Entity* finish =
      co_await EntityUtility::ShowEntityAsync(RoadAsset(NameSet().GetRandomFinishLineRoadName(roadStyleIndex)), kRoadGroup);
  if (!*stillAlive) {
    Discard(finish);
    co_return;
  }
  if (auto* piece = Fresh(finish ? dynamic_cast<RoadEntity*>(finish->Logic()) : nullptr)) {
    if (!allRoadList.empty()) RoadPathUtility::AttachAfter(*allRoadList.back(), *piece);
    finish->GameObject()->SetName(fmt::format("road {0}_finish line", counter++));
    allRoadList.push_back(piece);
  } else {
    Discard(finish);
  }

  framework::Entity* leadIn =
      co_await EntityUtility::ShowEntityAsync(RoadAsset(NameSet().GetRandomStraightRoadName(roadStyleIndex)), kRoadGroup);
  if (!*stillAlive) {
    Discard(leadIn);
    co_return;
  }
  if (auto* piece = Fresh(leadIn ? dynamic_cast<RoadEntity*>(leadIn->Logic()) : nullptr)) {
    if (!allRoadList.empty()) RoadPathUtility::AttachBefore(*allRoadList.front(), *piece);
    leadIn->GameObject()->SetName("road -1");
    allRoadList.push_front(piece);
  } else {
    Discard(leadIn);
  }
}

void NormalMatchLoadSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  *alive = false;
  for (RoadEntity* piece : allRoadList)
    if (piece->Entity()) EntityUtility::HideEntity(piece->Entity());
  allRoadList.clear();
  roadUnitList.clear();
}

}  // namespace game

#pragma once
// The builder of a match: chooses the road style from the player's race level, decides how many
// straights, bends and crests the track gets, shuffles them behind a straight start, picks for
// each curve a template that keeps the accumulated bend within the limit and joins every piece
// to the one before; then spreads the opponents in a column ahead of the player and puts the
// boosters on the road. It owns the pieces, the opponents and the boosters and hides them all
// when it shuts down.
#include <memory>
#include <vector>

#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "engine/core/lifetime.h"
#include "framework/task/task.h"
#include "race/track/road_list.h"
#include "race/track/road_unit_type.h"

namespace framework {
class Entity;
}

namespace game {

class AiSetting;
class BoosterEntity;
class CarEntity;
class RoadEntity;
class RoadSetting;

class NormalMatchLoadSystem : public GameSystemBase {
 public:
  NormalMatchLoadSystem();
  ~NormalMatchLoadSystem() override;

  static NormalMatchLoadSystem* Get() { return GetSystemAs<NormalMatchLoadSystem>(SystemId::NormalMatchLoadSystem); }
  int Id() const override { return SystemId::NormalMatchLoadSystem; }
  void OnShutdown() override;

  /** Chooses the style, generates the road, then places the plane boosters. */
  framework::Task<void> LoadRoadAsync(std::shared_ptr<const RoadSetting> setting);
  /** Shows and joins every piece of a new track. */
  framework::Task<void> GenerateRoadAsync(std::shared_ptr<const RoadSetting> setting);

  /** The opponents, the player's nearest first and the leader last. */
  framework::Task<void> SpawnAiCarsAsync(CarEntity* player, std::shared_ptr<const AiSetting> aiSetting);
  /** Puts the plane boosters of the setting on their units. */
  framework::Task<void> SpawnPlaneBoostersAsync(std::shared_ptr<const RoadSetting> setting);
  framework::Task<void> SpawnPlaneBoostersOnRoadAsync(int count, RoadEntity* road);
  /** Puts the ramp between the opponents the setting names; needs the opponents. */
  framework::Task<void> SpawnRampBoosterAsync(std::shared_ptr<const AiSetting> aiSetting,
                                              std::shared_ptr<const RoadSetting> roadSetting);
  /** Gives every opponent its driving and its start rush to its place in the field. */
  void StartAiCars(const std::shared_ptr<const AiSetting>& aiSetting, const RoadSetting& roadSetting);
  /** The first race's shortening: keeps a few pieces ahead of the player and moves the finish
   *  line up behind them. */
  void TrimRoadAheadOfPlayer();

  /** Every piece in driving order: the lead-in straight, the units, the finish line. */
  const RoadList& AllRoadList() const { return allRoadList; }
  /** Only the generated units. */
  const RoadList& RoadUnitList() const { return roadUnitList; }
  int RoadStyleIndex() const { return roadStyleIndex; }
  const std::vector<CarEntity*>& AiCarList() const { return aiCarList; }
  const std::vector<BoosterEntity*>& BoosterList() const { return boosterList; }

  /** The style index of a race level: (level - 1) / levels per style, 0 when that is 0. */
  static int StyleIndexForLevel(int raceLevel, int levelsPerStyle);
  /** The ramp booster's place among the opponents: aiCount - rampBoosterSpawnPlaceInCars; the
   *  game's error when the setting puts it further back than there are opponents. */
  static int RampBoosterIndex(const AiSetting& aiSetting, const RoadSetting& roadSetting);
  /** The units of a new track, drawn from the seeded random source: the straight start, then
   *  the bends and crests shuffled among the remaining straights. A setting whose counts cannot
   *  fit is the game's error. */
  static std::vector<RoadUnitType> PlanRoadUnits(const RoadSetting& setting);
  /** The angles the next curve may bend by so that the accumulated bend stays within
   *  [-limit, limit] (or, past it, does not grow). */
  static void CurveAngleRange(float accumulated, float limit, float& lower, float& upper);

  /** Fills levels with up to count distinct levels from [lowest, highest] without excluded, drawn
   *  at random and sorted ascending; fewer when the range is narrow. */
  static void PickAiLevels(std::vector<int>& levels, int lowest, int highest, int count, int excluded);
  /** One unit that gets plane boosters, by its index among the generated units. */
  struct BoosterDrop {
    int unitIndex = 0;
    int count = 0;
    bool operator==(const BoosterDrop&) const = default;
  };
  /** Spreads a random number of plane boosters evenly over the setting's range of units; the
   *  remainder lands on the range's last unit (or the track's, when the track is shorter). */
  static std::vector<BoosterDrop> PlanPlaneBoosters(const RoadSetting& setting, int unitCount);

 private:
  void ChooseRoadStyle();

  RoadList allRoadList;
  RoadList roadUnitList;
  std::vector<CarEntity*> aiCarList;
  std::vector<BoosterEntity*> boosterList;
  int roadStyleIndex = 0;
  // Loads that resume after a shutdown find this false and stop touching the system.
  engine::Lifetime lifetime;
};

}  // namespace game

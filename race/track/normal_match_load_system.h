#pragma once
// The track builder of a match: chooses the road style from the player's race level, decides how
// many straights, bends and crests the track gets, shuffles them behind a straight start, picks
// for each curve a template that keeps the accumulated bend within the limit and joins every
// piece to the one before. It owns the pieces and hides them when it shuts down.
#include <memory>
#include <vector>

#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "framework/task/task.h"
#include "race/track/road_list.h"
#include "race/track/road_unit_type.h"

namespace framework {
class Entity;
}

namespace game {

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

  /** Every piece in driving order: the lead-in straight, the units, the finish line. */
  const RoadList& AllRoadList() const { return allRoadList; }
  /** Only the generated units. */
  const RoadList& RoadUnitList() const { return roadUnitList; }
  int RoadStyleIndex() const { return roadStyleIndex; }

  /** The style index of a race level: (level - 1) / levels per style, 0 when that is 0. */
  static int StyleIndexForLevel(int raceLevel, int levelsPerStyle);
  /** The units of a new track, drawn from the seeded random source: the straight start, then
   *  the bends and crests shuffled among the remaining straights. A setting whose counts cannot
   *  fit is the game's error. */
  static std::vector<RoadUnitType> PlanRoadUnits(const RoadSetting& setting);
  /** The angles the next curve may bend by so that the accumulated bend stays within
   *  [-limit, limit] (or, past it, does not grow). */
  static void CurveAngleRange(float accumulated, float limit, float& lower, float& upper);

 private:
  // Hides an entity that arrived after the system shut down, or that is not a road piece.
  static void Discard(framework::Entity* entity);
  void ChooseRoadStyle();

  RoadList allRoadList;
  RoadList roadUnitList;
  int roadStyleIndex = 0;
  // Loads that resume after a shutdown find this false and stop touching the system.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace game

#pragma once
// The player's place in the running race and how far the player and the leader have come. The
// opponents start in a column, the slowest nearest, so passing the one directly ahead is the only
// way to gain a place: at most one place a frame, and a place once gained is kept. An opponent
// that has finished cannot be passed, and the player's place is settled at the finish.
#include <vector>

#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "race/hud/race_standings.h"
#include "race/track/road_list.h"

namespace game {

class CarEntity;

class MatchPlaceSystem final : public GameSystemBase, public RaceStandings {
 public:
  static MatchPlaceSystem* Get() { return GetSystemAs<MatchPlaceSystem>(SystemId::MatchPlaceSystem); }

  int Id() const override { return SystemId::MatchPlaceSystem; }
  /** Takes the match's road, the player's car and the opponents; the game's error when one is
   *  missing. Announces the starting place (last). */
  void OnInit() override;
  void OnUpdate(float elapseSeconds) override;

  int Place() const override { return place; }
  int CarCount() const override { return static_cast<int>(aiCarList.size()) + 1; }
  float LocalPlayerProgress() const override { return localPlayerProgress; }
  float FirstPlaceProgress() const override { return firstPlaceProgress; }
  std::vector<Opponent> Opponents() const override;
  float TotalRoadLength() const { return totalRoadLength; }

 private:
  float KnownDistance(const CarEntity& car, float& known) const;
  RoadList roadList;
  float totalRoadLength = 0;
  std::vector<CarEntity*> aiCarList;
  /** Where each car was last seen along the road, kept while it is over no piece. */
  std::vector<float> knownAiDistances;
  float knownPlayerDistance = 0;
  CarEntity* localPlayerCar = nullptr;
  int place = 1;
  float localPlayerProgress = 0;
  float firstPlaceProgress = 0;
};

}  // namespace game

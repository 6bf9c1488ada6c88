#include "race/track/match_place_system.h"

#include "core/events/game_events.h"
#include "core/game_exception.h"
#include "race/components/entity_component_id.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"
#include "race/events/local_player_place_changed_event_args.h"
#include "race/hud/car_name_and_region.h"
#include "race/systems/local_player_car_system.h"
#include "race/track/normal_match_load_system.h"
#include "race/track/road_path_utility.h"

namespace game {

void MatchPlaceSystem::OnInit() {
  NormalMatchLoadSystem* match = NormalMatchLoadSystem::Get();
  if (!match) throw GameException("MatchPlaceSystem 无法获取到当前的比赛赛道");
  CarEntity* player = LocalPlayerCarSystem::LocalPlayerCar();
  if (!player) throw GameException("MatchPlaceSystem 无法获取到玩家的车辆");
  roadList = match->AllRoadList();
  totalRoadLength = RoadPathUtility::GetTotalLength(roadList);
  aiCarList = match->AiCarList();
  knownAiDistances.assign(aiCarList.size(), 0.0f);
  knownPlayerDistance = 0;
  localPlayerCar = player;
  place = static_cast<int>(aiCarList.size()) + 1;
  GameEvents::Fire(this, LocalPlayerPlaceChangedEventArgs::Create(place));
}

void MatchPlaceSystem::OnUpdate(float) {
  // The place is settled at the finish line; braking beyond it (even off the road's end) changes
  // nothing.
  if (!localPlayerCar || localPlayerCar->ContainComponent(EntityComponentID::CarRaceCompleteFlag)) return;
  const float distance = KnownDistance(*localPlayerCar, knownPlayerDistance);
  const int opponents = static_cast<int>(aiCarList.size());
  if (place > 1) {
    // The opponent directly ahead: the column starts with the slowest nearest the player.
    const std::size_t index = static_cast<std::size_t>(opponents - place + 1);
    CarEntity* ahead = aiCarList[index];
    if (!ahead->ContainComponent(EntityComponentID::CarRaceCompleteFlag) &&
        distance >= KnownDistance(*ahead, knownAiDistances[index])) {
      --place;
      GameEvents::Fire(this, LocalPlayerPlaceChangedEventArgs::Create(place));
    }
  }
  // A track without length (a broken setting) shows no progress rather than a division by zero.
  const float total = totalRoadLength > 0 ? totalRoadLength : 1.0f;
  localPlayerProgress = distance / total;
  if (place == 1 || aiCarList.empty()) {
    firstPlaceProgress = localPlayerProgress;
  } else {
    CarEntity* leader = aiCarList.back();
    firstPlaceProgress = leader->ContainComponent(EntityComponentID::CarRaceCompleteFlag)
                             ? 1.0f
                             : KnownDistance(*leader, knownAiDistances.back()) / total;
  }
}

float MatchPlaceSystem::KnownDistance(const CarEntity& car, float& known) const {
  // A car over no piece (an opponent on a piece the first race took away, a car thrown off the
  // road) keeps where it was last seen, instead of failing the placing every frame.
  const auto* detector = car.Get<RoadDetector>(EntityComponentID::RoadDetector);
  if (detector && detector->CurrentRoad())
    known = RoadPathUtility::GetDistanceFromStart(roadList, detector->CurrentRoad(), detector->RoadCenterPoint());
  return known;
}

std::vector<RaceStandings::Opponent> MatchPlaceSystem::Opponents() const {
  std::vector<Opponent> opponents(aiCarList.size());
  for (std::size_t i = 0; i < aiCarList.size(); ++i) {
    if (const CarNameAndRegion* tag = CarNameAndRegion::Of(aiCarList[i])) {
      opponents[i].name = tag->DisplayName();
      opponents[i].regionCode = tag->RegionCode();
    }
  }
  return opponents;
}

}  // namespace game

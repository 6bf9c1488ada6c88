#pragma once
// The steps of loading a match that every race phase takes, each phase in its own order: the
// race systems with the track, the player's car and the race camera loading side by side, the
// player's car and its components, the opponents and the ramp, the systems of a running race,
// and the start of every car.
#include <memory>

#include "framework/task/task.h"
#include "race/procedures/concurrent_load.h"

namespace game {

class AiSetting;
class CarEntity;
class RaceCameraEntity;
class RoadSetting;

class MatchLoader {
 public:
  /** The first race uses its own, gentler road and opponent settings. */
  explicit MatchLoader(bool firstRace);

  /** Adds the track builder, the player's car system and the camera system and starts their loads. */
  void StartLoads();
  framework::Task<void> AwaitRoad();
  /** Awaits the player's car, puts it at the start and gives it its body, road detector, effects
   *  and wheels; the game's error when no car came. */
  framework::Task<CarEntity*> AwaitPlayerCar();
  /** Awaits the race camera and gives it its road detector, its shake and its effects; nothing
   *  when the camera could not be shown. */
  framework::Task<RaceCameraEntity*> AwaitRaceCamera();
  /** Waits until the player's car model has loaded. */
  framework::Task<void> AwaitCarModel();
  /** The field, and the leader's first-place badge. */
  framework::Task<void> SpawnOpponents();
  /** The camera's opening move onto the player's car. */
  void StartCameraOpening();
  framework::Task<void> SpawnRampBooster();
  /** The systems of a running race: collisions, placing and the race reward. */
  void AddRaceSystems();
  /** Lets the player's car drive: movement, the start drift, steering, boosters, collisions and
   *  the finish line. */
  void StartPlayerCar();
  void StartAiCars();
  /** Stops the loads still running (the phase is left). */
  void Cancel();

  CarEntity* PlayerCar() const { return playerCar; }
  const std::shared_ptr<const RoadSetting>& Road() const { return road; }
  const std::shared_ptr<const AiSetting>& Ai() const { return ai; }

 private:
  bool firstRace;
  std::shared_ptr<const RoadSetting> road;
  std::shared_ptr<const AiSetting> ai;
  ConcurrentLoad<void> roadLoad;
  ConcurrentLoad<CarEntity*> carLoad;
  ConcurrentLoad<RaceCameraEntity*> cameraLoad;
  CarEntity* playerCar = nullptr;
  RaceCameraEntity* camera = nullptr;
};

}  // namespace game

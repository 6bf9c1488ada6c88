#pragma once
// The player's car's sounds: an engine loop from the start until the car crosses the finish line,
// a skid loop while the car leaves skid marks moving forward, a wind loop while it flies off the
// ramp, and one-shot sounds for breaking a car, hitting a booster and landing. The loops run on
// sources borrowed from the audio system; with sound switched off there are none and the car is
// silent for that race.
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace engine {
class AudioSource;
}

namespace game {

class CarEntity;

class CarAudioPlayer : public TypedEntityComponentBase<CarEntity> {
 public:
  ~CarAudioPlayer() override;
  int ID() const override { return EntityComponentID::CarAudioPlayer; }
  void OnComponentAttach() override;
  void OnComponentDetach() override;
  void OnEntityUpdate(float elapsed, float realElapsed) override;

  engine::AudioSource* EngineSource() const { return engineSource; }
  engine::AudioSource* SkidSource() const { return skidSource; }
  engine::AudioSource* JumpSource() const { return jumpSource; }

 private:
  /** A borrowed source set up with the race sound's clip, looping; nothing without either. */
  static engine::AudioSource* BorrowLoop(int soundIndex, bool playNow);
  /** Starts or stops a loop to match shouldPlay. */
  static void Switch(engine::AudioSource* source, bool shouldPlay);
  /** Forgets the sources when the audio system has gone (the end of the run took them). */
  bool SourcesAlive();
  void Unsubscribe();

  engine::AudioSource* engineSource = nullptr;
  engine::AudioSource* skidSource = nullptr;
  engine::AudioSource* jumpSource = nullptr;
  CarEntity* subscribedCar = nullptr;
};

}  // namespace game

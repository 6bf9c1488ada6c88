/*
 * Keeps three looping sources in step with one car and plays one-shot sounds from that car's inner
 * events. Attaching borrows the loops and subscribes; each update switches the skid and jump
 * loops, while the engine loop starts at once and is stopped by the finish event. Detaching
 * returns the sources and then unsubscribes. Before a stored source is used, SourcesAlive must
 * confirm that the audio system still exists, since the pointers are worthless without it.
 */
#include "race/components/car/car_audio_player.h"

#include "core/events/game_events.h"
#include "core/settings/sound_property.h"
#include "engine/audio/audio_source.h"
#include "race/components/car/car_fx_handler.h"
#include "race/components/car/car_movement_property.h"
#include "race/entities/car_entity.h"
#include "race/events/booster_hit_inner_event_args.h"
#include "race/events/car_break_inner_event_args.h"
#include "race/events/car_reach_finish_line_event_args.h"
#include "race/events/ramp_land_inner_event_args.h"
#include "services/audio/audio_system.h"
#include "services/audio/sound_sets.h"

namespace game {

// Drops only the global subscription, whose handler captures this; the car's inner events are
// released by Unsubscribe on detach.
CarAudioPlayer::~CarAudioPlayer() { GameEvents::Unsubscribe(CarReachFinishLineEventArgs::EventId, this); }

engine::AudioSource* CarAudioPlayer::BorrowLoop(int soundIndex, bool playNow) {
  const SoundProperty* sound = SoundSets::MatchSound(soundIndex);
  AudioSystem* audio = AudioSystem::Get();
  // Sound data and the audio system are checked before borrowing, so a failed lookup never leaves
  // a source on loan.
  if (!sound || !sound->audioClip || !audio) return nullptr;
  engine::AudioSource* source = audio->BorrowSource();
  if (!source) return nullptr;
  source->SetClip(sound->audioClip);
  source->SetLoop(true);
  // The two volumes multiply: a clip at 0.5 with effects at 0.8 plays at 0.4. It is worked out
  // once, when the source is borrowed.
  source->SetVolume(sound->volume * audio->EffectsVolume());
  if (playNow) source->Play();
  return source;
}

void CarAudioPlayer::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  engineSource = BorrowLoop(RaceSound::Engine, true);
  skidSource = BorrowLoop(RaceSound::Skid, false);
  jumpSource = BorrowLoop(RaceSound::Jump, false);
  CarEntity* car = OwnerLogic();
  GameEvents::Subscribe(CarReachFinishLineEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
    const auto* reached = EventAs<CarReachFinishLineEventArgs>(e);
    // The finish event is global and may concern another car, so it is matched against the
    // subscribed one.
    if (!reached || reached->Car() != subscribedCar || !SourcesAlive()) return;
    if (engineSource) engineSource->Stop();
  });
  subscribedCar = car;
  car->SubscribeComponentInnerEvent(CarBreakInnerEventArgs::EventId, this, [](const void*, const framework::GameEventArgs&) {
    SoundSets::PlayRandomMatchHitSound();
    SoundSets::PlayMatchSound(RaceSound::Booster);
  });
  car->SubscribeComponentInnerEvent(BoosterHitInnerEventArgs::EventId, this,
                                    [](const void*, const framework::GameEventArgs&) { SoundSets::PlayMatchSound(RaceSound::Booster); });
  car->SubscribeComponentInnerEvent(RampLandInnerEventArgs::EventId, this,
                                    [](const void*, const framework::GameEventArgs&) { SoundSets::PlayMatchSound(RaceSound::Landing); });
}

bool CarAudioPlayer::SourcesAlive() {
  if (AudioSystem::Get()) return true;
  engineSource = skidSource = jumpSource = nullptr;
  return false;
}

void CarAudioPlayer::Switch(engine::AudioSource* source, bool shouldPlay) {
  if (!source) return;
  // Acts only on a change, so a loop already playing is not started over on each update.
  const bool playing = source->IsPlaying();
  if (shouldPlay && !playing) source->Play();
  else if (!shouldPlay && playing) source->Stop();
}

void CarAudioPlayer::OnEntityUpdate(float, float) {
  if (!SourcesAlive()) return;
  CarEntity* car = OwnerLogic();
  // Without an effects component the skid loop keeps its present state. Without movement data the
  // skid marks alone decide.
  if (const auto* fx = car->Get<CarFxHandler>(EntityComponentID::CarFxHandler)) {
    const auto* movement = car->Get<CarMovementProperty>(EntityComponentID::CarMovementProperty);
    Switch(skidSource, fx->IsBrakePrinting() && (!movement || movement->currentForwardSpeed > 0));
  }
  Switch(jumpSource, car->ContainComponent(EntityComponentID::CarRampBoosterJump));
}

void CarAudioPlayer::Unsubscribe() {
  GameEvents::Unsubscribe(CarReachFinishLineEventArgs::EventId, this);
  if (subscribedCar) {
    for (int id : {CarBreakInnerEventArgs::EventId, BoosterHitInnerEventArgs::EventId, RampLandInnerEventArgs::EventId})
      subscribedCar->UnSubscribeComponentInnerEvent(id, this);
  }
  // Clearing the car makes a second call skip the inner events.
  subscribedCar = nullptr;
}

void CarAudioPlayer::OnComponentDetach() {
  if (SourcesAlive()) {
    AudioSystem* audio = AudioSystem::Get();
    for (engine::AudioSource* source : {engineSource, skidSource, jumpSource}) audio->ReturnSource(source);
  }
  engineSource = skidSource = jumpSource = nullptr;
  Unsubscribe();
  TypedEntityComponentBase::OnComponentDetach();
}

}  // namespace game

/*
 * Plays sounds through pooled audio sources that all sit on one holder object. Play takes a source
 * with TakePlayer and lists it as playing; OnUpdate moves it back to the free list once it falls
 * silent, so Stop only has to end the sound. Borrowed sources stay outside both lists until
 * ReturnSource. Volume works on two levels: the listener volume carries the sound switch and the
 * mute, while each source carries its sound's own volume times the music or effects level last
 * applied.
 */
#include "services/audio/audio_system.h"

#include <fmt/format.h>

#include "core/events/game_events.h"
#include "core/events/sound_switch_changed_event_args.h"
#include "data/game_data_system.h"
#include "engine/app/application.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "services/audio/sound_sets.h"
#include "tween/tween_factory.h"
#include "tween/tween_manager.h"

namespace game {

// After OnShutdown both ids are 0 and nothing is left to do; this covers a system destroyed
// without it, whose pause callback would otherwise stay registered.
AudioSystem::~AudioSystem() {
  if (focusListener) engine::Application::FocusChanged().RemoveListener(focusListener);
  if (pauseListener) engine::Application::PauseChanged().RemoveListener(pauseListener);
}

void AudioSystem::OnInit() {
  holder = engine::GameObject::Create(fmt::format(HolderNameFormat, 0));
  listening = true;
  GameEvents::Subscribe(SoundSwitchChangedEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs&) { ApplyListenerVolume(); });
  // The window's focus and the app's trip to the background each hold the pause on their own.
  focusListener = engine::Application::FocusChanged().AddListener(
      [](bool hasFocus) { engine::AudioListener::SetPaused(engine::AudioPauseReason::Focus, !hasFocus); });
  pauseListener = engine::Application::PauseChanged().AddListener(
      [](bool paused) { engine::AudioListener::SetPaused(engine::AudioPauseReason::Background, paused); });
  // The callbacks above hear only changes, so the present focus and background state is taken over
  // here.
  engine::AudioListener::SetPaused(engine::AudioPauseReason::Focus, !engine::Application::IsFocused());
  engine::AudioListener::SetPaused(engine::AudioPauseReason::Background, engine::Application::IsPaused());
  // The saved switch holds from the first frame, not only from its next change.
  ApplyListenerVolume();
  // Play scales new sounds by these applied levels and OnUpdate compares against them, so they
  // start out equal to the player's settings.
  appliedMusicVolume = MusicVolume();
  appliedEffectsVolume = EffectsVolume();
}

void AudioSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  // A second call, or one without OnInit before it, stops here.
  if (!listening) return;
  listening = false;
  GameEvents::Unsubscribe(SoundSwitchChangedEventArgs::EventId, this);
  if (focusListener) engine::Application::FocusChanged().RemoveListener(focusListener);
  if (pauseListener) engine::Application::PauseChanged().RemoveListener(pauseListener);
  // Zero marks the listeners as removed, which keeps the destructor from removing them again.
  focusListener = pauseListener = 0;
  // The pause belongs to the shared listener, not to this system, so both reasons are lifted or
  // they would outlast it.
  engine::AudioListener::SetPaused(engine::AudioPauseReason::Focus, false);
  engine::AudioListener::SetPaused(engine::AudioPauseReason::Background, false);
  // Fades hold raw pointers to their sources, so they end before the holder and its sources are
  // destroyed.
  for (const SoundPlayer& p : playingPlayers) tween::KillTweensOf(p.source);
  playingPlayers.clear();
  freePlayers.clear();
  // Destroying the holder stops and frees every source, lent ones included.
  if (holder && !holder->IsDestroyed()) engine::GameObject::Destroy(holder);
  holder = nullptr;
  // The run is ending: the sets go with the loader they came from.
  SoundSets::ReleaseAll();
}

// Without a data system sound counts as on, just as the two volumes below count as full.
bool AudioSystem::SoundEnabled() const {
  const GameDataSystem* data = GameDataSystem::Get();
  return !data || data->SoundEnable();
}

float AudioSystem::MusicVolume() const {
  const GameDataSystem* data = GameDataSystem::Get();
  return data ? data->MusicVolume() : 1.0f;
}

float AudioSystem::EffectsVolume() const {
  const GameDataSystem* data = GameDataSystem::Get();
  return data ? data->EffectsVolume() : 1.0f;
}

void AudioSystem::ApplyListenerVolume() {
  // Switch and mute must both allow sound, so lifting the mute while the switch is off keeps the
  // volume at 0. OnUpdate repeats this check, which catches a switch changed without its event.
  const float volume = SoundEnabled() && !muted ? 1.0f : 0.0f;
  if (engine::AudioListener::Volume() != volume) engine::AudioListener::SetVolume(volume);
}

void AudioSystem::SetMuted(bool value) {
  muted = value;
  ApplyListenerVolume();
}

void AudioSystem::OnUpdate(float) {
  // Walked from the back, so removing the current player keeps the rest in place.
  for (std::size_t i = playingPlayers.size(); i-- > 0;) {
    SoundPlayer& player = playingPlayers[i];
    if (player.source->IsPlaying()) continue;
    player.source->SetClip(nullptr);
    // Copied before the erase, because player refers into the vector being changed.
    freePlayers.push_back(player);
    playingPlayers.erase(playingPlayers.begin() + static_cast<std::ptrdiff_t>(i));
  }
  ApplyListenerVolume();
  const float music = MusicVolume();
  const float effects = EffectsVolume();
  if (music != appliedMusicVolume || effects != appliedEffectsVolume) ApplyVolumes(music, effects);
}

void AudioSystem::ApplyVolumes(float music, float effects) {
  // Compared before the applied level is overwritten; music keeps its fade when only the effects
  // level has moved.
  const bool musicChanged = music != appliedMusicVolume;
  appliedMusicVolume = music;
  appliedEffectsVolume = effects;
  for (const SoundPlayer& player : playingPlayers) {
    if (player.isMusic && !musicChanged) continue;
    // A fade in progress is cut short: the sound takes its new level at once.
    tween::KillTweensOf(player.source);
    // Worked from the sound's own volume, not the source's current one, so repeated changes do not
    // add up: 0.5 under a music level of 0.4 gives 0.2.
    player.source->SetVolume(player.volume * (player.isMusic ? music : effects));
  }
}

void AudioSystem::ResetSource(engine::AudioSource& source) {
  source.Stop();
  source.SetClip(nullptr);
  source.SetLoop(false);
  source.SetVolume(1);
  source.SetPitch(1);
  source.SetMute(false);
  source.playOnAwake = false;
}

// Reuses the source freed last, or adds one to the holder when none is free. The caller decides
// whether the player joins playingPlayers: Play adds it, BorrowSource does not.
SoundPlayer AudioSystem::TakePlayer(int index) {
  SoundPlayer player;
  if (freePlayers.empty()) {
    if (!holder) holder = engine::GameObject::Create(fmt::format(HolderNameFormat, 0));
    // Sources are two-dimensional by nature here: the mixer has no positions.
    auto& source = holder->AddComponent<engine::AudioSource>();
    ResetSource(source);
    ++createdSourceCount;
    holder->SetName(fmt::format(HolderNameFormat, createdSourceCount));
    player.source = &source;
  } else {
    player = freePlayers.back();
    freePlayers.pop_back();
  }
  // A reused record still describes its previous sound, so every field but the source is set anew.
  player.soundIndex = index;
  player.isMusic = false;
  player.volume = 1;
  player.stopping = false;
  return player;
}

void AudioSystem::Play(const SoundProperty* sound) {
  if (!sound || !sound->audioClip) return;
  // A one-shot sound is dropped while the switch is off; a loop goes on and runs unheard under the
  // listener volume of 0.
  if (!SoundEnabled() && !sound->isLoop) return;
  if (!sound->canDuplicate) {
    // Music fading out as its phase ends must not keep the next phase's music from starting.
    for (const SoundPlayer& p : playingPlayers)
      if (!p.stopping && p.source->IsPlaying() && p.source->GetClip() == sound->audioClip) return;
  }
  SoundPlayer player = TakePlayer(sound->index);
  player.isMusic = sound->isMusic;
  player.volume = sound->volume;
  engine::AudioSource* source = player.source;
  // Uses the applied levels, not the current settings; if those have just changed, the next
  // OnUpdate corrects this sound along with the rest.
  const float target = sound->volume * (sound->isMusic ? appliedMusicVolume : appliedEffectsVolume);
  source->SetLoop(sound->isLoop);
  source->SetClip(sound->audioClip);
  source->Play();
  // A fade left over from the source's previous sound would keep moving the volume, and a fade-out
  // would stop the new sound on completing.
  tween::KillTweensOf(source);
  // Only whether fadeInTime is above 0 matters here; the length is FadeInSeconds.
  if (sound->fadeInTime > 0) {
    source->SetVolume(0);
    tween::To([source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); }, target, FadeInSeconds)
        ->SetTarget(source)
        ->SetUpdate(true)
        ->SetLink(*holder);
  } else {
    source->SetVolume(target);
  }
  playingPlayers.push_back(player);
}

// Matches by index alone and leaves the players in the list; OnUpdate collects them once their
// sources stop.
void AudioSystem::Stop(const SoundProperty* sound) {
  if (!sound) return;
  for (SoundPlayer& player : playingPlayers) {
    if (player.soundIndex != sound->index) continue;
    // Set even before a long fade-out ends, so Play can start the same clip again on another
    // source meanwhile.
    player.stopping = true;
    engine::AudioSource* source = player.source;
    tween::KillTweensOf(source);
    if (sound->fadeOutTime > 0) {
      tween::To([source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); }, 0.0f,
                sound->fadeOutTime)
          ->SetTarget(source)
          ->SetUpdate(true)
          ->SetLink(*holder)
          ->OnComplete([source] { source->Stop(); });
    } else {
      source->Stop();
    }
  }
}

// The source is in neither list while lent: OnUpdate does not reclaim it and ApplyVolumes does not
// touch it. The caller looks after its volume and must hand it back. Null while sound is off.
engine::AudioSource* AudioSystem::BorrowSource() {
  if (!SoundEnabled()) return nullptr;
  return TakePlayer(SoundPlayer::BorrowedIndex).source;
}

void AudioSystem::ReturnSource(engine::AudioSource* source) {
  if (!source) return;
  tween::KillTweensOf(source);
  // The borrower was free to change loop, pitch, mute and volume, so all of them go back to their
  // defaults. Return a source once per loan, as each call adds an entry to the free list.
  ResetSource(*source);
  SoundPlayer player;
  player.source = source;
  freePlayers.push_back(player);
}

}  // namespace game

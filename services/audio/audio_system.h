#pragma once
// Every sound of the game plays through a small pool of two-dimensional audio sources on one
// holder object. Sources are made when the pool runs dry and reused once their sound ends. The
// sound switch silences everything through the listener volume, from start-up on and at once
// when it is written; with the switch off one-shot sounds are not started and no source is lent
// out, but loops (the music) start silently so they are already running when sound comes back.
// Music follows the player's music volume and every other sound the effects volume. Playback
// pauses while the window has no focus or the app is in the background.
#include <vector>

#include "core/settings/sound_property.h"
#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "services/audio/sound_player.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class AudioSystem final : public GameSystemBase {
 public:
  /** A sound with a fade-in reaches its volume over this time, whatever its fadeInTime says. */
  static constexpr float FadeInSeconds = 1.0f;
  static constexpr const char* HolderNameFormat = "Audio Source - {0}";

  AudioSystem() = default;
  ~AudioSystem() override;

  static AudioSystem* Get() { return GetSystemAs<AudioSystem>(SystemId::AudioSystem); }
  int Id() const override { return SystemId::AudioSystem; }
  void OnInit() override;
  /** Frees the players whose sound has ended; follows a changed music volume. */
  void OnUpdate(float elapseSeconds) override;
  void OnShutdown() override;

  /** Starts the sound on a free source (see the file comment for when it does not). */
  void Play(const SoundProperty* sound);
  /** Stops every source playing a sound with this index, fading out when the sound says so. */
  void Stop(const SoundProperty* sound);
  /** A source of the pool for the caller to drive, or nothing while sound is switched off. */
  engine::AudioSource* BorrowSource();
  /** Takes a borrowed source back into the pool; nothing for nothing. */
  void ReturnSource(engine::AudioSource* source);
  /** Silences everything (around an advertisement) or lifts that; lifting never sounds while the
   *  sound switch is off. */
  void SetMuted(bool muted);

  /** The player's effects level (1 without a record): a borrowed source takes its volume under it. */
  float EffectsVolume() const;

  engine::GameObject* Holder() const { return holder; }
  int CreatedSourceCount() const { return createdSourceCount; }
  const std::vector<SoundPlayer>& PlayingPlayers() const { return playingPlayers; }
  const std::vector<SoundPlayer>& FreePlayers() const { return freePlayers; }

 private:
  SoundPlayer TakePlayer(int index);
  bool SoundEnabled() const;
  float MusicVolume() const;
  void ApplyListenerVolume();
  /** Sets every playing sound to its level under the new music and effects volumes. */
  void ApplyVolumes(float music, float effects);
  static void ResetSource(engine::AudioSource& source);

  engine::GameObject* holder = nullptr;
  int createdSourceCount = 0;
  std::vector<SoundPlayer> freePlayers;
  std::vector<SoundPlayer> playingPlayers;
  float appliedMusicVolume = 1;
  float appliedEffectsVolume = 1;
  bool muted = false;
  bool listening = false;
  int focusListener = 0;
  int pauseListener = 0;
};

}  // namespace game

#pragma once
// Plays a clip, looping or once, plus any number of one-shot clips on top. Playback state is shared
// with the mixer thread, so it is reached only through these operations, which take the mixer's
// lock (see audio_mixer.h). Disabling or destroying the source stops it.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  /** Starts the clip when the source becomes active and enabled. */
  bool playOnAwake = true;

  std::shared_ptr<AudioClip> GetClip() const;
  /** Changing the clip stops the current one. */
  void SetClip(std::shared_ptr<AudioClip> value);
  bool Loop() const;
  void SetLoop(bool value);
  float Volume() const;
  /** Clamped to 0..1. */
  void SetVolume(float value);
  float Pitch() const;
  /** Playback speed (and pitch) factor, clamped to 0..3; 0 holds the position. */
  void SetPitch(float value);
  bool Mute() const;
  /** A muted source keeps advancing, silently. */
  void SetMute(bool value);

  /** Plays the clip from the start. */
  void Play();
  /** Stops the clip and every one-shot, and rewinds. */
  void Stop();
  /** Holds the position; Play() then restarts, UnPause() resumes. */
  void Pause();
  void UnPause();
  /** True while the clip plays (not paused, not finished). One-shots do not count. */
  bool IsPlaying() const;
  /** Plays a clip once on top of the source's own clip, at volume x volumeScale. */
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  int PlayingOneShotCount() const;

  /** Position in the clip, seconds. */
  float Time() const;
  /** Moves the position, clamped to the clip. */
  void SetTime(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioMixer;
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double position = 0;  // in clip frames
    float volumeScale = 1;
  };

  std::shared_ptr<AudioClip> clip;
  double position = 0;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playing = false;
  bool paused = false;
  std::vector<Voice> oneShots;
};

}  // namespace engine

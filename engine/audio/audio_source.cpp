/*
 * Holds a source's playback state and touches it under AudioMixer::Mutex(), the lock Mix holds
 * while it advances the same fields. Enabling registers the source with the mixer; disabling stops
 * and unregisters it. The clip and the one-shots play independently: Play restarts the clip, while
 * PlayOneShot adds a voice with its own position.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"

namespace engine {
namespace {
using Lock = std::lock_guard<std::mutex>;
}

std::shared_ptr<AudioClip> AudioSource::GetClip() const {
  Lock lock(AudioMixer::Mutex());
  return clip;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
  Lock lock(AudioMixer::Mutex());
  // Setting the same clip again leaves its playback undisturbed.
  if (clip == value) return;
  clip = std::move(value);
  playing = false;
  paused = false;
  position = 0;
}

bool AudioSource::Loop() const {
  Lock lock(AudioMixer::Mutex());
  return loop;
}

void AudioSource::SetLoop(bool value) {
  Lock lock(AudioMixer::Mutex());
  loop = value;
}

float AudioSource::Volume() const {
  Lock lock(AudioMixer::Mutex());
  return volume;
}

void AudioSource::SetVolume(float value) {
  Lock lock(AudioMixer::Mutex());
  volume = std::clamp(value, 0.0f, 1.0f);
}

float AudioSource::Pitch() const {
  Lock lock(AudioMixer::Mutex());
  return pitch;
}

void AudioSource::SetPitch(float value) {
  Lock lock(AudioMixer::Mutex());
  pitch = std::clamp(value, 0.0f, 3.0f);
}

bool AudioSource::Mute() const {
  Lock lock(AudioMixer::Mutex());
  return mute;
}

void AudioSource::SetMute(bool value) {
  Lock lock(AudioMixer::Mutex());
  mute = value;
}

void AudioSource::Play() {
  Lock lock(AudioMixer::Mutex());
  position = 0;
  paused = false;
  // A missing or empty clip never starts, which Mix relies on when it wraps a loop by the clip's
  // length.
  playing = clip != nullptr && clip->Frames() > 0;
}

void AudioSource::Stop() {
  Lock lock(AudioMixer::Mutex());
  playing = false;
  paused = false;
  position = 0;
  oneShots.clear();
}

void AudioSource::Pause() {
  Lock lock(AudioMixer::Mutex());
  if (playing) paused = true;
}

void AudioSource::UnPause() {
  Lock lock(AudioMixer::Mutex());
  paused = false;
}

bool AudioSource::IsPlaying() const {
  Lock lock(AudioMixer::Mutex());
  return playing && !paused;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
  // The mixer does not visit a disabled source, so a voice added then would wait unheard.
  if (!shot || shot->Frames() == 0 || !IsActiveAndEnabled()) return;
  Lock lock(AudioMixer::Mutex());
  oneShots.push_back(Voice{std::move(shot), 0, std::max(volumeScale, 0.0f)});
}

int AudioSource::PlayingOneShotCount() const {
  Lock lock(AudioMixer::Mutex());
  return static_cast<int>(oneShots.size());
}

float AudioSource::Time() const {
  Lock lock(AudioMixer::Mutex());
  return clip ? static_cast<float>(position / clip->SampleRate()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  Lock lock(AudioMixer::Mutex());
  if (!clip) return;
  // Position counts clip frames: 0.5 s at 44100 Hz is 22050. The upper bound is one past the last
  // frame, where Mix ends or wraps the clip.
  position = std::clamp(static_cast<double>(seconds) * clip->SampleRate(), 0.0, static_cast<double>(clip->Frames()));
}

void AudioSource::OnEnable() {
  AudioMixer::Register(this);
  // Register, GetClip and Play each take the non-recursive lock, so it must not be held here.
  if (playOnAwake && GetClip()) Play();
}

void AudioSource::OnDisable() {
  Stop();
  // The mixer keeps a plain pointer, so the source must leave its list before being destroyed.
  AudioMixer::Unregister(this);
}

}  // namespace engine

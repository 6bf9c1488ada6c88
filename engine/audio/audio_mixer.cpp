#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace engine {
namespace {
std::vector<AudioSource*>& Sources() {
  static std::vector<AudioSource*> sources;
  return sources;
}

/** Adds one clip into out starting at its frame position; returns false when the clip ended. */
bool MixVoice(const AudioClip& clip, double& position, double step, bool loop, float gain, float* out, int frames,
              int channels) {
  const int clipFrames = clip.Frames();
  const int clipChannels = clip.Channels();
  for (int f = 0; f < frames; ++f) {
    if (position >= clipFrames) {
      if (!loop) return false;
      position = std::fmod(position, static_cast<double>(clipFrames));
    }
    int i0 = static_cast<int>(position);
    int i1 = i0 + 1;
    if (i1 >= clipFrames) i1 = loop ? 0 : i0;
    float frac = static_cast<float>(position - i0);
    if (gain != 0.0f) {
      for (int c = 0; c < channels; ++c) {
        // Mono goes to every speaker; otherwise speaker c plays clip channel c (wrapping).
        int source = c % clipChannels;
        float a = clip.Sample(i0, source);
        float b = clip.Sample(i1, source);
        out[f * channels + c] += (a + (b - a) * frac) * gain;
      }
    }
    position += step;
  }
  if (position >= clipFrames && !loop) return false;
  return true;
}
}  // namespace

std::mutex& AudioMixer::Mutex() {
  static std::mutex mutex;
  return mutex;
}

void AudioMixer::Register(AudioSource* source) {
  std::lock_guard<std::mutex> lock(Mutex());
  Sources().push_back(source);
}

void AudioMixer::Unregister(AudioSource* source) {
  std::lock_guard<std::mutex> lock(Mutex());
  auto& list = Sources();
  list.erase(std::remove(list.begin(), list.end(), source), list.end());
}

int AudioMixer::SourceCount() {
  std::lock_guard<std::mutex> lock(Mutex());
  return static_cast<int>(Sources().size());
}

void AudioMixer::Mix(float* out, int frames, int channels, int sampleRate) {
  if (!out || frames <= 0 || channels <= 0) return;
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
  if (sampleRate <= 0 || AudioListener::Pause()) return;
  const float master = AudioListener::Volume();
  std::lock_guard<std::mutex> lock(Mutex());
  for (AudioSource* s : Sources()) {
    if (s->pitch <= 0 || s->paused) continue;  // a paused source holds its one-shots too
    const float gain = s->mute ? 0.0f : s->volume * master;
    if (s->playing && !s->paused && s->clip) {
      double step = static_cast<double>(s->clip->SampleRate()) * s->pitch / sampleRate;
      if (!MixVoice(*s->clip, s->position, step, s->loop, gain, out, frames, channels)) {
        s->playing = false;
        s->position = 0;
      }
    }
    for (std::size_t i = 0; i < s->oneShots.size();) {
      auto& voice = s->oneShots[i];
      double step = static_cast<double>(voice.clip->SampleRate()) * s->pitch / sampleRate;
      if (MixVoice(*voice.clip, voice.position, step, false, gain * voice.volumeScale, out, frames, channels))
        ++i;
      else
        s->oneShots.erase(s->oneShots.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine

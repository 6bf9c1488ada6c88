/*
 * Renders the registered sources into one buffer: clips and one-shots are resampled by linear
 * interpolation and summed, then a limiter turns the sum down where it passes the ceiling. The
 * source list and the limiter's state outlive a call and are guarded by Mutex(), which Mix holds
 * from the first source to the last limited sample. The limiter carries its cut from one buffer to
 * the next, so the gain does not jump at a buffer's edge.
 */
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
      // Keeping the overshoot stops loops from drifting: 100.5 in a 100-frame clip becomes 0.5.
      // The length is not zero here, as Play and PlayOneShot refuse empty clips.
      position = std::fmod(position, static_cast<double>(clipFrames));
    }
    int i0 = static_cast<int>(position);
    int i1 = i0 + 1;
    // The last frame blends towards the first in a loop and towards itself otherwise, so no read
    // passes the end.
    if (i1 >= clipFrames) i1 = loop ? 0 : i0;
    float frac = static_cast<float>(position - i0);
    // At zero gain the samples are skipped but the position still advances, so a muted source
    // keeps its place in time.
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

// The limiter keeps how much it turns down (1 - gain) rather than the gain itself, so the release
// keeps its precision all the way back to 1.
struct Limiter {
  float cut = 0;
  int holdLeft = 0;
};

Limiter& TheLimiter() {
  static Limiter limiter;
  return limiter;
}

/** Instant attack to the ceiling, a hold while the peaks go on, then an exponential release. */
void Limit(float* out, int frames, int channels, int sampleRate) {
  Limiter& l = TheLimiter();
  const int hold = static_cast<int>(AudioMixer::LimiterHoldSeconds * static_cast<float>(sampleRate));
  // Per-frame decay that leaves about 37% of the cut after one release time, whatever the sample
  // rate.
  const float keep = std::exp(-1.0f / (AudioMixer::LimiterReleaseSeconds * static_cast<float>(sampleRate)));
  for (int f = 0; f < frames; ++f) {
    float* frame = out + static_cast<std::ptrdiff_t>(f) * channels;
    float peak = 0;
    for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(frame[c]));
    // A peak of 1.9 wants a cut of 1 - 0.95 / 1.9 = 0.5, which lands it on 0.95.
    const float wantedCut = peak > AudioMixer::LimiterCeiling ? 1.0f - AudioMixer::LimiterCeiling / peak : 0.0f;
    // A peak that needs at least the current cut restarts the hold, so a steady loud wave never
    // reaches the release.
    if (wantedCut > 0 && wantedCut >= l.cut) {
      l.cut = wantedCut;
      l.holdLeft = hold;
    } else if (l.holdLeft > 0) {
      --l.holdLeft;
    } else {
      l.cut = std::max(wantedCut, l.cut * keep);
      // The decay alone would only creep towards zero; the snap brings the gain back to exactly 1.
      if (l.cut < 1e-6f) l.cut = 0;
    }
    const float gain = 1.0f - l.cut;
    for (int c = 0; c < channels; ++c) frame[c] = std::clamp(frame[c] * gain, -1.0f, 1.0f);
  }
}
}  // namespace

float AudioMixer::LimiterGain() {
  std::lock_guard<std::mutex> lock(Mutex());
  return 1.0f - TheLimiter().cut;
}

void AudioMixer::ResetLimiter() {
  std::lock_guard<std::mutex> lock(Mutex());
  TheLimiter() = Limiter{};
}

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
  // Cleared before the pause check, so a paused mix still hands over silence.
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
  if (sampleRate <= 0 || AudioListener::Pause()) return;
  const float master = AudioListener::Volume();
  std::lock_guard<std::mutex> lock(Mutex());
  for (AudioSource* s : Sources()) {
    if (s->pitch <= 0 || s->paused) continue;  // a paused source holds its one-shots too
    const float gain = s->mute ? 0.0f : s->volume * master;
    if (s->playing && !s->paused && s->clip) {
      // Clip frames per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz output steps by
      // 0.5.
      double step = static_cast<double>(s->clip->SampleRate()) * s->pitch / sampleRate;
      if (!MixVoice(*s->clip, s->position, step, s->loop, gain, out, frames, channels)) {
        s->playing = false;
        s->position = 0;
      }
    }
    // The index moves only past a voice that stays, since erasing shifts the next one into slot i.
    for (std::size_t i = 0; i < s->oneShots.size();) {
      auto& voice = s->oneShots[i];
      double step = static_cast<double>(voice.clip->SampleRate()) * s->pitch / sampleRate;
      if (MixVoice(*voice.clip, voice.position, step, false, gain * voice.volumeScale, out, frames, channels))
        ++i;
      else
        s->oneShots.erase(s->oneShots.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  Limit(out, frames, channels, sampleRate);
}

}  // namespace engine

#pragma once
// A sound as float PCM samples in -1..1, channels interleaved. Clips are immutable once made, so
// the mixer thread can read them without locking.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  /** A clip of interleaved samples; channels 1..8, a positive sample rate and a sample count that
   *  is a whole number of frames, else an argument error. */
  static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels, int sampleRate);

  const std::string& Name() const { return name; }
  int Channels() const { return channels; }
  int SampleRate() const { return sampleRate; }
  /** Samples per channel. */
  int Frames() const { return static_cast<int>(samples.size()) / channels; }
  /** Seconds. */
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate); }
  const std::vector<float>& Samples() const { return samples; }
  float Sample(int frame, int channel) const {
    return samples[static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
  }

 private:
  AudioClip() = default;
  std::string name;
  std::vector<float> samples;
  int channels = 1;
  int sampleRate = 44100;
};

}  // namespace engine

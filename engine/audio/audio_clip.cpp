/*
 * Validates a clip's format before building it, so the header's divisions by channel count and
 * sample rate never meet a zero.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>
#include <stdexcept>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int sampleRate) {
  if (channels < 1 || channels > 8)
    throw std::invalid_argument(fmt::format("audio clip {0}: {1} channels", name, channels));
  if (sampleRate <= 0) throw std::invalid_argument(fmt::format("audio clip {0}: sample rate {1}", name, sampleRate));
  // Five samples in two channels leave a remainder and are refused; an empty vector passes and
  // makes a clip of zero frames.
  if (samples.size() % static_cast<std::size_t>(channels) != 0)
    throw std::invalid_argument(
        fmt::format("audio clip {0}: {1} samples do not split into {2} channels", name, samples.size(), channels));
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name = std::move(name);
  clip->samples = std::move(samples);
  clip->channels = channels;
  clip->sampleRate = sampleRate;
  return clip;
}

}  // namespace engine

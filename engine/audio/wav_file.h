#pragma once
// WAV files, the format the build writes its synthesised sounds in: 16-bit PCM out, and 8- or
// 16-bit PCM or 32-bit float in. Sound files are outside input, so every chunk is bounds-checked
// and a bad file is an argument error naming it, never a crash.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class WavFile {
 public:
  /** The bytes of a 16-bit PCM file; samples (interleaved, -1..1, clamped) must fill whole frames. */
  static std::vector<std::uint8_t> Encode(std::span<const float> samples, int channels, int sampleRate);
  /** A clip from a file's bytes; std::invalid_argument naming name for anything malformed. */
  static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, std::string name);
  /** Reads and decodes a file; std::runtime_error when it cannot be read. */
  static std::shared_ptr<AudioClip> Load(const std::string& path, std::string name);
};

}  // namespace engine

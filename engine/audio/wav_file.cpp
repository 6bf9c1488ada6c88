/*
 * Turns float samples into the bytes of a 16-bit PCM WAV file, and WAV bytes back into an
 * AudioClip. Encode checks its arguments, then writes a fixed 44-byte header and the samples
 * through ByteWriter. Decode walks the chunks first, checks the format once the walk is over, and
 * only then converts samples to floats. Load reads a whole file into memory and hands it to
 * Decode, so both share the same checks.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine {

namespace {
/** Writes little-endian fields into a buffer sized up front. */
class ByteWriter {
 public:
  // The buffer never grows and writes are not range-checked, so size must cover every field
  // written later; Encode passes exactly 44 + dataBytes.
  explicit ByteWriter(std::size_t size) : bytes(size) {}
  void U16(std::uint32_t v) {
    bytes[at++] = static_cast<std::uint8_t>(v & 0xFF);
    bytes[at++] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  }
  void U32(std::uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void Tag(const char* tag) {
    for (int i = 0; i < 4; ++i) bytes[at++] = static_cast<std::uint8_t>(tag[i]);
  }
  std::vector<std::uint8_t> bytes;
  std::size_t at = 0;
};
std::uint32_t Get16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}
std::uint32_t Get32(std::span<const std::uint8_t> b, std::size_t at) { return Get16(b, at) | Get16(b, at + 2) << 16; }
bool IsTag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) { return std::memcmp(b.data() + at, tag, 4) == 0; }
}  // namespace

std::vector<std::uint8_t> WavFile::Encode(std::span<const float> samples, int channels, int sampleRate) {
  if (channels < 1 || channels > 8 || sampleRate < 1 || samples.size() % static_cast<std::size_t>(channels) != 0)
    throw std::invalid_argument(fmt::format("cannot write {0} samples as {1} channels at {2} Hz", samples.size(), channels,
                                            sampleRate));
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  ByteWriter out(44 + dataBytes);
  out.Tag("RIFF");
  // The RIFF size leaves out its own tag and size field, so the header counts for 44 - 8 = 36
  // bytes.
  out.U32(36 + dataBytes);
  out.Tag("WAVE");
  out.Tag("fmt ");
  out.U32(16);
  out.U16(1);
  out.U16(static_cast<std::uint32_t>(channels));
  out.U32(static_cast<std::uint32_t>(sampleRate));
  out.U32(static_cast<std::uint32_t>(sampleRate * channels * 2));
  out.U16(static_cast<std::uint32_t>(channels * 2));
  out.U16(16);
  out.Tag("data");
  out.U32(dataBytes);
  for (float s : samples) {
    // Scaling by 32767 keeps +1 inside the int16 range; 0.5 becomes 16383.5, which lround takes to
    // 16384.
    auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    out.U16(static_cast<std::uint16_t>(v));
  }
  // A member is not moved implicitly on return; without the move the whole buffer would be copied.
  return std::move(out.bytes);
}

std::shared_ptr<AudioClip> WavFile::Decode(std::span<const std::uint8_t> b, std::string name) {
  // Reads name by reference, so name may be moved from only after the last possible throw.
  auto fail = [&](const std::string& why) -> std::invalid_argument {
    return std::invalid_argument(fmt::format("sound '{0}': {1}", name, why));
  };
  if (b.size() < 12 || !IsTag(b, 0, "RIFF") || !IsTag(b, 8, "WAVE")) throw fail("not a RIFF WAVE file");
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::span<const std::uint8_t> data;
  bool haveFormat = false, haveData = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::uint32_t size = Get32(b, at + 4);
    std::size_t body = at + 8;
    // The loop condition guarantees body <= b.size(), so this subtraction cannot wrap, whereas
    // body + size could where size_t has 32 bits.
    if (size > b.size() - body) throw fail("a chunk runs past the end of the file");
    if (IsTag(b, at, "fmt ")) {
      if (size < 16) throw fail("the format chunk is too short");
      format = static_cast<int>(Get16(b, body));
      channels = static_cast<int>(Get16(b, body + 2));
      // A rate beyond the int range turns negative here and fails the rate < 1 check after the
      // loop.
      rate = static_cast<int>(Get32(b, body + 4));
      bits = static_cast<int>(Get16(b, body + 14));
      haveFormat = true;
    } else if (IsTag(b, at, "data")) {
      data = b.subspan(body, size);
      haveData = true;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!haveFormat || !haveData) throw fail("the format or data chunk is missing");
  bool pcm = format == 1 && (bits == 8 || bits == 16), flt = format == 3 && bits == 32;
  if (!pcm && !flt) throw fail(fmt::format("format {0} with {1} bits is not supported", format, bits));
  if (channels < 1 || channels > 8 || rate < 1) throw fail(fmt::format("{0} channels at {1} Hz", channels, rate));
  std::size_t width = static_cast<std::size_t>(bits / 8), frame = width * static_cast<std::size_t>(channels);
  // Integer division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames of 4
  // bytes, and 2 bytes are ignored.
  std::size_t frames = data.size() / frame;
  std::vector<float> samples(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    std::size_t at = i * width;
    if (bits == 8) {
      // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about 0.992.
      samples[i] = (static_cast<float>(data[at]) - 128.0f) / 128.0f;
    } else if (bits == 16) {
      samples[i] = static_cast<float>(static_cast<std::int16_t>(Get16(data, at))) / 32768.0f;
    } else {
      std::uint32_t raw = Get32(data, at);
      float v;
      std::memcpy(&v, &raw, sizeof v);
      // NaN and infinities become silence; clamp alone would let NaN through.
      samples[i] = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    }
  }
  return AudioClip::Create(std::move(name), std::move(samples), channels, rate);
}

std::shared_ptr<AudioClip> WavFile::Load(const std::string& path, std::string name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("sound file {0} cannot be read", path));
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Decode(bytes, std::move(name));
}

}  // namespace engine

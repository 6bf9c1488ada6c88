// The browser build's WritePng (platform/sdl/gles/png_writer.h) without libpng: the pixels go into
// the PNG's zlib stream as stored (uncompressed) deflate blocks, which every PNG reader takes.
// Screenshots in the page are rare and land in the memory file system, so size does not matter.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/sdl/gles/png_writer.h"

namespace platform {
namespace {
// Returns the running CRC without the final inversion, so a caller can pass the result back in as
// crc to continue over more data; Chunk applies the closing XOR. The table is built on the first
// call and kept.
std::uint32_t Crc(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0xffffffffu) {
  static std::uint32_t table[256];
  static bool made = false;
  if (!made) {
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    made = true;
  }
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
  return crc;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

// The length counts the body alone, while the CRC covers the four type letters and the body.
// typeAt is an index because the inserts may reallocate out and leave a pointer dangling.
void Chunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& body) {
  PutU32(out, static_cast<std::uint32_t>(body.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  PutU32(out, Crc(out.data() + typeAt, body.size() + 4) ^ 0xffffffffu);
}
}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
    engine::Log::Error("screenshot {0}: {1}x{2} does not match {3} bytes of pixels", path, width, height, rgba.size());
    return false;
  }
  // Each row: filter byte 0, then the row's pixels.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> raw;
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgba.begin() + static_cast<std::ptrdiff_t>(y * rowBytes),
               rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * rowBytes));
  }
  // The zlib header: deflate with a 32 KB window. Read as one big-endian number it must divide by
  // 31, and 0x7801 is 31 * 991.
  std::vector<std::uint8_t> zlib = {0x78, 0x01};
  // The Adler-32 sums that close the zlib stream, taken over the filter bytes and pixels but not
  // over the block headers below.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521u;
    b = (b + a) % 65521u;
  }
  // A stored block's length has 16 bits, so 65535 bytes is the most it holds. A 200x100 image
  // gives 801 * 100 = 80100 raw bytes, split into blocks of 65535 and 14565.
  for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const std::size_t size = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + size >= raw.size();
    // Bit 0 marks the final block and the zero type bits mean stored. Length and complement follow
    // low byte first, unlike PutU32: 14565 is written as E5 38 1A C7.
    zlib.push_back(last ? 1 : 0);
    zlib.push_back(static_cast<std::uint8_t>(size));
    zlib.push_back(static_cast<std::uint8_t>(size >> 8));
    zlib.push_back(static_cast<std::uint8_t>(~size));
    zlib.push_back(static_cast<std::uint8_t>(~size >> 8));
    zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                raw.begin() + static_cast<std::ptrdiff_t>(at + size));
    if (last) break;
  }
  PutU32(zlib, (b << 16) | a);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> header;
  PutU32(header, static_cast<std::uint32_t>(width));
  PutU32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter method, no interlace
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", zlib);
  Chunk(png, "IEND", {});

  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    engine::Log::Error("screenshot {0} could not be created", path);
    return false;
  }
  // A full buffered write can still fail when flushed, so fclose is checked too; it stands first
  // in the condition so that the file is closed even after a short write.
  const bool ok = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  if (std::fclose(file) != 0 || !ok) {
    engine::Log::Error("screenshot {0} could not be written", path);
    return false;
  }
  return true;
}

}  // namespace platform

/*
 * Stores and edits the pixels as one byte vector, four bytes to a pixel and row after row.
 * Single-pixel access goes through one bounds-checked offset, and whole-image changes check their
 * size or byte count first, so a refused argument throws before anything is altered. Each
 * successful edit moves the version, which is how a changed texture gets noticed.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {
namespace {
std::uint64_t NextTextureId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
// Clamps before scaling, so values outside 0..1 saturate instead of wrapping in the byte. Rounds
// to nearest: 0.5 becomes 127.5 and then 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
void CheckSize(int w, int h) {
  if (w < 1 || h < 1) throw std::invalid_argument(fmt::format("texture size {0}x{1} is not positive", w, h));
}
}  // namespace

Texture::Texture(int w, int h, Color fill) : id(NextTextureId()), width(w), height(h) {
  // Must come before the casts below, where a negative size would turn into a huge unsigned one.
  CheckSize(w, h);
  pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  Fill(fill);
  // Fill has already bumped the version to 2; this puts a new texture back at 1.
  version = 1;
}

std::size_t Texture::Offset(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height)
    throw std::out_of_range(fmt::format("pixel ({0}, {1}) outside a {2}x{3} texture", x, y, width, height));
  // In a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. The product is taken in
  // size_t so that large sizes do not overflow int.
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

Color Texture::GetPixel(int x, int y) const {
  std::size_t o = Offset(x, y);
  return Color{pixels[o], pixels[o + 1], pixels[o + 2], pixels[o + 3]} / 255.0f;
}

void Texture::SetPixel(int x, int y, Color c) {
  std::size_t o = Offset(x, y);
  pixels[o] = ToByte(c.r);
  pixels[o + 1] = ToByte(c.g);
  pixels[o + 2] = ToByte(c.b);
  pixels[o + 3] = ToByte(c.a);
  ++version;
}

void Texture::SetPixels32(std::vector<std::uint8_t> rgba) {
  if (rgba.size() != pixels.size())
    throw std::invalid_argument(
        fmt::format("{0} bytes given for a {1}x{2} texture that needs {3}", rgba.size(), width, height, pixels.size()));
  pixels = std::move(rgba);
  ++version;
}

void Texture::Resize(int newWidth, int newHeight, Color fill) {
  CheckSize(newWidth, newHeight);
  width = newWidth;
  height = newHeight;
  // The old picture is not kept or scaled. Fill then writes the colour and bumps the version for
  // the whole resize.
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  Fill(fill);
}

void Texture::Fill(Color c) {
  const std::uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  for (std::size_t i = 0; i < pixels.size(); i += 4) std::copy(px, px + 4, pixels.begin() + static_cast<long>(i));
  ++version;
}

void Texture::SetFilterMode(FilterMode mode) {
  // Setting the mode it already has leaves the version alone, which spares an upload.
  if (filterMode == mode) return;
  filterMode = mode;
  ++version;
}

void Texture::SetWrapMode(WrapMode mode) {
  if (wrapMode == mode) return;
  wrapMode = mode;
  ++version;
}

}  // namespace engine

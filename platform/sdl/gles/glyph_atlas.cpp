/*
 * Packs one-byte coverage bitmaps onto shelves in a CPU buffer and mirrors that buffer into a GL
 * texture on demand. Insert and Clear touch only CPU memory and widen a range of dirty rows;
 * Texture uploads that range and empties it. Texture must therefore be called after the last
 * Insert and before the draw that samples the new glyphs.
 */
#include "platform/sdl/gles/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace platform {

GlyphAtlas::GlyphAtlas(int atlasSize) : size(atlasSize), pixels(static_cast<std::size_t>(atlasSize) * atlasSize, 0) {}

GlyphAtlas::~GlyphAtlas() {
  if (texture) glDeleteTextures(1, &texture);
}

std::optional<AtlasRect> GlyphAtlas::Insert(int width, int height, const std::uint8_t* rows, int pitch) {
  // One pixel of padding keeps bilinear filtering from bleeding neighbours into a glyph.
  int w = width + 1, h = height + 1;
  // The padding counts here too, so the largest bitmap a 1024 atlas takes is 1023 by 1023.
  if (w > size || h > size) return std::nullopt;
  // The shelf is as tall as its tallest bitmap plus padding. In an empty atlas a 10x12 glyph lands
  // at (0, 0), the next starts at x = 11, and the shelf after them starts at y = 13 if none was
  // taller.
  if (shelfX + w > size) {
    shelfY += shelfHeight;
    shelfX = 0;
    shelfHeight = 0;
  }
  if (shelfY + h > size) return std::nullopt;
  AtlasRect r{shelfX, shelfY, width, height};
  for (int row = 0; row < height; ++row)
    std::memcpy(&pixels[static_cast<std::size_t>(r.y + row) * size + r.x], rows + static_cast<std::ptrdiff_t>(row) * pitch,
                static_cast<std::size_t>(width));
  shelfX += w;
  shelfHeight = std::max(shelfHeight, h);
  // Equal bounds mean nothing is waiting, so the range starts afresh; merging with the resting 0,
  // 0 would stretch every upload back to row 0.
  if (dirtyMinY == dirtyMaxY) {
    dirtyMinY = r.y;
    dirtyMaxY = r.y + height;
  } else {
    dirtyMinY = std::min(dirtyMinY, r.y);
    dirtyMaxY = std::max(dirtyMaxY, r.y + height);
  }
  return r;
}

// Rectangles handed out earlier no longer hold their glyphs. All rows become dirty so that the
// next Texture call wipes the old glyphs from the GPU copy as well.
void GlyphAtlas::Clear() {
  std::fill(pixels.begin(), pixels.end(), 0);
  shelfX = shelfY = shelfHeight = 0;
  dirtyMinY = 0;
  dirtyMaxY = size;
  ++generation;
}

#ifdef __EMSCRIPTEN__
std::vector<std::uint8_t> GlyphAtlas::WhiteWithAlpha(int fromRow, int toRow) const {
  const std::size_t first = static_cast<std::size_t>(fromRow) * size, last = static_cast<std::size_t>(toRow) * size;
  std::vector<std::uint8_t> texels(2 * (last - first), 255);
  // Even bytes stay 255 as luminance, odd bytes take the coverage: with first = 2048, pixel 2050
  // goes to byte 5.
  for (std::size_t i = first; i < last; ++i) texels[2 * (i - first) + 1] = pixels[i];
  return texels;
}
#endif

GLuint GlyphAtlas::Texture() {
  if (!texture) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed without gaps, while GL assumes four-byte row alignment by default and would
    // misread widths that are not a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
#ifdef __EMSCRIPTEN__
    // WebGL2 has no texture swizzle: white with the coverage as alpha, two bytes a texel.
    const std::vector<std::uint8_t> texels = WhiteWithAlpha(0, size);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, size, size, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, texels.data());
#else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
#endif
    // There are no mipmaps, and the default minifying filter needs them for the texture to be
    // complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
#ifndef __EMSCRIPTEN__
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
#endif
    dirtyMinY = dirtyMaxY = 0;
  } else if (dirtyMaxY > dirtyMinY) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
#ifdef __EMSCRIPTEN__
    const std::vector<std::uint8_t> texels = WhiteWithAlpha(dirtyMinY, dirtyMaxY);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyMinY, size, dirtyMaxY - dirtyMinY, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                    texels.data());
#else
    // Whole rows are sent, so the block is contiguous in pixels and needs no row length setting.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyMinY, size, dirtyMaxY - dirtyMinY, GL_RED, GL_UNSIGNED_BYTE,
                    &pixels[static_cast<std::size_t>(dirtyMinY) * size]);
#endif
    dirtyMinY = dirtyMaxY = 0;
  }
  return texture;
}

}  // namespace platform

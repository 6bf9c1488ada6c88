#pragma once
// One texture holding every glyph the text renderer has drawn, packed in shelves. Coverage is one
// byte per pixel; the texture's swizzle reads it as white with that alpha, so text goes through
// the same sprite shader (and the same batches) as images. When the atlas is full it starts over
// and bumps its generation, and whoever laid out text with the old one lays it out again.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sdl/gles/gl.h"

namespace platform {

struct AtlasRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int size = 1024);
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;
  ~GlyphAtlas();

  /** Copies a coverage bitmap (rows top first) into free space; nothing when the atlas is full. */
  std::optional<AtlasRect> Insert(int width, int height, const std::uint8_t* rows, int pitch);
  /** Forgets every glyph and bumps the generation. */
  void Clear();
  int Size() const { return size; }
  std::uint32_t Generation() const { return generation; }
  /** The GL texture with every inserted glyph uploaded (needs a current context). */
  GLuint Texture();

 private:
#ifdef __EMSCRIPTEN__
  /** Rows [fromRow, toRow) as luminance-alpha texels for WebGL2, which cannot swizzle a red texture. */
  std::vector<std::uint8_t> WhiteWithAlpha(int fromRow, int toRow) const;
#endif
  int size;
  std::vector<std::uint8_t> pixels;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
  int dirtyMinY = 0, dirtyMaxY = 0;  // rows to upload, [min, max)
  std::uint32_t generation = 0;
  GLuint texture = 0;
};

}  // namespace platform

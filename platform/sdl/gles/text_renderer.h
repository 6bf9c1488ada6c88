#pragma once
// Text with FreeType: UTF-8 strings laid out in a rectangle (wrapped at spaces, and between CJK
// characters, which need none), glyphs rasterised once per pixel size into the glyph atlas.
// DejaVu Sans draws Latin, Cyrillic and Greek text; WenQuanYi Micro Hei draws the glyphs DejaVu
// lacks. A missing font is logged once and its text is simply not drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"
#include "platform/sdl/gles/glyph_atlas.h"

namespace platform {

struct TextStyle {
  int pixelSize = 14;
  bool bold = false;
  bool italic = false;
  engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
  float lineSpacing = 1;
  /** A font file name (without extension) looked up in the font folders; empty for the default. */
  std::string_view fontName;
};

/** One glyph quad in pixels from the lower-left corner of the text's rectangle, and its atlas uvs
 *  (v0 at the glyph's bottom edge). */
struct PlacedGlyph {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
};

class TextRenderer {
 public:
  /** fontDir is searched before the system font folders (empty: only those; searchSystemFonts
   *  false: only fontDir). */
  explicit TextRenderer(std::string fontDir = "", bool searchSystemFonts = true);
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;
  ~TextRenderer();

  /** True when the default font loaded (text can be drawn). */
  bool Available();
  /** Lays out text in a width x height rectangle (pixels), replacing out; lines wrap at width and
   *  may run past the top or bottom. False when no font is available. */
  bool Layout(std::string_view utf8, const TextStyle& style, float width, float height, std::vector<PlacedGlyph>& out);
  /** Number of lines of the last Layout. */
  int LastLineCount() const { return lastLineCount; }
  /** Codepoints of the last Layout that no font had a glyph for. */
  int LastMissingGlyphs() const { return lastMissing; }
  GlyphAtlas& Atlas() { return atlas; }

  /** Decodes UTF-8, replacing malformed sequences with U+FFFD. */
  static void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);

 private:
  struct Fonts;
  struct Glyph;
  const Glyph* FindGlyph(char32_t codepoint, const TextStyle& style);
  bool LayoutOnce(const TextStyle& style, float width, float height, std::vector<PlacedGlyph>& out);

  std::unique_ptr<Fonts> fonts;
  GlyphAtlas atlas;
  std::vector<char32_t> codepoints;
  std::vector<const Glyph*> glyphs;
  std::vector<std::pair<int, int>> lines;  // [first, last) codepoint index per line
  std::vector<float> lineWidths;
  int lastLineCount = 0;
  int lastMissing = 0;
};

}  // namespace platform

/*
 * Turns UTF-8 text into positioned quads whose texture coordinates point at glyph bitmaps in a
 * shared atlas. Layout loads the fonts on first use, decodes the text and runs LayoutOnce, which
 * looks up each character through FindGlyph, breaks lines and then places them by the anchor.
 * FindGlyph renders with FreeType on a cache miss and stores the result under a packed key. The
 * cached glyphs and the atlas must be cleared together; the atlas generation tells LayoutOnce that
 * this happened and its pointers are stale. Positions are in pixels with y upwards from the bottom
 * of the box.
 */
#include "platform/sdl/gles/text_renderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <cmath>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "engine/core/log.h"

namespace platform {
namespace {

// A face with the pixel size last set on it, 0 for none yet, so SetSize can skip repeated calls.
struct FaceSlot {
  FT_Face face = nullptr;
  int size = 0;
};

// In pixels relative to the baseline; the descender is negative because it lies below.
struct LineMetrics {
  float ascender = 0, descender = 0, height = 0;
};

// Used for line breaking only: a line may break before or after these characters without a space.
// Which font draws them is decided by glyph lookup, not here.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

// Joiners and variation selectors have no look of their own; drawing them as boxes would be wrong.
bool IsInvisible(char32_t c) {
  // Carriage return is listed so that CR LF text breaks once, at the line feed, and shows no box.
  return c == '\r' || (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF || (c >= 0xFE00 && c <= 0xFE0F);
}

}  // namespace

// Left and top offset the bitmap from the pen and the baseline. A blank glyph such as a space has
// drawn false but still moves the pen by its advance; missing marks a character that no candidate
// font has.
struct TextRenderer::Glyph {
  AtlasRect rect;
  int left = 0, top = 0;
  float advance = 0;
  bool drawn = false;
  bool missing = false;
};

struct TextRenderer::Fonts {
  FT_Library library = nullptr;
  std::vector<std::string> dirs;
  FaceSlot regular, bold, italic, boldItalic, cjk;
  // Referred to by index in namedIndex and in glyph keys, because adding a font can move the
  // slots. A pointer from Named is good only until the next font is added.
  std::vector<FaceSlot> named;
  std::map<std::string, int, std::less<>> namedIndex;  // -1: looked for and not found
  bool tried = false;
  bool available = false;
  // Map entries do not move when the table grows, so pointers to glyphs hold until the map is
  // cleared.
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  std::unordered_map<int, LineMetrics> metrics;

  ~Fonts() {
    // Faces go before the library: FT_Done_FreeType also destroys the faces it owns, and releasing
    // one afterwards would touch freed memory.
    for (FaceSlot* s : {&regular, &bold, &italic, &boldItalic, &cjk})
      if (s->face) FT_Done_Face(s->face);
    for (auto& s : named)
      if (s.face) FT_Done_Face(s.face);
    if (library) FT_Done_FreeType(library);
  }

  // The first folder holding the file wins, so the order of dirs is the order of preference. The
  // error_code form makes an unreadable or absent folder count as not found instead of throwing.
  std::string FindFile(std::string_view file) const {
    for (const auto& dir : dirs) {
      std::error_code ec;
      std::filesystem::path p = std::filesystem::path(dir) / file;
      if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
  }

  // Returns null silently when no folder has the file, leaving the message to the caller, and with
  // a warning when the file exists but cannot be opened. Face 0 is used, the first one in a
  // collection.
  FT_Face Open(std::string_view file) const {
    std::string path = FindFile(file);
    if (path.empty()) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
      engine::Log::Warning("font {0} could not be read", path);
      return nullptr;
    }
    return face;
  }

  void Load() {
    // Set first, so a failed start is logged once and not retried for each text.
    tried = true;
    if (FT_Init_FreeType(&library) != 0) {
      engine::Log::Error("FreeType did not start: text is not drawn");
      return;
    }
    regular.face = Open("DejaVuSans.ttf");
    if (!regular.face) {
      engine::Log::Error("font DejaVuSans.ttf not found in {0} folders: text is not drawn", dirs.size());
      return;
    }
    // Only the regular face is required. A style whose file is absent keeps a null face, and
    // FindGlyph falls back to the regular one.
    bold.face = Open("DejaVuSans-Bold.ttf");
    italic.face = Open("DejaVuSans-Oblique.ttf");
    boldItalic.face = Open("DejaVuSans-BoldOblique.ttf");
    cjk.face = Open("wqy-microhei.ttc");
    if (!cjk.face) engine::Log::Warning("font wqy-microhei.ttc not found: Chinese, Japanese and Korean text shows boxes");
    available = true;
  }

  // Looks a font up by its bare file name, trying the three extensions in turn. Failure is cached
  // as -1, so the folders are searched and the warning logged once per name.
  FaceSlot* Named(std::string_view name) {
    auto it = namedIndex.find(name);
    if (it == namedIndex.end()) {
      int index = -1;
      for (const char* ext : {".ttf", ".otf", ".ttc"}) {
        std::string file = std::string(name) + ext;
        if (FT_Face face = Open(file)) {
          named.push_back(FaceSlot{face, 0});
          index = static_cast<int>(named.size()) - 1;
          break;
        }
      }
      if (index < 0) engine::Log::Warning("font {0} not found, the default font is used", name);
      it = namedIndex.emplace(std::string(name), index).first;
    }
    return it->second < 0 ? nullptr : &named[static_cast<std::size_t>(it->second)];
  }

  static bool SetSize(FaceSlot& slot, int size) {
    if (slot.size == size) return true;
    // Width 0 tells FreeType to use the height for both. On failure the recorded size is left
    // alone, so the next call tries again.
    if (FT_Set_Pixel_Sizes(slot.face, 0, static_cast<FT_UInt>(size)) != 0) return false;
    slot.size = size;
    return true;
  }

  // Line metrics come from the regular face whatever font the text uses, so lines with fallback
  // glyphs keep the same spacing. The regular face must be loaded, which Layout ensures through
  // Available.
  const LineMetrics& Metrics(int size) {
    auto it = metrics.find(size);
    if (it != metrics.end()) return it->second;
    LineMetrics m;
    if (SetSize(regular, size)) {
      const FT_Size_Metrics& sm = regular.face->size->metrics;
      // FreeType gives these in 64ths of a pixel: 1152 is 18 pixels.
      m.ascender = static_cast<float>(sm.ascender) / 64.0f;
      m.descender = static_cast<float>(sm.descender) / 64.0f;
      m.height = static_cast<float>(sm.height) / 64.0f;
    } else {
      // Rough proportions for when the size cannot be set: size 20 gives 16 up, 4 down and a line
      // height of 24.
      m = LineMetrics{static_cast<float>(size) * 0.8f, -static_cast<float>(size) * 0.2f, static_cast<float>(size) * 1.2f};
    }
    return metrics.emplace(size, m).first->second;
  }
};

// Only collects folders; font files are first looked for when Available is called. The given
// folder goes in first, so its fonts win over the system's.
TextRenderer::TextRenderer(std::string fontDir, bool searchSystemFonts) : fonts(std::make_unique<Fonts>()) {
  if (!fontDir.empty()) fonts->dirs.push_back(std::move(fontDir));
  if (!searchSystemFonts) return;
  for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/wqy", "/usr/share/fonts/truetype",
                          "/usr/share/fonts/opentype", "/usr/local/share/fonts"})
    fonts->dirs.emplace_back(dir);
}

TextRenderer::~TextRenderer() = default;

bool TextRenderer::Available() {
  if (!fonts->tried) fonts->Load();
  return fonts->available;
}

// Malformed input never stops the decoding: a bad byte becomes U+FFFD and reading resumes at the
// next byte, so later text is still found.
void TextRenderer::DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
  out.clear();
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    unsigned char c = s[i];
    // The leading bits tell how many bytes follow; -1 means a stray continuation byte or one that
    // cannot start a character. C3 starts with 110, so one byte follows.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // Also catches a sequence cut off by the end of the text, which keeps the loop below inside
    // the buffer.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= n) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps the payload bits of the first byte, then each following byte adds six: C3 A9 gives 3,
    // then 3 * 64 + 41 = 233, U+00E9.
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = s[i + static_cast<std::size_t>(k)];
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are malformed too.
    static constexpr char32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is rejected; only one byte is
    // skipped, and the 80 then gives a second replacement.
    if (!ok || cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
}

// Returns the cached glyph or renders it now, and never returns null. A call that renders may
// clear the atlas and the cache, which invalidates glyph pointers from earlier calls.
const TextRenderer::Glyph* TextRenderer::FindGlyph(char32_t cp, const TextStyle& style) {
  Fonts& f = *fonts;
  FaceSlot* namedFace = style.fontName.empty() ? nullptr : f.Named(style.fontName);
  // One more than the index, so 0 can stand for no named font.
  int namedId = namedFace ? static_cast<int>(namedFace - f.named.data()) + 1 : 0;
  // The fields must not overlap: a code point fits in 21 bits, the pixel size has the next 12,
  // enough for the limit of 512 set in Layout, then one bit each for bold and italic, and the font
  // id above.
  std::uint64_t key = static_cast<std::uint64_t>(cp) | (static_cast<std::uint64_t>(style.pixelSize) << 21) |
                      (static_cast<std::uint64_t>(style.bold) << 33) | (static_cast<std::uint64_t>(style.italic) << 34) |
                      (static_cast<std::uint64_t>(namedId) << 35);
  auto it = f.glyphs.find(key);
  if (it != f.glyphs.end()) return &it->second;

  // Candidates in order of preference, each with whether bold must be made up by emboldening.
  std::pair<FaceSlot*, bool> chain[4];
  int count = 0;
  if (namedFace) chain[count++] = {namedFace, style.bold};
  // These faces are bold or slanted by design, so they are added without emboldening. Slant is not
  // made up: when the slanted face is absent or lacks the character, the text comes out upright.
  FaceSlot* styled = style.bold && style.italic ? &f.boldItalic : style.bold ? &f.bold : style.italic ? &f.italic : nullptr;
  if (styled && styled->face) chain[count++] = {styled, false};
  chain[count++] = {&f.regular, style.bold};
  if (f.cjk.face) chain[count++] = {&f.cjk, style.bold};

  Glyph glyph;
  FaceSlot* slot = nullptr;
  bool embolden = false;
  FT_UInt index = 0;
  for (int i = 0; i < count && !slot; ++i) {
    // Index 0 is FreeType's answer for a character the face lacks, so the first face with a
    // non-zero index wins. The CJK face comes last and only fills gaps.
    FT_UInt found = FT_Get_Char_Index(chain[i].first->face, cp);
    if (found) slot = chain[i].first, embolden = chain[i].second, index = found;
  }
  if (!slot) {
    // The regular font's missing-glyph box shows that something is there.
    slot = &f.regular;
    embolden = style.bold;
    glyph.missing = true;
  }
  // Outlines are requested even where the font has embedded bitmaps. If this fails, the glyph is
  // still cached, undrawn and with no advance, so it is not tried again.
  if (Fonts::SetSize(*slot, style.pixelSize) && FT_Load_Glyph(slot->face, index, FT_LOAD_NO_BITMAP) == 0) {
    FT_GlyphSlot g = slot->face->glyph;
    // Done before the advance is read, since emboldening can widen it.
    if (embolden) FT_GlyphSlot_Embolden(g);
    glyph.advance = static_cast<float>(g->advance.x) / 64.0f;
    if (FT_Render_Glyph(g, FT_RENDER_MODE_NORMAL) == 0 && g->bitmap.width > 0 && g->bitmap.rows > 0 &&
        g->bitmap.pitch > 0) {
      int w = static_cast<int>(g->bitmap.width), h = static_cast<int>(g->bitmap.rows);
      auto rect = atlas.Insert(w, h, g->bitmap.buffer, g->bitmap.pitch);
      if (!rect) {
        // Full: start the atlas over. Glyphs found earlier are gone, so callers lay out again.
        atlas.Clear();
        f.glyphs.clear();
        // The rendered bitmap is still in FreeType's glyph slot, so it can go into the emptied
        // atlas without rendering again. If it does not fit even there, the glyph stays undrawn
        // but keeps its advance.
        rect = atlas.Insert(w, h, g->bitmap.buffer, g->bitmap.pitch);
      }
      if (rect) {
        glyph.rect = *rect;
        glyph.left = g->bitmap_left;
        glyph.top = g->bitmap_top;
        glyph.drawn = true;
      }
    }
  }
  // Added after any clearing above, so the new glyph belongs to the fresh atlas.
  return &f.glyphs.emplace(key, glyph).first->second;
}

// Returns false only when the fonts are not available, with out empty and the counters at 0.
bool TextRenderer::Layout(std::string_view utf8, const TextStyle& style, float width, float height,
                          std::vector<PlacedGlyph>& out) {
  out.clear();
  lastLineCount = 0;
  lastMissing = 0;
  if (!Available()) return false;
  DecodeUtf8(utf8, codepoints);
  TextStyle clamped = style;
  // Keeps the size within what the glyph key can hold and above zero.
  clamped.pixelSize = std::clamp(style.pixelSize, 1, 512);
  // A full atlas mid-way invalidates the glyphs found so far; a second pass runs on a fresh one.
  for (int attempt = 0; attempt < 2; ++attempt)
    if (LayoutOnce(clamped, width, height, out)) return true;
  return true;
}

// Returns false when the atlas was restarted while glyphs were being collected; nothing is placed
// in that case, so the caller can simply run it again.
bool TextRenderer::LayoutOnce(const TextStyle& style, float width, float height, std::vector<PlacedGlyph>& out) {
  out.clear();
  std::uint32_t generation = atlas.Generation();
  glyphs.clear();
  for (char32_t cp : codepoints) {
    if (cp == '\n' || IsInvisible(cp)) {
      // A null entry keeps glyphs and codepoints at matching indices, which the loops below depend
      // on.
      glyphs.push_back(nullptr);
      continue;
    }
    // A tab is drawn as one space, but the line breaking below does not treat it as a place to
    // break.
    glyphs.push_back(FindGlyph(cp == '\t' ? U' ' : cp, style));
  }
  if (atlas.Generation() != generation) return false;

  auto advance = [&](int i) { return glyphs[static_cast<std::size_t>(i)] ? glyphs[static_cast<std::size_t>(i)]->advance : 0.0f; };
  lines.clear();
  lineWidths.clear();
  // Trailing spaces are left out of the width, so centred and right-aligned lines line up on their
  // visible text. The stored range still includes them.
  auto emitLine = [&](int first, int last) {
    int end = last;
    while (end > first && codepoints[static_cast<std::size_t>(end - 1)] == U' ') --end;
    float w = 0;
    for (int k = first; k < end; ++k) w += advance(k);
    lines.emplace_back(first, last);
    lineWidths.push_back(w);
  };
  const int n = static_cast<int>(codepoints.size());
  const bool wrap = width > 0;
  float x = 0;
  // brk is the last place the line may break, -1 for none. With brkSkips it is a space that the
  // break swallows; otherwise it is the first character of the next line.
  int start = 0, brk = -1;
  bool brkSkips = false;
  for (int i = 0; i < n; ++i) {
    char32_t cp = codepoints[static_cast<std::size_t>(i)];
    if (cp == '\n') {
      emitLine(start, i);
      start = i + 1;
      x = 0;
      brk = -1;
      continue;
    }
    bool cjk = IsCjk(cp);
    if (cjk && i > start) brk = i, brkSkips = false;
    float adv = advance(i);
    // Spaces may hang over the edge, and half a pixel of slack absorbs rounding. A word with no
    // break before it runs past the width. With 10-pixel advances and width 50, "ab cdef"
    // overflows at e (60 > 50.5) and breaks at the space.
    if (wrap && cp != U' ' && x + adv > width + 0.5f && i > start && brk > start) {
      emitLine(start, brk);
      start = brkSkips ? brk + 1 : brk;
      x = 0;
      // Characters already passed since the break move to the new line, so their width is counted
      // again: in that example c and d give 20 before e is added.
      for (int k = start; k < i; ++k) x += advance(k);
      brk = -1;
    }
    if (cp == U' ') brk = i, brkSkips = true;
    else if (cjk) brk = i + 1, brkSkips = false;
    x += adv;
  }
  // The last line is emitted even when empty, so empty text has one line, and so does the part
  // after a final newline.
  emitLine(start, n);

  const LineMetrics& m = fonts->Metrics(style.pixelSize);
  float lineHeight = m.height * style.lineSpacing;
  // From the top of the first line to the bottom of the last. Two lines with ascender 16,
  // descender -4 and line height 24 give 24 + 20 = 44.
  float block = static_cast<float>(lines.size() - 1) * lineHeight + (m.ascender - m.descender);
  int anchor = static_cast<int>(style.alignment);
  int column = anchor % 3, row = anchor / 3;  // TextAnchor runs upper-left .. lower-right
  // Top edge of the block, measured from the bottom of the box: at height 100 and block 44 it is
  // 100 for the upper row, 72 for the middle and 44 for the lower.
  float top = row == 0 ? height : row == 1 ? (height + block) * 0.5f : block;
  const float size = static_cast<float>(atlas.Size());
  for (std::size_t l = 0; l < lines.size(); ++l) {
    // Rounded to whole pixels so the glyph bitmaps are not blurred by falling between them.
    float baseline = std::round(top - m.ascender - static_cast<float>(l) * lineHeight);
    float lw = lineWidths[l];
    // With width 0, centred text is laid out around x = 0 and right-aligned text ends there.
    float pen = std::round(column == 0 ? 0 : column == 1 ? (width - lw) * 0.5f : width - lw);
    for (int i = lines[l].first; i < lines[l].second; ++i) {
      const Glyph* g = glyphs[static_cast<std::size_t>(i)];
      if (!g) continue;
      if (g->missing) ++lastMissing;
      if (g->drawn) {
        // The pen keeps its fraction and only the drawn position is rounded, so rounding errors do
        // not add up along the line.
        float x0 = std::round(pen) + static_cast<float>(g->left);
        float y1 = baseline + static_cast<float>(g->top);
        // Bottom-left and top-right corners, each set followed by its texture coordinates. Atlas
        // rows run downwards, so the lower edge of the quad takes rect.y plus the height.
        out.push_back(PlacedGlyph{x0, y1 - static_cast<float>(g->rect.height), x0 + static_cast<float>(g->rect.width), y1,
                                  static_cast<float>(g->rect.x) / size,
                                  static_cast<float>(g->rect.y + g->rect.height) / size,
                                  static_cast<float>(g->rect.x + g->rect.width) / size,
                                  static_cast<float>(g->rect.y) / size});
      }
      pen += g->advance;
    }
  }
  lastLineCount = static_cast<int>(lines.size());
  return true;
}

}  // namespace platform

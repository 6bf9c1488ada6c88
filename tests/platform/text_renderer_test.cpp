// Text layout without a GL context: decoding, fallback fonts, wrapping and alignment.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sdl/gles/text_renderer.h"

using platform::PlacedGlyph;
using platform::TextRenderer;
using platform::TextStyle;

namespace {
// Runs the text renderer without drawing and checks what it hands back: decoded code points,
// placed glyph quads and the line and missing-glyph counts of the last layout. The fixture shares
// one renderer and one glyph list, which successive Layout calls refill, so measurements have to
// be taken before the next call. Left, Right and Top reduce that list to the outer edges of the
// drawn glyphs, with y growing upwards. The decoding test and the missing-font test need no
// installed font and so stay outside the fixture.
class TextRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip raised in SetUp also keeps the test body from running, so no test below has to cope
    // with a renderer without fonts.
    if (!text.Available()) GTEST_SKIP() << "DejaVu Sans is not installed";
  }
  static float Left(const std::vector<PlacedGlyph>& g) {
    float v = 1e9f;
    for (const auto& p : g) v = std::min(v, p.x0);
    return v;
  }
  static float Right(const std::vector<PlacedGlyph>& g) {
    float v = -1e9f;
    for (const auto& p : g) v = std::max(v, p.x1);
    return v;
  }
  static float Top(const std::vector<PlacedGlyph>& g) {
    float v = -1e9f;
    for (const auto& p : g) v = std::max(v, p.y1);
    return v;
  }
  TextRenderer text;
  std::vector<PlacedGlyph> glyphs;
};
}  // namespace

TEST(Utf8Test, DecodesAndReplacesMalformedSequences) {
  struct Case {
    std::string input;
    std::u32string expected;
  } cases[] = {
      {"Az", U"Az"},
      {"\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x9A\x97", U"\u00E9\u4F60\U0001F697"},
      {"a\xC3", U"a\uFFFD"},             // cut short at the end
      {"\xC0\xAF", U"\uFFFD\uFFFD"},     // overlong slash
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate half
      {"\xE4\x41", U"\uFFFD\x41"},       // continuation missing
  };
  // The vector is reused on purpose: DecodeUtf8 has to replace its contents, or each case would
  // still carry the code points of the one before.
  std::vector<char32_t> out;
  for (const auto& c : cases) {
    TextRenderer::DecodeUtf8(c.input, out);
    EXPECT_EQ(std::u32string(out.begin(), out.end()), c.expected) << c.input;
  }
}

TEST_F(TextRendererTest, ChineseComesFromTheFallbackFont) {
  TextStyle style;
  style.pixelSize = 32;
  ASSERT_TRUE(text.Layout("Car 车库 Ж", style, 1000, 100, glyphs));
  // Three Latin letters, two Chinese characters and one Cyrillic letter make six; the two spaces
  // add no quad.
  EXPECT_EQ(glyphs.size(), 6u) << "spaces take room but draw nothing";
  EXPECT_EQ(text.LastMissingGlyphs(), 0);
  EXPECT_EQ(text.LastLineCount(), 1);
  style.bold = true;
  ASSERT_TRUE(text.Layout("车库", style, 1000, 100, glyphs));
  EXPECT_EQ(text.LastMissingGlyphs(), 0);
}

TEST_F(TextRendererTest, WrapsAtSpacesAndBetweenChineseCharacters) {
  TextStyle style;
  style.pixelSize = 20;
  ASSERT_TRUE(text.Layout("merge", style, 0, 100, glyphs));
  // Measured from the drawn edges at width 0, which sets no wrapping limit.
  float word = Right(glyphs) - Left(glyphs);
  // Room for about one and a half words: every word gets its own line and none is broken.
  ASSERT_TRUE(text.Layout("merge merge merge", style, word * 1.5f, 100, glyphs));
  EXPECT_EQ(text.LastLineCount(), 3);
  EXPECT_EQ(glyphs.size(), 15u);
  ASSERT_TRUE(text.Layout("one\ntwo", style, 0, 100, glyphs));
  EXPECT_EQ(text.LastLineCount(), 2);
  style.pixelSize = 30;
  ASSERT_TRUE(text.Layout("你好你好你好", style, 70, 100, glyphs));  // two characters a line
  EXPECT_EQ(text.LastLineCount(), 3);
  // At 30 pixels two characters take about 60 of the 70 available and a third would need 90, so
  // six characters fill three lines. The bound leaves two pixels of slack.
  EXPECT_LE(Right(glyphs), 72);
}

TEST_F(TextRendererTest, AlignsInsideTheRectangle) {
  TextStyle style;
  style.pixelSize = 24;
  style.alignment = engine::TextAnchor::UpperLeft;
  ASSERT_TRUE(text.Layout("Coins", style, 400, 200, glyphs));
  EXPECT_LT(Left(glyphs), 5);
  EXPECT_GT(Top(glyphs), 180);
  EXPECT_LE(Top(glyphs), 200);
  style.alignment = engine::TextAnchor::MiddleCenter;
  ASSERT_TRUE(text.Layout("Coins", style, 400, 200, glyphs));
  EXPECT_NEAR((Left(glyphs) + Right(glyphs)) * 0.5f, 200, 3);
  // The top of the capital lies about half its height above the middle of 200, hence roughly 109.
  EXPECT_NEAR(Top(glyphs), 100 + 9, 8);
  style.alignment = engine::TextAnchor::LowerRight;
  ASSERT_TRUE(text.Layout("Coins", style, 400, 200, glyphs));
  EXPECT_NEAR(Right(glyphs), 400, 3);
  EXPECT_LT(Top(glyphs), 30);
}

TEST(TextRendererFontsTest, MissingFontsDrawNothingAndDoNotFail) {
  TextRenderer text("/nonexistent-font-folder", false);
  // Starting with one glyph shows that a failed Layout empties the list instead of leaving old
  // quads behind.
  std::vector<PlacedGlyph> glyphs{PlacedGlyph{}};
  EXPECT_FALSE(text.Available());
  EXPECT_FALSE(text.Layout("Garage", TextStyle{}, 100, 100, glyphs));
  EXPECT_TRUE(glyphs.empty());
}

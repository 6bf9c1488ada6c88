#pragma once
// A UTF-8 string drawn in a rectangle. Glyphs come from the renderer's font atlas; the UI only
// keeps what to draw and how it is placed.
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
 public:
  const std::string& GetText() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  /** Size in canvas units. */
  int FontSize() const { return fontSize; }
  /** At least 1. */
  void SetFontSize(int value) { fontSize = value < 1 ? 1 : value; }
  TextAnchor Alignment() const { return alignment; }
  void SetAlignment(TextAnchor value) { alignment = value; }
  FontStyle GetFontStyle() const { return fontStyle; }
  void SetFontStyle(FontStyle value) { fontStyle = value; }
  /** The font asked of the renderer by name; empty means its default font. */
  const std::string& FontName() const { return fontName; }
  void SetFontName(std::string value) { fontName = std::move(value); }
  float LineSpacing() const { return lineSpacing; }
  void SetLineSpacing(float value) { lineSpacing = value; }

 private:
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontStyle fontStyle = FontStyle::Normal;
  std::string fontName;
  float lineSpacing = 1;
};

}  // namespace engine

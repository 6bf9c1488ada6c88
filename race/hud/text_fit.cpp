/*
 * Shrinks text by scaling its authored size with the ratio of available to estimated width.
 */
#include "race/hud/text_fit.h"

#include <algorithm>
#include <cmath>

#include "core/ui/tip_form.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

int TextFit::FontSizeFor(const std::string& text, int authoredSize, float width) {
  if (authoredSize <= 1 || width <= 0) return std::max(1, authoredSize);
  const float needed = TipForm::EstimateTextWidth(text, authoredSize);
  if (needed <= width) return authoredSize;
  // Size 40 with an estimated width of 200 in a box of 150 gives 30. Rounding down keeps the
  // estimate within the box; the size never drops below 1.
  return std::max(1, static_cast<int>(std::floor(static_cast<float>(authoredSize) * width / needed)));
}

void TextFit::SetFitted(engine::Text& label, std::string text, int authoredSize) {
  const engine::RectTransform* box = label.GetRectTransform();
  const float width = box ? box->GetRect().width : 0;
  label.SetFontSize(width > 0 ? FontSizeFor(text, authoredSize, width) : authoredSize);
  label.SetText(std::move(text));
}

}  // namespace game

#pragma once
// Keeps a one-line number or name inside its box: the text's authored size, made smaller when the
// string would run wider than the box at that size.
#include <string>

namespace engine {
class Text;
}

namespace game {

class TextFit {
 public:
  /** The largest size up to authoredSize at which text fits width canvas units. */
  static int FontSizeFor(const std::string& text, int authoredSize, float width);
  /** Sets the text and the size that fits it into the text's own rectangle. */
  static void SetFitted(engine::Text& label, std::string text, int authoredSize);
};

}  // namespace game

#pragma once
// Looks at a piece of UI the way a player's eye and finger would, after it has been laid out at
// some window shape: text is measured with the real fonts, and the check reports each place where
// the screen would look or feel broken. A fault reads as one line naming the objects involved.
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace engine {
class Transform;
}
namespace platform {
class TextRenderer;
}

namespace layout_check {

struct Options {
  /** Multiplies every font size before measuring (a larger text option must fit too). */
  float textScale = 1;
  /** Pixels a text's ink may pass its box, or two controls may share, before it counts. */
  float tolerance = 1.5f;
};

/** Everything wrong with the UI under root: the portrait column is where forms are laid out, the
 *  window the whole screen. */
std::vector<std::string> Check(const engine::Transform& root, engine::Rect column, engine::Rect window,
                               platform::TextRenderer& text, const Options& options = {});

/** The object's path from root, for messages. */
std::string PathOf(const engine::Transform& t, const engine::Transform* root);

}  // namespace layout_check

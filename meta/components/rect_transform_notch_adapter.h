#pragma once
// Keeps a panel out of the notch and the rounded corners: on a screen whose safe area is smaller
// than the screen, it stretches the panel over its parent and insets its top and bottom by the
// unsafe strips. A screen without a notch leaves the panel as it was.
#include "engine/scene/component.h"

namespace game {

class RectTransformNotchAdapter final : public engine::Component {
 public:
  /** Applies the safe area now; true if the panel was changed. */
  bool Adapt();

 protected:
  // Applied when first enabled rather than on creation: by then the form sits under its canvas,
  // so the panel's height in canvas units is known.
  void OnEnable() override;

 private:
  bool adapted = false;
};

}  // namespace game

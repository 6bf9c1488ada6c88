#pragma once
// A button that shows an on or off state: its image takes the active or the inactive sprite, or,
// while the art has no sprites for it, the active or inactive colour; an optional label reads the
// matching text. What a click does is up to the owner, through OnClick.
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace framework {
class TemplateBinder;
}

namespace game {

class ToggleButton final : public engine::Component {
 public:
  engine::Button* button = nullptr;
  std::shared_ptr<engine::Sprite> activeSprite;
  std::shared_ptr<engine::Sprite> deActiveSprite;
  engine::Color activeColor{0.30f, 0.78f, 0.35f, 1.0f};
  engine::Color deActiveColor{0.55f, 0.57f, 0.62f, 1.0f};
  engine::Text* stateText = nullptr;
  std::string activeText = "ON";
  std::string deActiveText = "OFF";

  void Bind(framework::TemplateBinder& b);

  /** The button's click event; std::logic_error when the template gave no button. */
  engine::Signal<>& OnClick();
  /** Shows the on (true) or off state. */
  void Toggle(bool on);
  bool IsOn() const { return on; }

 private:
  engine::Image* ButtonImage() const;
  bool on = false;
};

}  // namespace game

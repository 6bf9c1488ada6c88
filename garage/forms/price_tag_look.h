#pragma once
// How a price button tells the player whether they can pay: a button they cannot afford turns
// to a flat grey face, its price to thin slate text, and a small "!" badge sits on its corner, so
// the difference shows without reading colours (a lock there would say the car is not reached
// yet). It stays tappable: the tap says what is missing.
#include <memory>

#include "engine/math/types.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class PriceTagLook {
 public:
  /** The face and the price of a button whose price is out of reach. */
  static constexpr const char* ShortFaceSprite = "UI/Button";
  static constexpr engine::Color ShortFaceColor{0.72f, 0.75f, 0.80f, 1.0f};
  static constexpr engine::Color ShortPriceColor{0.27f, 0.31f, 0.39f, 1.0f};

  /** The button's face, its price text and the short mark (any may be missing). */
  void Attach(engine::Image* face, engine::Text* price, engine::GameObject* shortMark);
  void SetAffordable(bool affordable);
  bool Affordable() const { return affordable; }

 private:
  engine::Image* face = nullptr;
  engine::Text* price = nullptr;
  engine::GameObject* shortMark = nullptr;
  std::shared_ptr<engine::Sprite> faceSprite, shortSprite;
  engine::Color faceColor{1, 1, 1, 1};
  engine::Color priceColor{1, 1, 1, 1};
  int priceStyle = 0;
  bool affordable = true;
};

}  // namespace game

#pragma once
// Small builders for the desktop provider's own canvases (the advertisement screen and the
// banner), which live outside the form system so an advertisement never needs a form id.
#include <string>

#include "engine/math/types.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class DesktopAdCanvas {
 public:
  /** A root screen-space canvas over the whole window, scaled so the 1080 x 1920 reference fits
   *  in it, drawn at sortingOrder. */
  static engine::GameObject* CreateRoot(const std::string& name, int sortingOrder);
  /** A child rectangle between the anchors, inset by the offsets (canvas units). */
  static engine::RectTransform* CreateRect(const std::string& name, engine::GameObject* parent, engine::Vector2 anchorMin,
                                           engine::Vector2 anchorMax, engine::Vector2 offsetMin = {0, 0},
                                           engine::Vector2 offsetMax = {0, 0});
  static engine::Image& AddImage(engine::RectTransform& rect, engine::Color color, bool raycastTarget);
  static engine::Text& AddText(engine::RectTransform& rect, const std::string& text, int fontSize, engine::Color color,
                               bool bold = false);
};

}  // namespace game

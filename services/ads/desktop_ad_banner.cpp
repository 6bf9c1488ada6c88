#include "services/ads/desktop_ad_banner.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/desktop_ad_canvas.h"

namespace game {

DesktopAdBanner::DesktopAdBanner() {
  using C = DesktopAdCanvas;
  root = C::CreateRoot("Advertisement (banner)", SortingOrder);
  auto* strip = C::CreateRect("Strip", root, {0, 0}, {1, 0}, {0, 0}, {0, Height});
  C::AddImage(*strip, {0.96f, 0.96f, 0.92f, 0.92f}, false);
  auto* text = C::CreateRect("Text", &strip->GetGameObject(), {0, 0}, {1, 1});
  C::AddText(*text, "GLOSSMAX CAR WAX  -  a showroom shine in sixty seconds", 40, {0.15f, 0.15f, 0.18f, 1}, true);
}

DesktopAdBanner::~DesktopAdBanner() {
  if (root && !root->IsDestroyed()) engine::GameObject::Destroy(root);
}

}  // namespace game

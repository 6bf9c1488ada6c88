#include "services/ads/desktop_ad_banner.h"

#include "engine/app/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/desktop_ad_canvas.h"

namespace game {

DesktopAdBanner::DesktopAdBanner() {
  using C = DesktopAdCanvas;
  root = C::CreateRoot("Advertisement (banner)", SortingOrder);
  // Its canvas fits the whole reference into the window, so the banner keeps its size as a phone
  // banner keeps its density-independent one: a wide window gets a band of the same height.
  canvas = root->GetComponent<engine::Canvas>();
  strip = C::CreateRect("Strip", root, {0, 0}, {1, 0}, {0, 0}, {0, Height});
  // A raycast target without a handler: presses on the banner stop here.
  C::AddImage(*strip, {0.96f, 0.96f, 0.92f, 0.92f}, true);
  auto* text = C::CreateRect("Text", &strip->GetGameObject(), {0, 0}, {1, 1});
  C::AddText(*text, "GLOSSMAX CAR WAX  -  a showroom shine in sixty seconds", 40, {0.15f, 0.15f, 0.18f, 1}, true);
  layoutListener = canvas->LayoutChanged().AddListener([this] { ReserveBand(); });
  ReserveBand();
}

DesktopAdBanner::~DesktopAdBanner() {
  engine::Screen::SetReservedBottom(0);
  if (root && !root->IsDestroyed()) {
    canvas->LayoutChanged().RemoveListener(layoutListener);
    engine::GameObject::Destroy(root);
  }
}

void DesktopAdBanner::SetShown(bool value) { strip->GetGameObject().SetActive(value); }

bool DesktopAdBanner::Shown() const { return strip->GetGameObject().ActiveSelf(); }

float DesktopAdBanner::HeightPixels() const { return Height * canvas->ScaleFactor(); }

void DesktopAdBanner::ReserveBand() { engine::Screen::SetReservedBottom(HeightPixels()); }

}  // namespace game

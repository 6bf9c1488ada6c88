/*
 * Draws the full-screen advertisement and keeps its countdown. The constructor builds the whole
 * canvas at once; after that the owner calls Tick with the elapsed seconds and destroys the object
 * when Tick returns true. The screen never closes itself, and the skip button only runs the onSkip
 * callback, so the owner decides what a skip means. Destroying the object takes the canvas down
 * with it.
 */
#include "services/ads/desktop_ad_screen.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/ads/desktop_ad_canvas.h"

namespace game {
namespace {
const engine::Color Backdrop{0.06f, 0.07f, 0.10f, 1.0f};
const engine::Color Card{0.95f, 0.55f, 0.12f, 1.0f};
const engine::Color CardShade{0.80f, 0.38f, 0.06f, 1.0f};
const engine::Color Ink{0.10f, 0.10f, 0.12f, 1.0f};
const engine::Color Muted{0.70f, 0.74f, 0.80f, 1.0f};
const engine::Color SkipColor{0.25f, 0.27f, 0.32f, 1.0f};
}  // namespace

DesktopAdScreen::DesktopAdScreen(Kind kind, float seconds, std::function<void()> onSkip)
    : kind(kind), remaining(seconds) {
  using C = DesktopAdCanvas;
  root = C::CreateRoot(kind == Kind::Rewarded ? "Advertisement (rewarded video)" : "Advertisement (interstitial)",
                       SortingOrder);
  // The backdrop takes every pointer, so nothing of the game below can be pressed.
  auto* backdrop = C::CreateRect("Backdrop", root, {0, 0}, {1, 1});
  C::AddImage(*backdrop, Backdrop, true);

  // Hung from the top edge: it starts 60 units below it, ends at 170, so it is 110 high, and keeps
  // 40 units free at each side.
  auto* label = C::CreateRect("Label", root, {0, 1}, {1, 1}, {40, -170}, {-40, -60});
  C::AddText(*label, kind == Kind::Rewarded ? "Sponsored video" : "Advertisement", 48, Muted);

  auto* card = C::CreateRect("Product", root, {0.08f, 0.3f}, {0.92f, 0.78f});
  C::AddImage(*card, Card, false);
  auto* stripe = C::CreateRect("Stripe", &card->GetGameObject(), {0, 0}, {1, 0.28f});
  C::AddImage(*stripe, CardShade, false);
  auto* name = C::CreateRect("Name", &card->GetGameObject(), {0, 0.55f}, {1, 0.9f});
  C::AddText(*name, "GLOSSMAX CAR WAX", 96, Ink, true);
  auto* slogan = C::CreateRect("Slogan", &card->GetGameObject(), {0, 0.3f}, {1, 0.55f}, {48, 0}, {-48, 0});
  C::AddText(*slogan, "A showroom shine in sixty seconds", 52, Ink);
  auto* cta = C::CreateRect("Offer", &stripe->GetGameObject(), {0, 0}, {1, 1});
  C::AddText(*cta, "Try it free this weekend", 56, engine::Colors::White, true);

  // Starts empty; ShowCountdown at the end of the constructor fills it in before the first Tick.
  auto* count = C::CreateRect("Countdown", root, {0, 0.16f}, {1, 0.26f});
  countdown = &C::AddText(*count, "", 72, engine::Colors::White, true);

  if (kind == Kind::Rewarded) {
    // Both anchors sit at the bottom centre, so the offsets make a button 600 x 140 units, from 90
    // to 230 above the edge. At the 1920 reference height the countdown begins at 0.16 x 1920 =
    // 307, clear above it.
    auto* skipRect = C::CreateRect("Skip", root, {0.5f, 0}, {0.5f, 0}, {-300, 90}, {300, 230});
    auto& skipImage = C::AddImage(*skipRect, SkipColor, true);
    skip = &skipRect->GetGameObject().AddComponent<engine::Button>();
    skip->SetTargetGraphic(&skipImage);
    auto* skipLabel = C::CreateRect("Label", &skipRect->GetGameObject(), {0, 0}, {1, 1});
    C::AddText(*skipLabel, "Skip (no reward)", 48, Muted);
    // onSkip runs inside the button's own click, so it must not destroy this screen; the provider
    // only sets a flag there and closes on its next Tick. An empty callback is allowed.
    skip->OnClick().AddListener([onSkip = std::move(onSkip)] {
      if (onSkip) onSkip();
    });
  }
  ShowCountdown();
}

DesktopAdScreen::~DesktopAdScreen() {
  // The check keeps the root from being destroyed twice when something else has already destroyed
  // it.
  if (root && !root->IsDestroyed()) engine::GameObject::Destroy(root);
}

bool DesktopAdScreen::Tick(float seconds) {
  // Once the time is up, further calls keep returning true and count no lower.
  if (remaining <= 0) return true;
  remaining -= seconds;
  ShowCountdown();
  return remaining <= 0;
}

void DesktopAdScreen::ShowCountdown() {
  // Rounded up, so 4.2 s left reads 5 and 0 appears only when the time is really over. The clamp
  // keeps a last step that overshoots, say to -0.1, from counting as less than zero.
  int whole = static_cast<int>(std::ceil(std::max(remaining, 0.0f)));
  // The text is set only when the whole second changes. shownSeconds starts at -1, which no
  // clamped value equals, so the first call always writes.
  if (whole == shownSeconds) return;
  shownSeconds = whole;
  countdown->SetText(kind == Kind::Rewarded ? fmt::format("Reward in {0}", whole) : fmt::format("Closes in {0}", whole));
}

}  // namespace game

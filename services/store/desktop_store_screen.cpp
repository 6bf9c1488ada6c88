/*
 * Builds the purchase confirmation as a tree of objects under one root canvas and wires its two
 * buttons to the caller's callbacks. The constructor makes the whole tree, so the buttons exist as
 * soon as it returns. A click only runs its callback and does not close the screen, so the owner
 * calls Hide or destroys the object, which hides it too.
 */
#include "services/store/desktop_store_screen.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/ads/desktop_ad_canvas.h"

namespace game {
namespace {
const engine::Color Backdrop{0.04f, 0.06f, 0.12f, 0.85f};
const engine::Color Card{0.97f, 0.97f, 0.99f, 1.0f};
const engine::Color Ink{0.13f, 0.16f, 0.24f, 1.0f};
const engine::Color Muted{0.40f, 0.45f, 0.55f, 1.0f};
const engine::Color BuyColor{0.20f, 0.68f, 0.33f, 1.0f};
const engine::Color CancelColor{0.55f, 0.59f, 0.67f, 1.0f};

// The label is a child whose anchors run from 0 to 1, so it covers the button at whatever size the
// button's own anchors give.
engine::Button* AddButton(engine::GameObject* parent, const char* name, const char* label, engine::Vector2 anchorMin,
                          engine::Vector2 anchorMax, engine::Color color) {
  using C = DesktopAdCanvas;
  auto* rect = C::CreateRect(name, parent, anchorMin, anchorMax);
  auto& image = C::AddImage(*rect, color, true);
  auto* button = &rect->GetGameObject().AddComponent<engine::Button>();
  button->SetTargetGraphic(&image);
  auto* text = C::CreateRect("Label", &rect->GetGameObject(), {0, 0}, {1, 1});
  C::AddText(*text, label, 60, engine::Colors::White, true);
  return button;
}
}  // namespace

DesktopStoreScreen::DesktopStoreScreen(const StoreProduct& product, std::function<void()> onBuy,
                                       std::function<void()> onCancel) {
  using C = DesktopAdCanvas;
  root = C::CreateRoot("Store confirmation", SortingOrder);
  auto* backdrop = C::CreateRect("Backdrop", root, {0, 0}, {1, 1});
  C::AddImage(*backdrop, Backdrop, true);

  auto* card = C::CreateRect("Card", root, {0.08f, 0.34f}, {0.92f, 0.66f});
  C::AddImage(*card, Card, true);
  auto* cardObject = &card->GetGameObject();
  // The text rows share their edges at 0.78, 0.58 and 0.42; the buttons end at 0.26, which leaves
  // a gap below the note's 0.32.
  auto* heading = C::CreateRect("Heading", cardObject, {0, 0.78f}, {1, 0.95f});
  C::AddText(*heading, "Confirm your purchase", 56, Muted, true);
  auto* title = C::CreateRect("Product", cardObject, {0, 0.58f}, {1, 0.78f});
  C::AddText(*title, product.title, 72, Ink, true);
  auto* price = C::CreateRect("Price", cardObject, {0, 0.42f}, {1, 0.58f});
  C::AddText(*price, product.price, 64, Ink);
  auto* note = C::CreateRect("Note", cardObject, {0, 0.32f}, {1, 0.42f});
  C::AddText(*note, "Desktop store: no money is charged", 40, Muted);

  buy = AddButton(cardObject, "Buy", "BUY", {0.54f, 0.06f}, {0.94f, 0.26f}, BuyColor);
  cancel = AddButton(cardObject, "Cancel", "CANCEL", {0.06f, 0.06f}, {0.46f, 0.26f}, CancelColor);
  // The check matters because calling an empty std::function throws std::bad_function_call.
  buy->OnClick().AddListener([onBuy = std::move(onBuy)] {
    if (onBuy) onBuy();
  });
  cancel->OnClick().AddListener([onCancel = std::move(onCancel)] {
    if (onCancel) onCancel();
  });
}

DesktopStoreScreen::~DesktopStoreScreen() { Hide(); }

// Clearing root makes a second call do nothing, as when the destructor runs after Hide; the
// IsDestroyed test covers a root that was destroyed elsewhere first.
void DesktopStoreScreen::Hide() {
  if (root && !root->IsDestroyed()) engine::GameObject::Destroy(root);
  root = nullptr;
}

}  // namespace game

#pragma once
// The desktop store's confirmation: a canvas of its own above every form naming the product and
// its price, with a buy and a cancel button. It swallows every pointer while it is up.
#include <functional>
#include <string>

#include "services/store/store.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class DesktopStoreScreen {
 public:
  /** Above the forms and the advertisement screen, which sorts at 1'000'000. */
  static constexpr int SortingOrder = 1'000'100;

  DesktopStoreScreen(const StoreProduct& product, std::function<void()> onBuy, std::function<void()> onCancel);
  ~DesktopStoreScreen();
  DesktopStoreScreen(const DesktopStoreScreen&) = delete;
  DesktopStoreScreen& operator=(const DesktopStoreScreen&) = delete;

  /** Takes the screen away (at the end of the frame); safe inside its own buttons' clicks. */
  void Hide();

  engine::GameObject* Root() const { return root; }
  engine::Button* BuyButton() const { return buy; }
  engine::Button* CancelButton() const { return cancel; }

 private:
  engine::GameObject* root = nullptr;
  engine::Button* buy = nullptr;
  engine::Button* cancel = nullptr;
};

}  // namespace game

#pragma once
// The desktop's stand-in for the platform store: a purchase asks for confirmation on a screen of
// its own and completes (with a transaction id of its own) or is cancelled there. Completions stay
// pending until the game finishes them, and are delivered again to a new listener.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "services/store/desktop_store_screen.h"
#include "services/store/store.h"

namespace game {

class DesktopStore final : public IStore {
 public:
  ~DesktopStore() override;

  void SetListener(IStoreListener* listener) override;
  void Purchase(const StoreProduct& product) override;
  void FinishTransaction(const std::string& transactionId) override;

  /** The confirmation on screen, or nullptr. */
  DesktopStoreScreen* Screen() const { return screen.get(); }
  /** Completions the game has not finished yet, by transaction id. */
  const std::map<std::string, std::string>& Unfinished() const { return unfinished; }

 private:
  void Answer(PurchaseOutcome outcome);

  IStoreListener* listener = nullptr;
  std::unique_ptr<DesktopStoreScreen> screen;
  // The screen whose button was just pressed lives on until the next purchase, so the click that
  // closes it never runs inside a destroyed object.
  std::unique_ptr<DesktopStoreScreen> closing;
  StoreProduct product;
  std::map<std::string, std::string> unfinished;
  std::uint64_t nextTransaction = 1;
};

}  // namespace game

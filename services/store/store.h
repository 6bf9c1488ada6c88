#pragma once
// What the game needs from a platform store: buy one product at a time, hear how each purchase
// finished, and tell the store when a completed purchase has been credited, so it is not
// delivered again. A store may report a completion more than once (a redelivery after a restart,
// a repeated callback); the game credits each transaction once.
#include <string>

namespace game {

enum class PurchaseOutcome { Completed, Cancelled, Failed };

/** A product as the store's confirmation shows it. */
struct StoreProduct {
  std::string productId;
  std::string title;
  /** The displayed price ("$4.99"). */
  std::string price;
};

/** How one purchase finished. A completion carries the store's transaction id. */
struct StorePurchase {
  std::string productId;
  PurchaseOutcome outcome = PurchaseOutcome::Failed;
  std::string transactionId;
  /** Why it failed, for the log. */
  std::string error;
};

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnPurchaseFinished(const StorePurchase& purchase) = 0;
};

class IStore {
 public:
  virtual ~IStore() = default;
  /** Where finished purchases go; nullptr stops them. Completions not yet finished are delivered
   *  again to a new listener. */
  virtual void SetListener(IStoreListener* listener) = 0;
  /** Starts buying a product; the listener hears how it finished, never inside this call. */
  virtual void Purchase(const StoreProduct& product) = 0;
  /** The game has credited this completed transaction; the store forgets it. */
  virtual void FinishTransaction(const std::string& transactionId) = 0;
};

}  // namespace game

#pragma once
// A store for tests: each purchase finishes as the script says, on the next Deliver() (never
// inside Purchase), and any report a real store might send — a repeated completion, a failure,
// a completion nobody asked for — can be delivered by hand.
#include <deque>
#include <string>
#include <vector>

#include "services/store/store.h"

namespace game {

class ScriptedStore final : public IStore {
 public:
  /** Outcomes for the coming purchases, in order; with none left a purchase completes. */
  std::deque<PurchaseOutcome> script;

  void SetListener(IStoreListener* value) override { listener = value; }
  void Purchase(const StoreProduct& product) override;
  void FinishTransaction(const std::string& transactionId) override { finished.push_back(transactionId); }

  /** Reports the purchases waiting since Purchase(); returns how many. */
  int Deliver();
  /** Reports this purchase now. */
  void Report(const StorePurchase& purchase);

  const std::vector<StoreProduct>& Requested() const { return requested; }
  const std::vector<std::string>& Finished() const { return finished; }
  /** The last purchase reported (to report it again). */
  const StorePurchase& LastReported() const { return lastReported; }

 private:
  IStoreListener* listener = nullptr;
  std::vector<StoreProduct> requested;
  std::deque<StorePurchase> waiting;
  std::vector<std::string> finished;
  StorePurchase lastReported;
  int nextTransaction = 1;
};

}  // namespace game

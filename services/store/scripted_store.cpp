/*
 * Purchase decides the outcome and queues it, and Deliver later hands the queue to the listener in
 * order through Report.
 */
#include "services/store/scripted_store.h"

namespace game {

void ScriptedStore::Purchase(const StoreProduct& product) {
  requested.push_back(product);
  PurchaseOutcome outcome = PurchaseOutcome::Completed;
  if (!script.empty()) {
    outcome = script.front();
    script.pop_front();
  }
  StorePurchase purchase{product.productId, outcome, {}, {}};
  // Only completions use up a number: a failure followed by a completion gives "scripted-1".
  if (outcome == PurchaseOutcome::Completed) purchase.transactionId = "scripted-" + std::to_string(nextTransaction++);
  if (outcome == PurchaseOutcome::Failed) purchase.error = "the scripted store failed it";
  waiting.push_back(purchase);
}

int ScriptedStore::Deliver() {
  int count = 0;
  // Purchases a listener makes during Report join the queue and are delivered and counted in this
  // same call.
  while (!waiting.empty()) {
    StorePurchase purchase = waiting.front();
    waiting.pop_front();
    Report(purchase);
    ++count;
  }
  return count;
}

void ScriptedStore::Report(const StorePurchase& purchase) {
  lastReported = purchase;
  if (listener) listener->OnPurchaseFinished(purchase);
}

}  // namespace game

#include "services/store/desktop_store.h"

#include <chrono>
#include <fmt/format.h>

#include "core/utility/wall_clock.h"

namespace game {

DesktopStore::~DesktopStore() = default;

void DesktopStore::SetListener(IStoreListener* value) {
  listener = value;
  if (!listener) return;
  // Copied first: the listener finishes transactions while it hears them.
  const auto pending = unfinished;
  for (const auto& [transaction, productId] : pending)
    listener->OnPurchaseFinished({productId, PurchaseOutcome::Completed, transaction, {}});
}

void DesktopStore::Purchase(const StoreProduct& requested) {
  if (screen) {
    // One confirmation at a time: the one up stays, this request fails.
    if (listener) listener->OnPurchaseFinished({requested.productId, PurchaseOutcome::Failed, {}, "a purchase is waiting for confirmation"});
    return;
  }
  closing.reset();
  product = requested;
  screen = std::make_unique<DesktopStoreScreen>(
      product, [this] { Answer(PurchaseOutcome::Completed); }, [this] { Answer(PurchaseOutcome::Cancelled); });
}

void DesktopStore::FinishTransaction(const std::string& transactionId) { unfinished.erase(transactionId); }

void DesktopStore::Answer(PurchaseOutcome outcome) {
  if (!screen) return;
  screen->Hide();
  closing = std::move(screen);
  StorePurchase purchase{product.productId, outcome, {}, {}};
  if (outcome == PurchaseOutcome::Completed) {
    // Unique across runs: the wall clock's milliseconds and a count within the run.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(WallClock::Now().time_since_epoch()).count();
    purchase.transactionId = fmt::format("desktop-{0}-{1}", ms, nextTransaction++);
    unfinished[purchase.transactionId] = purchase.productId;
  }
  if (listener) listener->OnPurchaseFinished(purchase);
}

}  // namespace game

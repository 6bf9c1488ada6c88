/*
 * Buy checks a product against the catalogue and hands it to the store, and the store's answer
 * comes back through OnPurchaseFinished. The purchasing id is set from Buy until that answer and
 * keeps a second purchase out. A completed transaction is remembered, announced as an event and
 * then finished at the store, in that order.
 */
#include "services/store/purchase_service.h"

#include <cmath>
#include <fmt/format.h>

#include "core/events/game_events.h"
#include "core/events/purchase_result_event_args.h"
#include "core/settings/iap_setting.h"
#include "core/settings/setting_registry.h"
#include "data/game_data_system.h"
#include "engine/core/log.h"

namespace game {

PurchaseService::PurchaseService(std::unique_ptr<IStore> store) : store(std::move(store)) {
  // The parameter hides the member and is empty after the move, so this->store is needed here.
  if (!this->store) throw std::invalid_argument("PurchaseService needs a store");
  this->store->SetListener(this);
}

PurchaseService::~PurchaseService() { store->SetListener(nullptr); }

void PurchaseService::Install(std::unique_ptr<IStore> store) {
  current.reset();
  if (store) current = std::make_unique<PurchaseService>(std::move(store));
}

std::string PurchaseService::FormatPrice(float dollars) {
  const long cents = std::lround(static_cast<double>(std::fabs(dollars)) * 100.0);
  const char* sign = dollars < 0 && cents != 0 ? "-" : "";
  if (cents % 10 == 0) return fmt::format("{0}${1}.{2}", sign, cents / 100, (cents % 100) / 10);
  return fmt::format("{0}${1}.{2:02}", sign, cents / 100, cents % 100);
}

std::optional<StoreProduct> PurchaseService::FindProduct(const IAPSetting& setting, const std::string& productId) {
  if (productId.empty()) return std::nullopt;
  if (productId == setting.RemoveAdsProductId())
    return StoreProduct{productId, "Remove advertisements", FormatPrice(setting.RemoveAdsPrice())};
  for (const IAPDiamondPurchaseConfig& pack : setting.DiamondPurchaseConfigs())
    if (pack.productId == productId)
      return StoreProduct{productId, fmt::format("{0} diamonds", pack.diamondCount), FormatPrice(pack.price)};
  return std::nullopt;
}

bool PurchaseService::Buy(const std::string& productId) {
  if (IsPurchasing()) {
    engine::Log::Info("a purchase of {0} is still running; {1} waits", purchasing, productId);
    return false;
  }
  const auto& setting = SettingRegistry::IAPSetting();
  std::optional<StoreProduct> product = setting ? FindProduct(*setting, productId) : std::nullopt;
  if (!product) {
    engine::Log::Warning("the store catalogue has no product {0}", productId);
    return false;
  }
  const GameDataSystem* data = GameDataSystem::Get();
  if (productId == setting->RemoveAdsProductId() && data && data->IsAdsRemoved()) {
    engine::Log::Info("advertisements are already removed");
    return false;
  }
  // Set before the call, so that an answer during it would still find and clear the id.
  purchasing = productId;
  store->Purchase(*product);
  return true;
}

void PurchaseService::OnPurchaseFinished(const StorePurchase& purchase) {
  // A redelivery of some other product must not release the purchase that is still running.
  if (purchase.productId == purchasing) purchasing.clear();
  if (purchase.outcome != PurchaseOutcome::Completed) {
    if (purchase.outcome == PurchaseOutcome::Failed)
      engine::Log::Warning("the purchase of {0} failed: {1}", purchase.productId, purchase.error);
    GameEvents::FireNow(this, PurchaseResultEventArgs::Create(purchase.productId, false));
    return;
  }
  // A completion without a transaction cannot be told apart from a repeat of itself: it is not
  // credited, and the store keeps it for a later, proper delivery.
  if (purchase.transactionId.empty()) {
    engine::Log::Warning("the store completed {0} without a transaction; nothing is credited", purchase.productId);
    GameEvents::FireNow(this, PurchaseResultEventArgs::Create(purchase.productId, false));
    return;
  }
  // Neither remembered nor finished, so a redelivery can still be credited.
  if (!GameDataSystem::Get()) {
    engine::Log::Warning("no player record to credit {0}; the store keeps the purchase", purchase.productId);
    return;
  }
  if (!credited.contains(purchase.transactionId)) {
    // Remembered before the event, so a repeat reported from inside a handler is not announced
    // twice.
    Remember(purchase.transactionId);
    // Delivered at once: the record credits and saves before the store forgets the transaction.
    GameEvents::FireNow(this, PurchaseResultEventArgs::Create(purchase.productId, true));
  }
  // A repeat reaches this line too, so a store that missed the first finish is told again.
  store->FinishTransaction(purchase.transactionId);
}

// The set answers lookups and the deque keeps the order of arrival. Only new ids come in, so both
// hold the same ones; the 257th id pushes out the first.
void PurchaseService::Remember(const std::string& transactionId) {
  credited.insert(transactionId);
  creditedOrder.push_back(transactionId);
  if (creditedOrder.size() <= RememberedTransactions) return;
  credited.erase(creditedOrder.front());
  creditedOrder.pop_front();
}

}  // namespace game

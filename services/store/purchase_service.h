#pragma once
// The game's side of store purchases: it offers the catalogue's products to the store, one
// purchase at a time, and turns every finished purchase into one PurchaseResultEventArgs. A
// completion is announced once per transaction, however often the store reports it, and only then
// finished at the store; a cancelled or failed purchase is announced as unsuccessful and changes
// nothing. The player's record credits what the announcement names.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "services/store/store.h"

namespace game {

class IAPSetting;

class PurchaseService final : public IStoreListener {
 public:
  /** Transactions remembered as credited; older ones have long been finished at the store. */
  static constexpr std::size_t RememberedTransactions = 256;

  explicit PurchaseService(std::unique_ptr<IStore> store);
  ~PurchaseService() override;
  PurchaseService(const PurchaseService&) = delete;
  PurchaseService& operator=(const PurchaseService&) = delete;

  /** The service of this run, or nullptr when there is no store. */
  static PurchaseService* Current() { return current.get(); }
  /** Makes a service over this store the current one (null removes it). */
  static void Install(std::unique_ptr<IStore> store);

  /** Starts buying a catalogue product; false (with a log line) while another purchase runs, for an
   *  id the catalogue does not have, and for remove-ads once advertisements are removed. */
  bool Buy(const std::string& productId);
  bool IsPurchasing() const { return !purchasing.empty(); }
  /** The product being bought, or empty. */
  const std::string& PurchasingProductId() const { return purchasing; }
  IStore& Store() { return *store; }

  void OnPurchaseFinished(const StorePurchase& purchase) override;

  /** The confirmation's view of a catalogue product; nothing for an unknown id. */
  static std::optional<StoreProduct> FindProduct(const IAPSetting& setting, const std::string& productId);
  /** "$0.99", "$2.5", "$3.0": one or two decimals, as the store buttons show prices. */
  static std::string FormatPrice(float dollars);

 private:
  void Remember(const std::string& transactionId);

  static inline std::unique_ptr<PurchaseService> current;
  std::unique_ptr<IStore> store;
  std::string purchasing;
  std::unordered_set<std::string> credited;
  std::deque<std::string> creditedOrder;
};

}  // namespace game

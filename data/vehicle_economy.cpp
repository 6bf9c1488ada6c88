/*
 * Turns table rows and the player record into prices, purchases, sales and merges. No copy of the
 * player record is kept: methods that need it fetch GameDataSystem when called. Both buy methods
 * check the balance and then share PlaceBoughtCar, which fills a slot, records the purchase, takes
 * the payment and fires the event. A merge writes its two slots and then goes through OnCarMerged
 * for unlock, experience and event. The tip handler and the two signals are static, so they are
 * shared by all callers.
 */
#include "data/vehicle_economy.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/car_bought_event_args.h"
#include "core/events/car_merged_event_args.h"
#include "core/events/game_events.h"
#include "core/game_exception.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "data/table/vehicle_gold_price_table.h"
#include "data/table/vehicle_table.h"

namespace game {

void VehicleEconomy::ShowTip(const std::string& text) {
  if (tipHandler)
    tipHandler(text);
  else
    UIUtility::ShowTip(text);
}

std::string VehicleEconomy::GetCoinText() {
  GameDataSystem* player = GameDataSystem::Get();
  if (!player) throw GameException("GameDataSystem 没有初始化");
  return BigNumberUtility::FormatBigInteger(player->Coins());
}

void VehicleEconomy::RequestSave() {
  if (GameDataSystem* player = GameDataSystem::Get()) player->RequestSave();
}

int VehicleEconomy::MergeCars(int fromSlot, int toSlot) {
  GameDataSystem* player = GameDataSystem::Get();
  // Equal slots are refused, or a car would match itself and gain a level for free.
  if (!player || fromSlot == toSlot) return 0;
  int from = 0, to = 0;
  bool fromGift = false, toGift = false;
  if (!player->TryGetSlotCar(fromSlot, from, fromGift) || !player->TryGetSlotCar(toSlot, to, toGift)) return 0;
  // Gift boxes do not merge, the levels must match, and the top car has no successor: with a top
  // level of 10, two cars of level 10 return 0.
  if (fromGift || toGift || from != to || from >= VehicleTable::MaxCarLevel()) return 0;
  const int merged = from + 1;
  // Two cars of level 3 leave 0 in fromSlot and 4 in toSlot. The slots are written before
  // OnCarMerged, so its listeners find the merged car already in place.
  player->SetSlotCar(fromSlot, 0);
  player->SetSlotCar(toSlot, merged);
  OnCarMerged(merged, toSlot);
  return merged;
}

void VehicleEconomy::MoveCar(int fromSlot, int toSlot) {
  GameDataSystem* player = GameDataSystem::Get();
  // With equal slots the write and the clearing below would hit the same slot and delete the car.
  if (!player || fromSlot == toSlot) return;
  const int level = player->SlotCarLevels().at(static_cast<std::size_t>(fromSlot));
  player->SetSlotCar(toSlot, level);
  player->SetSlotCar(fromSlot, 0);
}

void VehicleEconomy::SwapCars(int slotA, int slotB) {
  GameDataSystem* player = GameDataSystem::Get();
  if (!player || slotA == slotB) return;
  // Both levels are read before either write; otherwise slotB would get its own car back and the
  // other would be lost.
  const int levelA = player->SlotCarLevels().at(static_cast<std::size_t>(slotA));
  const int levelB = player->SlotCarLevels().at(static_cast<std::size_t>(slotB));
  player->SetSlotCar(slotA, levelB);
  player->SetSlotCar(slotB, levelA);
}

BigInteger VehicleEconomy::SellCar(int slot) {
  GameDataSystem* player = GameDataSystem::Get();
  if (!player) return 0;
  const int level = player->SlotCarLevels().at(static_cast<std::size_t>(slot));
  if (level <= 0) return 0;
  // The refund follows the current purchase count, not what this car once cost: when the next one
  // costs 300, it is 150.
  BigInteger refund = BigNumberUtility::MultiplyByFloat(GetCarCoinPrice(level), 0.5f);
  player->SetSlotCar(slot, 0);
  player->AddCoins(refund, CoinSource::Sale);
  return refund;
}

void VehicleEconomy::AddCoins(const BigInteger& delta, CoinSource source) {
  if (GameDataSystem* player = GameDataSystem::Get()) player->AddCoins(delta, source);
}

void VehicleEconomy::AddDiamonds(int delta) {
  if (GameDataSystem* player = GameDataSystem::Get()) player->AddDiamonds(delta);
}

void VehicleEconomy::RemoveGiftBox(int slot) {
  if (GameDataSystem* player = GameDataSystem::Get()) player->RemoveGiftBox(slot);
}

void VehicleEconomy::OnCarMerged(int level, int slot) {
  // Looked up before any write here, so a level missing from the table throws without granting an
  // unlock or experience.
  const VehicleRow* row = VehicleTable::Find(level);
  if (!row) throw GameException(fmt::format("{0} 表中没有 {1} 等级", "VehicleTable", level));
  GameDataSystem* player = GameDataSystem::Get();
  if (!player) return;
  // Only a level above the best so far is an unlock. The new maximum is stored before the signal,
  // so listeners that read it see the new value; experience is added whether or not the level is
  // new.
  if (level > player->MaxUnlockCarLevel()) {
    player->SetMaxUnlockCarLevel(level);
    newCarLevelUnlocked.Invoke(level);
  }
  player->AddExperience(BigNumberUtility::ParseBigInteger(row->mergeExp));
  GameEvents::Fire(nullptr, CarMergedEventArgs::Create(level, slot));
}

BigInteger VehicleEconomy::GetCarCoinPrice(int level) {
  GameDataSystem* player = GameDataSystem::Get();
  if (!player) return 0;
  // A count below zero cannot come from buying; it would walk the price below the list.
  int bought = std::max(player->GetCarPurchaseCount(level), 0);
  const VehicleGoldPriceRow* row = VehicleGoldPriceTable::Find(level);
  if (!row) throw GameException(fmt::format("{0} 表中 没有id {1}", "VehicleGoldPriceTable", level));
  const auto& prices = row->coinPrices;
  if (prices.empty())
    throw GameException(fmt::format("{0} 中 id {1} 没有价格", "VehicleGoldPriceTable", level));
  BigInteger price;
  // The purchase count doubles as the index of the next price: 0 bought takes the first entry.
  if (static_cast<std::size_t>(bought) < prices.size()) {
    price = BigNumberUtility::ParseBigInteger(prices[static_cast<std::size_t>(bought)]);
  } else {
    // Past the list, the last price grows by one increment per further car. With 3 prices, 3
    // bought gives 3 - 3 + 1 = 1 increment and 5 bought gives 3.
    BigInteger beyond = static_cast<long>(bought) - static_cast<long>(prices.size()) + 1;
    price = BigNumberUtility::ParseBigInteger(prices.back()) +
            BigNumberUtility::ParseBigInteger(row->priceIncrement) * beyond;
  }
  // A car never pays the buyer, whatever the table says.
  if (price < 0) price = 0;
  return price;
}

void VehicleEconomy::CheckPriceTable() {
  for (const VehicleRow& vehicle : VehicleTable::Rows()) {
    const VehicleGoldPriceRow* row = VehicleGoldPriceTable::Find(vehicle.id);
    if (!row || row->coinPrices.empty())
      throw GameException(fmt::format("VehicleGoldPriceTable has no coin price for car level {0}", vehicle.id));
    std::vector<std::string> numbers = row->coinPrices;
    // The increment is checked along with the list because GetCarCoinPrice parses it only once the
    // list is used up, so a bad one would otherwise show up late in play.
    numbers.push_back(row->priceIncrement);
    for (const std::string& number : numbers) {
      try {
        BigNumberUtility::ParseBigInteger(number);
      } catch (const std::invalid_argument&) {
        throw GameException(
            fmt::format("VehicleGoldPriceTable: car level {0} has \"{1}\", which is not a whole number", vehicle.id, number));
      }
    }
  }
}

// Callers must have checked that player data exists, since player is used here untested. The pay
// callback takes off the currency, so coin and diamond purchases share one order of writes.
template <typename Pay>
BuyCarResult VehicleEconomy::PlaceBoughtCar(int level, PurchaseType purchaseType, Pay pay) {
  GameDataSystem* player = GameDataSystem::Get();
  int slot = -1;
  // A full garage is found before anything is written, so the refused purchase is neither charged
  // nor recorded.
  if (!player->TryGetEmptySlot(slot)) {
    ShowTip(GarageFullTip);
    garageFull.Invoke();
    return BuyCarResult::GarageIsFull;
  }
  player->SetSlotCar(slot, level);
  player->RecordCarPurchase(level);
  pay(*player);
  // A quick purchase goes straight into the slot; shop and airdrop cars arrive wrapped.
  if (purchaseType == PurchaseType::PurchaseInShop || purchaseType == PurchaseType::AirDrop) player->AddGiftBox(slot);
  // The first argument is the event id cast to a pointer, not the address of an object, so it must
  // not be dereferenced. Slot, purchase count, payment and gift box are settled by now.
  GameEvents::Fire(reinterpret_cast<const void*>(static_cast<std::intptr_t>(CarBoughtEventArgs::EventId)),
                   CarBoughtEventArgs::Create(level, slot, purchaseType));
  return BuyCarResult::Success;
}

BuyCarResult VehicleEconomy::BuyCarWithCoins(int level, const BigInteger& price, PurchaseType purchaseType) {
  GameDataSystem* player = GameDataSystem::Get();
  if (!player) return BuyCarResult::UnknownReasonFailed;
  if (player->Coins() < price) {
    ShowTip(CoinNotEnoughTip);
    return BuyCarResult::CoinNotEnough;
  }
  // A price below zero is charged as nothing: buying never adds coins.
  const BigInteger charge = price < 0 ? BigInteger(0) : price;
  // Capturing charge by reference is enough because pay runs before PlaceBoughtCar returns.
  return PlaceBoughtCar(level, purchaseType, [&charge](GameDataSystem& p) { p.AddCoins(-charge); });
}

BuyCarResult VehicleEconomy::BuyCarWithDiamonds(int level, int diamondPrice, PurchaseType purchaseType) {
  GameDataSystem* player = GameDataSystem::Get();
  if (!player) return BuyCarResult::UnknownReasonFailed;
  if (player->Diamonds() < diamondPrice) {
    ShowTip(DiamondNotEnoughTip);
    return BuyCarResult::UnknownReasonFailed;
  }
  // Without the lower bound of 0, a price of -5 would add 5 diamonds.
  const int charge = std::max(diamondPrice, 0);
  return PlaceBoughtCar(level, purchaseType, [charge](GameDataSystem& p) { p.AddDiamonds(-charge); });
}

// Divides by the last row, not by the largest value found: a speed of 30 against 120 there gives
// 0.25. A zero in the last row gives 0 instead of a division by zero.
std::pair<float, float> VehicleEconomy::GetCarStatRatios(int level) {
  const VehicleRow* row = VehicleTable::Find(level);
  if (!row) throw GameException(fmt::format("{0} 表格 没有id: {1}", "VehicleTable", level));
  // A row was found, so the table is not empty and back() is valid.
  const VehicleRow& top = VehicleTable::Rows().back();
  float speed = top.speed != 0 ? static_cast<float>(row->speed) / static_cast<float>(top.speed) : 0.0f;
  float acceleration =
      top.acceleration != 0 ? static_cast<float>(row->acceleration) / static_cast<float>(top.acceleration) : 0.0f;
  return {speed, acceleration};
}

}  // namespace game

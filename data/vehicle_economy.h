#pragma once
// The rules that turn the vehicle tables and the player record into prices, purchases and merge
// results. The garage, the shop, the quick-buy button, the slots and the airdrop all go through
// here, so the order of writes and events is the same everywhere.
#include <functional>
#include <string>
#include <utility>

#include "core/types/purchase_type.h"
#include "data/coin_source.h"
#include "data/big_number/big_number_utility.h"
#include "data/buy_car_result.h"
#include "engine/core/signal.h"

namespace game {

class VehicleEconomy {
 public:
  static constexpr const char* CoinNotEnoughTip = "RACE TO EARN COINS";
  static constexpr const char* DiamondNotEnoughTip = "LEVEL UP TO EARN DIAMONDS";
  static constexpr const char* GarageFullTip = "GARAGE IS FULL";

  /** The coin balance in the abbreviated display. GameException without player data. */
  static std::string GetCoinText();
  static void RequestSave();
  /** A merge produced a car of level in slot: unlock, experience, then CarMergedEventArgs. */
  static void OnCarMerged(int level, int slot);
  /** The player dropped the car of fromSlot on the equal car of toSlot: toSlot holds the next level
   *  from now on (the slot's animation only shows it), with its unlock and experience. Returns the
   *  new level; 0 (nothing changed) unless both slots hold the same car below the top level. */
  static int MergeCars(int fromSlot, int toSlot);
  /** The car of fromSlot moves to the empty toSlot. */
  static void MoveCar(int fromSlot, int toSlot);
  /** The two slots' cars change places. */
  static void SwapCars(int slotA, int slotB);
  /** Sells the slot's car for half the price of the next one of its level; returns the refund. */
  static BigInteger SellCar(int slot);
  static void AddCoins(const BigInteger& delta, CoinSource source = CoinSource::Other);
  static void AddDiamonds(int delta);
  static void RemoveGiftBox(int slot);

  /** The next car of this level: along the level's price list by purchases so far, then rising by
   *  the increment per purchase. 0 without player data. */
  static BigInteger GetCarCoinPrice(int level);
  /** GameException unless every car level of the Vehicle table has coin prices that are whole
   *  numbers: the start-up says so once instead of every garage button failing each time it asks. */
  static void CheckPriceTable();
  /** Puts a car in the lowest empty unlocked slot for the price shown to the player. */
  static BuyCarResult BuyCarWithCoins(int level, const BigInteger& price, PurchaseType purchaseType);
  static BuyCarResult BuyCarWithDiamonds(int level, int diamondPrice, PurchaseType purchaseType);
  /** Speed and acceleration as fractions of the top car's. */
  static std::pair<float, float> GetCarStatRatios(int level);

  /** Invoked when a purchase found the garage full; the open garage form shakes its slots. */
  static engine::Signal<>& GarageFull() { return garageFull; }
  /** Invoked with the level when a merge unlocks a new car level, for the analytics report. */
  static engine::Signal<int>& NewCarLevelUnlocked() { return newCarLevelUnlocked; }
  /** Where the tips of failed purchases go; empty restores the tip form (tests use it). */
  static void SetTipHandler(std::function<void(const std::string&)> handler) { tipHandler = std::move(handler); }

 private:
  static inline engine::Signal<> garageFull;
  static inline engine::Signal<int> newCarLevelUnlocked;
  static inline std::function<void(const std::string&)> tipHandler;

  static void ShowTip(const std::string& text);
  template <typename Pay>
  static BuyCarResult PlaceBoughtCar(int level, PurchaseType purchaseType, Pay pay);
};

}  // namespace game

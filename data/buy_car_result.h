#pragma once

namespace game {

/** The outcome of buying a car with coins or diamonds. */
enum class BuyCarResult : int {
  Success = 0,
  CoinNotEnough = 1,
  GarageIsFull = 2,
  /** Not enough diamonds, or no player data. */
  UnknownReasonFailed = 3,
};

}  // namespace game

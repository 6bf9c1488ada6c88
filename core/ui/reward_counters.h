#pragma once
// Where the player's coin and diamond counters are on screen, for a pop-up that pays a prize with
// flying icons: the garage registers its counters while it is open. The prize is in the record
// already; a pop-up holds the counters at what they showed until its icons land, then lets them
// catch up with the record.
#include "engine/math/types.h"

namespace game {

class RewardCounters {
 public:
  virtual ~RewardCounters() = default;
  virtual engine::Vector3 CoinCounterPosition() const = 0;
  virtual engine::Vector3 DiamondCounterPosition() const = 0;
  /** Holds the counters still (true) or lets them show the record again and pop (false). */
  virtual void HoldCounters(bool hold) = 0;

  /** The counters on screen now, or null (no garage open). */
  static RewardCounters* Current() { return current; }
  static void Register(RewardCounters* counters) { current = counters; }
  static void Unregister(const RewardCounters* counters) {
    if (current == counters) current = nullptr;
  }

 private:
  static inline RewardCounters* current = nullptr;
};

}  // namespace game

#pragma once
// A coin counter that rolls: a new total is not shown at once but counted up (or down) to from
// the number on display over a short time, easing out, so money coming in reads as money coming
// in. Every number shown is formatted by the big-number display rules; the last one is the total.
#include <string>

#include "data/big_number/big_number_utility.h"

namespace engine {
class Text;
}

namespace game {

class RollingNumber {
 public:
  static constexpr float DefaultSeconds = 0.5f;

  void Attach(engine::Text* text) { label = text; }
  /** Shows a number at once, ending any roll. */
  void JumpTo(const BigInteger& value);
  /** Rolls from the number on display to value over seconds. */
  void RollTo(const BigInteger& value, float seconds = DefaultSeconds);
  /** Advances a roll; nothing to do while none runs, and the numbers and the text of a roll
   *  reuse their storage, so a rolling frame allocates nothing once it has grown. */
  void Update(float seconds);

  bool IsRolling() const { return rolling; }
  const BigInteger& Shown() const { return shown; }
  const BigInteger& Target() const { return target; }

 private:
  void Show(const BigInteger& value);
  void Reserve();

  engine::Text* label = nullptr;
  BigInteger from = 0, target = 0, shown = 0;
  // Scratch of a roll: the distance to go and the number of this frame, and the display text.
  BigInteger span = 0, step = 0;
  std::string digits, display;
  float elapsed = 0, duration = DefaultSeconds;
  bool rolling = false;
};

}  // namespace game

#pragma once
// The bot's hand on the garage offers: while a spin is free it opens the lucky wheel from the
// garage's wheel button, presses the free spin, watches the wheel turn and pay, and closes it
// again; a drifting airdrop box it taps while a video is ready. It acts only through pointer
// samples on the real forms, like the rest of the bot.
#include <vector>

#include "engine/ui/pointer_input.h"

namespace game {
class CarMergeMainForm;
}

namespace app {

class AdShare;

class WheelBot {
 public:
  using Gesture = std::vector<std::vector<engine::PointerInput>>;

  /** Plans the next tap into gesture when the wheel wants one; true while the wheel has the
   *  player's attention (the garage waits). With a share, it takes only the airdrops it says. */
  bool Plan(game::CarMergeMainForm& garage, Gesture& gesture, AdShare* adShare = nullptr);
  int Spins() const { return spins; }
  int AirDropTaps() const { return airDropTaps; }

 private:
  int spins = 0;
  int airDropTaps = 0;
  bool spunThisVisit = false;
  // Each box that comes down is one offer.
  int dropsSeen = 0;
  bool dropInSight = false;
};

}  // namespace app

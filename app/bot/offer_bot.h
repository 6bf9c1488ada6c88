#pragma once
// The bot's answers to the garage's pop-up offers and notices, as a player gives them: it watches
// the advertisement when one is ready and collects otherwise, closes the car and rating notices,
// and collects the free diamonds when the panel says so.
#include <optional>

#include "engine/math/types.h"

namespace app {

class AdShare;

class OfferBot {
 public:
  /** The screen point to tap next for an open offer or a ready free reward; nothing otherwise.
   *  With a share, it watches the advertisements the share says and declines the others. */
  static std::optional<engine::Vector2> NextTap(AdShare* share = nullptr);
};

}  // namespace app

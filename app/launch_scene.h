#pragma once
// The launch scene: the object carrying the registry of game systems and the full-screen
// background behind every form.
#include "engine/math/types.h"

namespace game {
class SystemEntryHost;
}

namespace app {

struct LaunchScene {
  game::SystemEntryHost* systems = nullptr;

  /** The colour the background wakes with; procedures paint it black while loading. */
  static constexpr engine::Color BackgroundColor{0.14f, 0.20f, 0.32f, 1};

  static LaunchScene Build();
};

}  // namespace app

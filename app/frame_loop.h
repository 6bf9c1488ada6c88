#pragma once
// One frame of the game, in the one order everything runs in. Read FrameLoop::Step to know when
// any piece of the game gets its turn.
#include <vector>

#include "engine/platform/app_events.h"
#include "engine/platform/platform.h"
#include "engine/ui/pointer_input.h"

namespace game {
class SystemEntry;
}

namespace app {

class FrameLoop {
 public:
  FrameLoop(engine::IPlatform& platform, game::SystemEntry& systems) : platform(platform), systems(systems) {}

  /** Runs one frame that lasted realSeconds of the real clock. */
  void Step(float realSeconds);
  /** What the input source reported during the last Step. */
  const engine::AppEvents& LastAppEvents() const { return appEvents; }
  /** Draws with the platform's renderer unless turned off (benchmarks of the CPU side). */
  void SetRendering(bool on) { rendering = on; }
  /** Step's first step: what the input source reported becomes pointer events and focus, pause
   *  and quit notices. A backend whose page runs no frames while hidden also runs it between
   *  frames, so a change of focus reaches the game when it happens. */
  void DeliverInput();

 private:
  engine::IPlatform& platform;
  game::SystemEntry& systems;
  std::vector<engine::PointerInput> pointers;  // reused every frame: an idle frame allocates nothing
  engine::AppEvents appEvents;
  bool textInputOn = false;  // what the input source was last told
  bool rendering = true;
};

}  // namespace app

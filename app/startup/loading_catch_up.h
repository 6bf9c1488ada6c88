#pragma once
// A loading screen waits on chains of small steps (an asset answered, a form opened, an entity
// spawned), each at least one frame after the last: at a browser's 60 animation frames a second,
// or fewer on a slow device, the frame rate rather than the work sets how long the first race
// takes to load. While the loading screen covers the game (or the launch shows only its
// background before it), one animation frame therefore runs several game frames, undrawn, while
// time is left in it, and then the one it draws. Nothing of the game's timing changes: every
// frame still advances by the real time since the last.
#include <functional>

namespace app {

class GameApp;

class LoadingCatchUp {
 public:
  /** The real clock, in seconds. */
  using Clock = std::function<double()>;
  /** Frames one animation frame runs at most. */
  static constexpr int MaxFramesPerDrawnFrame = 12;

  /** Whether the loading screen covers the game now, or the launch shows only its background
   *  before it. */
  static bool Covered();
  /** Runs one animation frame of game: while the loading screen covers it and the frames so far
   *  leave room in budgetSeconds, undrawn frames, then the drawn one. Returns the frames run. */
  static int RunFrame(GameApp& game, const Clock& now, double budgetSeconds);
};

}  // namespace app

#pragma once
// The whole game for one run: the framework, the launch scene, the procedures and the frame
// loop over a platform backend. main() runs one; scenario tests and benchmarks run it headless.
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/frame_pacer.h"
#include "app/frame_loop.h"
#include "engine/platform/platform.h"

namespace game {
class SystemEntryHost;
}

namespace app {

class GarageBot;

class GameApp {
 public:
  GameApp(LaunchOptions options, std::unique_ptr<engine::IPlatform> platform);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  /** Builds the framework and the launch scene and enters the entrance procedure. */
  void Start();
  /** Runs one frame with the platform clock's time. */
  void Step();
  /** Hands what the input source reported to the game now, between frames (nothing before Start). */
  void DeliverInputNow();
  /** Runs frames until Finished(). */
  void RunFrames();
  /** Stop after --frames or --seconds, or when the player closed the window. */
  bool Finished() const;
  /** Ends the run cleanly: the procedures leave, every system shuts down (the save is written),
   *  the framework and the scene go. Safe to call twice. */
  void Shutdown();
  /** Start, frames, the screenshot if asked for, the summary line, Shutdown; the exit code. */
  int Run();
  /** One line on the run: player level, highest car level, coins (and the bot's moves). */
  std::string Summary() const;

  engine::IPlatform& Platform() { return *platform; }
  const LaunchOptions& Options() const { return options; }
  long FramesRun() const { return framesRun; }
  FrameLoop& Loop() { return *loop; }
  /** The scripted player of a --bot run, or nullptr. */
  const GarageBot* Bot() const { return bot.get(); }

 private:
  LaunchOptions options;
  std::unique_ptr<engine::IPlatform> platform;
  std::optional<FrameLoop> loop;
  std::optional<FramePacer> pacer;  // a window's frames only; headless runs go flat out
  game::SystemEntryHost* systems = nullptr;
  std::unique_ptr<GarageBot> bot;
  long framesRun = 0;
  bool started = false;
};

/** The data directory when none is given: $XDG_DATA_HOME/torqueyard or ~/.local/share/torqueyard. */
std::string DefaultDataDir();
/** The content directory when none is given: $TY_CONTENT_DIR, else content/ beside the executable. */
std::string DefaultContentDir();

}  // namespace app

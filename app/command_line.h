#pragma once
// The command line of torqueyard. Every switch runs the real game: tests, bots and benchmarks use
// the same code as a player.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct LaunchOptions {
  bool headless = false;
  bool bot = false;
  std::uint32_t seed = 0;
  bool seedGiven = false;
  std::string dataDir;       // empty: the platform's default data directory
  std::string contentDir;    // empty: found next to the executable or from TY_CONTENT_DIR
  std::optional<long> frames;
  std::optional<double> seconds;
  std::string screenshot;
  /** The scene alone, without its background, with transparency (a store page's picture). */
  std::string transparentScreenshot;
  std::string entrance = "ProcedureLaunch";
  std::string ads;           // "", "instant" or "off": the scripted advertisement provider
  std::optional<int> adShare;  // the bot watches this percentage of the advertisements offered
  int width = 540;
  int height = 960;
  bool help = false;
};

/** Parses argv; throws std::invalid_argument with a message naming the bad option. */
LaunchOptions ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app

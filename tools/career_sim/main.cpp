// career_sim: plays one seeded career of the real game, headless, in sessions with absences
// between them on a simulated calendar, and writes what happened. scripts/career_report.py runs
// several seeds in parallel and draws the report; scripts/golden_career.sh keeps the golden run.
//
//   career_sim --seed 3 --pattern 7d:6x8m --ad-share 50 --out report/seed-3
//   career_sim --seed 1 --pattern 10m --golden
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/career/career_simulator.h"
#include "app/career/session_pattern.h"
#include "app/game_app.h"
#include "career_files.h"
#include "engine/core/log.h"

namespace {
// Turns the command line into one Arguments value, runs a single CareerSimulator with it, and
// writes the results either as files in an output folder or as one record on stdout. Both modes
// share the path through main: fix the time zone, choose a data folder and a log sink, fill in the
// content folder, then build the simulator and run it. The career options must be complete before
// the simulator is built from them, and the results are written only after Run returns. A bad
// command line ends with exit code 2, a run or a write that throws with 1.
constexpr const char* kUsage =
    "usage: career_sim [--seed N] [--pattern PATTERN] [--ad-share PERCENT] [--content-dir DIR]\n"
    "                  (--out DIR [--progress] | --golden)\n"
    "  --pattern    sessions of play, e.g. 10m, 6x8m, 6x8m/2h, 08:00+10m,20:00+15m, 7d:6x8m (default 10m)\n"
    "  --ad-share   the share of offered advertisements the bot watches; without it, its own habit\n"
    "  --out DIR    writes checkpoints.csv, unlocks.csv, summary.txt, log.txt and the save (data/)\n"
    "  --progress   prints \"progress DONE TOTAL\" (seconds of play) on stdout after each game minute\n"
    "  --golden     prints the golden record on stdout (checkpoints each game minute) and keeps nothing\n";

// An empty out means that --out was not given, and Parse tells the two modes apart by it.
struct Arguments {
  app::CareerOptions career;
  std::string out;
  bool golden = false;
  bool progress = false;
};

// strtol stops at the first character it cannot use, so "10m" leaves end on the m and is refused.
// Empty text needs its own test, because end then already stands on the terminator.
int ParseInt(const std::string& option, const std::string& text, int low, int high) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < low || value > high)
    throw std::invalid_argument(fmt::format("{0} expects a whole number from {1} to {2}, got \"{3}\"", option, low, high, text));
  return static_cast<int>(value);
}

Arguments Parse(const std::vector<std::string>& args) {
  Arguments a;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& o = args[i];
    // Taking a value moves i onto it, so the loop's own increment then steps past it: with --seed
    // 3 --golden, i goes from 0 to 1 here and the loop goes on at 2.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(fmt::format("{0} expects a value", o));
      return args[++i];
    };
    if (o == "--seed") a.career.seed = static_cast<std::uint32_t>(ParseInt(o, value(), 0, 2147483647));
    else if (o == "--pattern") a.career.pattern = app::SessionPattern::Parse(value());
    else if (o == "--ad-share") a.career.adShare = ParseInt(o, value(), 0, 100);
    else if (o == "--content-dir") a.career.contentDir = value();
    else if (o == "--out") a.out = value();
    else if (o == "--golden") a.golden = true;
    else if (o == "--progress") a.progress = true;
    else throw std::invalid_argument(fmt::format("unknown option \"{0}\"", o));
  }
  // The two sides are equal when both modes are given (true, true) or neither is (false, false),
  // so exactly one passes.
  if (a.golden == !a.out.empty()) throw std::invalid_argument("give either --out DIR or --golden");
  return a;
}

// A stream that failed to open ignores what is written to it and stays failed, so the one check
// after write covers the open too.
void WriteFile(const std::filesystem::path& path, auto write) {
  std::ofstream file(path, std::ios::binary);
  write(file);
  if (!file) throw std::runtime_error(fmt::format("cannot write {0}", path.string()));
}
}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  try {
    args = Parse(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "career_sim: %s\n%s", e.what(), kUsage);
    return 2;
  }
  // The wheel's day is the calendar's: the same everywhere, whatever the machine's time zone.
  setenv("TZ", "UTC0", 1);
  // Makes the C library take up the new TZ now; localtime_r, for one, is not required to read it
  // by itself.
  tzset();
  namespace fs = std::filesystem;
  // The folder calls below stand outside the try block, so they report through ec instead of
  // throwing.
  std::error_code ec;
  fs::path dataDir;
  // Declared out here because the sink set below keeps a reference to it for the whole run.
  std::ofstream log;
  if (args.golden) {
    // mkdtemp writes the final name over the X's, so this must be a writable array. Each run gets
    // a folder of its own.
    char folder[] = "/tmp/career-golden.XXXXXX";
    if (!mkdtemp(folder)) {
      std::perror("career_sim: mkdtemp");
      return 1;
    }
    dataDir = folder;
    // Only errors, on stderr: the record on stdout stays the record.
    engine::Log::SetSink([](engine::LogLevel level, std::string_view message) {
      // A string_view need not end in a null character, so the length is passed as the precision.
      if (level == engine::LogLevel::Error) std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    });
  } else {
    fs::create_directories(args.out, ec);
    dataDir = fs::path(args.out) / "data";
    // Every session starts a new career's worth of save only the first time.
    fs::remove_all(dataDir, ec);
    fs::create_directories(dataDir, ec);
    log.open(fs::path(args.out) / "log.txt");
    engine::Log::SetSink([&log](engine::LogLevel, std::string_view message) { log << message << '\n'; });
  }
  args.career.dataDir = dataDir.string();
  if (args.career.contentDir.empty()) {
    // The built content lies in the build folder, one up from tools/.
    const fs::path beside = fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "content";
    // An unreadable link gives an empty path, and beside would then be a plain relative "content";
    // testing ec first rules that out.
    args.career.contentDir = !ec && fs::is_directory(beside / "Table") ? beside.string() : app::DefaultContentDir();
  }
  app::CareerSimulator career(args.career);
  if (args.progress)
    career.SetProgress([](double done, double total) {
      std::printf("progress %.0f %.0f\n", done, total);
      std::fflush(stdout);
    });
  // Kept in a variable rather than returned from the catch, so that the clean-up at the end also
  // runs after a failure.
  int code = 0;
  try {
    career.Run();
    if (args.golden) {
      career_sim::WriteGoldenRecord(std::cout, args.career, career);
    } else {
      const fs::path out(args.out);
      WriteFile(out / "checkpoints.csv", [&](std::ostream& f) { career_sim::WriteCheckpointsCsv(f, career); });
      WriteFile(out / "unlocks.csv", [&](std::ostream& f) { career_sim::WriteUnlocksCsv(f, career); });
      // The same writer as for --golden, so the summary has the golden record's format.
      WriteFile(out / "summary.txt", [&](std::ostream& f) { career_sim::WriteGoldenRecord(f, args.career, career); });
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "career_sim: the career stopped: %s\n", e.what());
    code = 1;
  }
  // The sink may refer to log, which is destroyed when main returns, so it is taken out first.
  engine::Log::SetSink({});
  if (args.golden) fs::remove_all(dataDir, ec);
  return code;
}

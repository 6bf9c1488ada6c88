/*
 * Reads the arguments from left to right into a LaunchOptions, where switches not given keep their
 * defaults and a repeated one overwrites the earlier value. Numbers pass through ParseNumber,
 * which takes the whole text or throws, and range checks follow next to each option. Options are
 * checked one by one, not against each other: --frames and --seconds may both be set, and
 * GameApp::Finished then stops at whichever limit comes first.
 */
#include "app/command_line.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <stdexcept>
#include <type_traits>

namespace app {
namespace {
template <typename T>
T ParseNumber(const std::string& option, const std::string& text) {
  T value{};
  bool whole = false;
  if constexpr (std::is_floating_point_v<T>) {
    // strtod, not from_chars: the browser build's C++ library reads no floating point with it.
    // The game never changes the C locale, so the decimal point is always '.'.
    char* end = nullptr;
    // strtod sets errno on an error but does not clear it on success, so a value left by an
    // earlier call would make a good number look bad.
    errno = 0;
    // strtod would skip leading white space, so such text is turned away here; end then stays null
    // and the whole check fails.
    const double read = text.empty() || std::isspace(static_cast<unsigned char>(text[0])) ? 0 : std::strtod(text.c_str(), &end);
    // The end test refuses "12px", errno refuses "1e999", and isfinite refuses "inf" and "nan",
    // which strtod accepts.
    whole = end == text.c_str() + text.size() && !text.empty() && errno == 0 && std::isfinite(read);
    value = static_cast<T>(read);
  } else {
    // from_chars reports a value that does not fit T instead of wrapping it, and takes no minus
    // for an unsigned type, so a seed of -1 or 4294967296 is refused.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    whole = ec == std::errc() && end == text.data() + text.size();
  }
  if (!whole) throw std::invalid_argument(fmt::format("{0} expects a number, got \"{1}\"", option, text));
  return value;
}
}  // namespace

LaunchOptions ParseCommandLine(const std::vector<std::string>& args) {
  LaunchOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value so the loop does not read it as an option; call it once per option.
    // The text is taken even if it starts with a dash, which is how "--frames -5" reaches its own
    // check.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(fmt::format("{0} expects a value", a));
      return args[++i];
    };
    if (a == "--headless") o.headless = true;
    else if (a == "--bot") o.bot = true;
    else if (a == "--seed") { o.seed = ParseNumber<std::uint32_t>(a, value()); o.seedGiven = true; }
    else if (a == "--data-dir") o.dataDir = value();
    else if (a == "--content-dir") o.contentDir = value();
    else if (a == "--frames") {
      long n = ParseNumber<long>(a, value());
      if (n < 0) throw std::invalid_argument("--frames must not be negative");
      o.frames = n;
    } else if (a == "--seconds") {
      double s = ParseNumber<double>(a, value());
      if (s < 0) throw std::invalid_argument("--seconds must not be negative");
      o.seconds = s;
    } else if (a == "--screenshot") o.screenshot = value();
    else if (a == "--transparent-screenshot") o.transparentScreenshot = value();
    else if (a == "--entrance") {
      o.entrance = value();
      if (o.entrance != "ProcedureLaunch" && o.entrance != "ProcedureMergeTest" && o.entrance != "ProcedureNormalMatchTest")
        throw std::invalid_argument(fmt::format("unknown entrance procedure \"{0}\"", o.entrance));
    } else if (a == "--ads") {
      o.ads = value();
      if (o.ads != "instant" && o.ads != "off")
        throw std::invalid_argument(fmt::format("--ads expects instant or off, got \"{0}\"", o.ads));
    } else if (a == "--ad-share") {
      const int percent = ParseNumber<int>(a, value());
      if (percent < 0 || percent > 100) throw std::invalid_argument("--ad-share expects a percentage from 0 to 100");
      // Zero differs from leaving the option out: without a value the bot follows its own habit.
      o.adShare = percent;
    } else if (a == "--size") {
      const std::string& v = value();
      auto x = v.find('x');
      if (x == std::string::npos) throw std::invalid_argument("--size expects WIDTHxHEIGHT");
      // The split is at the first x, so in "540x960x2" the height text is "960x2" and ParseNumber
      // refuses it.
      o.width = ParseNumber<int>(a, v.substr(0, x));
      o.height = ParseNumber<int>(a, v.substr(x + 1));
      if (o.width < 64 || o.height < 64) throw std::invalid_argument("--size is too small");
    } else if (a == "--help" || a == "-h") o.help = true;
    else throw std::invalid_argument(fmt::format("unknown option \"{0}\"", a));
  }
  return o;
}

std::string UsageText() {
  return "usage: torqueyard [--headless] [--bot] [--seed N] [--data-dir DIR] [--content-dir DIR]\n"
         "                  [--frames N | --seconds S] [--screenshot FILE.png] [--size WxH]\n"
         "                  [--transparent-screenshot FILE.png]\n"
         "                  [--entrance ProcedureLaunch|ProcedureMergeTest|ProcedureNormalMatchTest]\n"
         "                  [--ads instant|off] [--ad-share PERCENT]\n";
}

}  // namespace app

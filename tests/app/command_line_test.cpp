// The share of advertisements the bot watches, from the command line: a percentage or nothing.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace app {
namespace {

TEST(CommandLine, TheAdShareIsAPercentage) {
  EXPECT_FALSE(ParseCommandLine({"--bot"}).adShare.has_value());
  EXPECT_EQ(ParseCommandLine({"--ad-share", "0"}).adShare, 0);
  EXPECT_EQ(ParseCommandLine({"--ad-share", "100"}).adShare, 100);
  for (const char* bad : {"101", "-1", "50%", "half", ""})
    EXPECT_THROW(ParseCommandLine({"--ad-share", bad}), std::invalid_argument) << bad;
  EXPECT_THROW(ParseCommandLine({"--ad-share"}), std::invalid_argument);
}

}  // namespace
}  // namespace app

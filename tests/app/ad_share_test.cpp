// The bot's share of the advertisements offered: an exact, evenly spread share of the offers,
// each offer decided once however often it is looked at.
#include "app/bot/ad_share.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

std::string Decisions(AdShare& share, int offers) {
  std::string seen;
  for (int key = 1; key <= offers; ++key) {
    const bool first = share.Watch(key, false);
    // Looking again at the same offer gives the same answer and counts no new offer.
    EXPECT_EQ(share.Watch(key, !first), first);
    seen += first ? 'W' : '-';
  }
  return seen;
}

TEST(AdShare, WatchesItsShareOfTheOffersSpreadEvenly) {
  struct Case {
    int percent;
    const char* expected;
  };
  for (const Case& c : {Case{0, "--------"}, Case{100, "WWWWWWWW"}, Case{50, "W-W-W-W-"}, Case{25, "W---W---"},
                        Case{75, "WWW-WWW-"}, Case{250, "WWWWWWWW"}}) {
    AdShare share(c.percent);
    EXPECT_EQ(Decisions(share, 8), c.expected) << c.percent << "%";
    EXPECT_EQ(share.Offers(), 8);
  }
}

TEST(AdShare, WithoutAShareTheBotKeepsItsHabit) {
  AdShare habit;
  EXPECT_FALSE(habit.Given());
  EXPECT_TRUE(habit.Watch(1, true));
  EXPECT_FALSE(habit.Watch(1, false));
  EXPECT_EQ(habit.Offers(), 0);
}

}  // namespace
}  // namespace app

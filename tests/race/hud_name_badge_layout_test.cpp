// Where the name badges show, on the rectangles the race camera projects: a size between a
// readable and a modest height, never over the player's car (the player's own rises above it),
// never over each other.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/random.h"
#include "race/hud/name_badge_layout.h"

namespace game::testing {
namespace {

constexpr float kScreen = 960;

NameBadge Badge(float x, float y, float height, float distance) {
  NameBadge b;
  b.projected = {x - height * 2, y - height / 2, height * 4, height};
  b.distance = distance;
  return b;
}

TEST(NameBadgeLayoutTest, BadgesKeepBetweenAReadableAndAModestHeight) {
  struct Case {
    float projectedHeight;
    float placedHeight;
  };
  const float low = kScreen * NameBadgeLayout::MinHeightShare, high = kScreen * NameBadgeLayout::MaxHeightShare;
  for (const Case& c : {Case{480, high}, Case{high, high}, Case{30, 30}, Case{low, low}, Case{3, low}}) {
    SCOPED_TRACE(c.projectedHeight);
    const auto placed = NameBadgeLayout::Place({Badge(270, 600, c.projectedHeight, 10)}, kScreen, std::span<const engine::Rect>());
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0].placed.height, c.placedHeight, 1e-3f);
    EXPECT_NEAR(placed[0].placed.width, c.placedHeight * 4, 1e-2f);
    EXPECT_NEAR(placed[0].placed.Center().x, 270, 1e-3f);  // around its own centre
    EXPECT_NEAR(placed[0].placed.Center().y, 600, 1e-3f);
    EXPECT_NEAR(placed[0].scale, c.placedHeight / c.projectedHeight, 1e-4f);
    EXPECT_TRUE(placed[0].visible);
  }
}

TEST(NameBadgeLayoutTest, TheNearerBadgeWinsAndNoneCoversThePlayersCarOrAPanel) {
  const engine::Rect playerCar{200, 100, 140, 90};
  const engine::Rect placePanel{0, 400, 150, 120};
  std::vector<NameBadge> badges = {
      Badge(270, 500, 30, 40),  // 0: far, under badge 1
      Badge(280, 505, 30, 20),  // 1: nearer, wins over 0
      Badge(270, 140, 30, 5),   // 2: the nearest, but over the player's car
      Badge(100, 800, 30, 60),  // 3: alone
      Badge(300, 475, 30, 50),  // 4: under 0 only, and 0 does not show: it shows
  };
  badges.push_back(Badge(100, 800, 30, 10));  // 5: nearer than 3, right over it
  badges[3].distanceAlpha = 0.4f;
  NameBadge behind = Badge(400, 300, 30, 3);
  behind.inFront = false;
  badges.push_back(behind);                   // 6: behind the camera
  badges.push_back(Badge(450, 200, 30, 90));  // 7: past the far fade
  badges.back().distanceAlpha = 0;
  badges.push_back(Badge(70, 450, 30, 1));  // 8: the nearest of all, over the place panel
  const std::array<engine::Rect, 2> keepClear{playerCar, placePanel};
  const auto placed = NameBadgeLayout::Place(badges, kScreen, keepClear);
  const bool expected[] = {false, true, false, false, true, true, false, false, false};
  for (std::size_t i = 0; i < badges.size(); ++i) {
    EXPECT_EQ(placed[i].visible, expected[i]) << i;
    EXPECT_FLOAT_EQ(placed[i].targetAlpha, expected[i] ? badges[i].distanceAlpha : 0) << i;
  }
}

TEST(NameBadgeLayoutTest, APileOfBadgesNeverOverlapsOnScreen) {
  engine::Random random(11);
  const engine::Rect playerCar{190, 80, 160, 120};
  for (int round = 0; round < 50; ++round) {
    std::vector<NameBadge> badges;
    for (int i = 0; i < 9; ++i)
      badges.push_back(Badge(random.Range(150.0f, 390.0f), random.Range(150.0f, 700.0f), random.Range(4.0f, 300.0f),
                             random.Range(2.0f, 60.0f)));
    const auto placed = NameBadgeLayout::Place(badges, kScreen, std::span<const engine::Rect>(&playerCar, 1));
    int shown = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      if (!placed[i].visible) continue;
      ++shown;
      EXPECT_FALSE(NameBadgeLayout::Overlap(placed[i].placed, playerCar)) << round << " " << i;
      for (std::size_t j = i + 1; j < placed.size(); ++j) {
        if (placed[j].visible) {
          EXPECT_FALSE(NameBadgeLayout::Overlap(placed[i].placed, placed[j].placed)) << round;
        }
      }
    }
    EXPECT_GE(shown, 1) << round;
  }
}

TEST(NameBadgeLayoutTest, ThePlayersOwnBadgeSitsJustAboveItsCarAtItsClampedSize) {
  const engine::Rect car{200, 100, 140, 90};
  const float gap = kScreen * NameBadgeLayout::AboveCarGapShare;
  const float high = kScreen * NameBadgeLayout::MaxHeightShare;
  struct Case {
    const char* what;
    float y, height;  // the badge as its mount projects it
    float placedBottom, placedHeight;
  };
  for (const Case& c : {Case{"on the roof", 170, 30, car.YMax() + gap, 30},
                        Case{"inside the car, close up", 120, 200, car.YMax() + gap, high},
                        Case{"floating high above", 400, 30, car.YMax() + gap, 30}}) {
    SCOPED_TRACE(c.what);
    NameBadge own = Badge(270, c.y, c.height, 8);
    own.sitAbove = car;
    const auto placed = NameBadgeLayout::Place({own}, kScreen, std::span<const engine::Rect>(&car, 1));
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(placed[0].visible) << "its own car does not hide it";
    EXPECT_NEAR(placed[0].placed.YMin(), c.placedBottom, 1e-3f);
    EXPECT_NEAR(placed[0].placed.height, c.placedHeight, 1e-3f);
    EXPECT_NEAR(placed[0].placed.Center().x, 270, 1e-3f) << "straight up or down";
    EXPECT_NEAR(placed[0].lift, c.placedBottom - (c.y - c.placedHeight / 2), 1e-3f);
    EXPECT_FALSE(NameBadgeLayout::Overlap(placed[0].placed, car));
  }
}

TEST(NameBadgeLayoutTest, ThePlayersOwnBadgeTakesPartInNearerWinsWhereItSits) {
  const engine::Rect car{200, 100, 140, 90};
  const engine::Rect placePanel{0, 400, 150, 120};
  NameBadge own = Badge(270, 160, 30, 8);
  own.sitAbove = car;
  const float raisedCentre = car.YMax() + kScreen * NameBadgeLayout::AboveCarGapShare + 15;
  const std::vector<NameBadge> badges = {
      own,
      Badge(280, raisedCentre + 5, 30, 30),  // 1: farther, over where the player's badge went
      Badge(270, 160, 30, 20),               // 2: where the player's badge was before it went: clear
  };
  const std::array<engine::Rect, 2> keepClear{car, placePanel};
  auto placed = NameBadgeLayout::Place(badges, kScreen, keepClear);
  EXPECT_TRUE(placed[0].visible);
  EXPECT_FALSE(placed[1].visible) << "under the nearer player's badge";
  EXPECT_FALSE(placed[2].visible) << "over the player's car";

  // An opponent nearer to the camera than the player's car wins over the player's badge, and a
  // player's badge pushed into a panel gives way as any badge does.
  std::vector<NameBadge> nearer = {own, Badge(280, raisedCentre + 5, 30, 4)};
  placed = NameBadgeLayout::Place(nearer, kScreen, keepClear);
  EXPECT_FALSE(placed[0].visible);
  EXPECT_TRUE(placed[1].visible);
  NameBadge underPanel = Badge(60, 300, 30, 8);
  underPanel.sitAbove = {20, 280, 90, 110};
  placed = NameBadgeLayout::Place({underPanel}, kScreen, keepClear);
  EXPECT_GT(placed[0].lift, 0);
  EXPECT_FALSE(placed[0].visible);
}

TEST(NameBadgeLayoutTest, BadgesFadeInAndOutOverTheFadeTime) {
  const float step = NameBadgeLayout::FadeSeconds / 4;
  float alpha = 0;
  for (int i = 0; i < 3; ++i) alpha = NameBadgeLayout::FadeTowards(alpha, 1, step);
  EXPECT_NEAR(alpha, 0.75f, 1e-5f);
  alpha = NameBadgeLayout::FadeTowards(alpha, 1, step * 10);
  EXPECT_FLOAT_EQ(alpha, 1);
  alpha = NameBadgeLayout::FadeTowards(alpha, 0.5f, step);
  EXPECT_NEAR(alpha, 0.75f, 1e-5f);
  EXPECT_FLOAT_EQ(NameBadgeLayout::FadeTowards(alpha, 0.5f, 1), 0.5f);
}

}  // namespace
}  // namespace game::testing

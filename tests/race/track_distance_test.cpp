// Distances along a short chain: a 30 straight, a right bend of 60 radius and 30 degrees
// (10π long) and a 24 straight, joined end to start.
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_exception.h"
#include "engine/math/vector_math.h"
#include "race/track/road_path_utility.h"
#include "track_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class TrackDistanceTest : public TrackFixture {
 protected:
  void SetUp() override {
    TrackFixture::SetUp();
    a = ShowPiece("City/Straight02");
    bend = ShowPiece("City/CurveRight30");
    c = ShowPiece("City/Straight01");
    ASSERT_TRUE(a && bend && c);
    RoadPathUtility::AttachAfter(*a, *bend);
    RoadPathUtility::AttachAfter(*bend, *c);
    roads = {a, bend, c};
  }
  Vector3 At(RoadEntity* piece, float percent) { return piece->GetRoadCenterPositionAlongRoadPercent(percent); }

  RoadEntity *a = nullptr, *bend = nullptr, *c = nullptr;
  RoadList roads;
  const float arc = 10 * engine::Mathf::PI;
};

TEST_F(TrackDistanceTest, AttachingTurnsAndMovesThePieceOntoTheExit) {
  EXPECT_LT(engine::Distance(bend->EntranceTransform()->Position(), {0, 0, 30}), 1e-4f);
  // After a right bend of 30 degrees the last straight heads 30 degrees right of +z.
  const Vector3 forward = c->EntranceTransform()->Forward();
  EXPECT_NEAR(forward.x, 0.5f, 1e-4f);
  EXPECT_NEAR(forward.z, std::sqrt(3.0f) / 2, 1e-4f);
  // AttachBefore is the mirror image: a piece put before the first one ends where it starts.
  RoadEntity* leadIn = ShowPiece("City/Straight03");
  ASSERT_NE(leadIn, nullptr);
  RoadPathUtility::AttachBefore(*a, *leadIn);
  EXPECT_LT(engine::Distance(leadIn->EntranceTransform()->Position(), {0, 0, -36}), 1e-4f);
}

TEST_F(TrackDistanceTest, DistancesFromTheStartAddUpTheLengthsBefore) {
  EXPECT_NEAR(RoadPathUtility::GetTotalLength(roads), 54 + arc, 1e-3f);
  EXPECT_NEAR(RoadPathUtility::GetDistanceFromStart(roads, a, At(a, 0.5f)), 15, 1e-3f);
  EXPECT_NEAR(RoadPathUtility::GetDistanceFromStart(roads, bend, At(bend, 0.5f)), 30 + arc / 2, 1e-3f);
  EXPECT_NEAR(RoadPathUtility::GetDistanceFromStart(roads, c, At(c, 0.25f)), 36 + arc, 1e-3f);
  RoadList other{a};
  EXPECT_EQ(RoadPathUtility::GetDistanceFromStart(other, c, At(c, 0.25f)), 0) << "a piece not in the list";
}

TEST_F(TrackDistanceTest, PointsAtADistanceLieOnTheRightPieceWithinTheRoad) {
  for (int i = 0; i < 50; ++i) {
    const Vector3 onBend = RoadPathUtility::GetPositionAtDistance(roads, 30 + arc / 2);
    EXPECT_NEAR(bend->CalculatePercentAlongRoad(onBend), 0.5f, 1e-3f);
    EXPECT_LE(engine::Distance(onBend, At(bend, 0.5f)), 4 + 1e-3f);
    // The whole length is the exit of the last piece.
    const Vector3 end = RoadPathUtility::GetPositionAtDistance(roads, RoadPathUtility::GetTotalLength(roads));
    EXPECT_NEAR(c->CalculatePercentAlongRoad(end), 1, 1e-3f);
    // Ahead of a point on the first straight, across the bend onto the last straight.
    const Vector3 ahead = RoadPathUtility::GetPositionAhead(roads, *a, At(a, 0.5f), 15 + arc + 12);
    EXPECT_NEAR(c->CalculatePercentAlongRoad(ahead), 0.5f, 1e-3f);
    const Vector3 near = RoadPathUtility::GetPositionAhead(roads, *a, At(a, 0.5f), 6);
    EXPECT_NEAR(a->CalculatePercentAlongRoad(near), 0.7f, 1e-3f);
    // Running out of road gives the end of the last piece.
    const Vector3 past = RoadPathUtility::GetPositionAhead(roads, *a, At(a, 0.5f), 500);
    EXPECT_NEAR(c->CalculatePercentAlongRoad(past), 1, 1e-3f);
  }
  try {
    RoadPathUtility::GetPositionAtDistance(roads, RoadPathUtility::GetTotalLength(roads) + 1);
    FAIL() << "a point beyond the road";
  } catch (const GameException& e) {
    EXPECT_STREQ(e.what(), "需要的距离大于了整个道路的长度");
  }
}

TEST_F(TrackDistanceTest, ForwardDistancesAreSignedAndDistancesBetweenAreNot) {
  const Vector3 x = At(a, 0.5f), y = At(a, 0.2f);
  EXPECT_NEAR(RoadPathUtility::GetForwardDistance(roads, *a, x, *a, y), -9, 1e-3f);
  EXPECT_NEAR(RoadPathUtility::GetDistanceBetween(roads, *a, x, *a, y), 9, 1e-3f);
  EXPECT_NEAR(RoadPathUtility::GetDistanceBetween(roads, *a, y, *a, y), 0, 1e-6f);
  const Vector3 z = At(c, 0.5f);
  EXPECT_NEAR(RoadPathUtility::GetForwardDistance(roads, *a, x, *c, z), 15 + arc + 12, 1e-3f);
  EXPECT_NEAR(RoadPathUtility::GetDistanceBetween(roads, *c, z, *a, x), 15 + arc + 12, 1e-3f);
  // Y behind X on another piece: the walk runs to the end of the list.
  EXPECT_NEAR(RoadPathUtility::GetForwardDistance(roads, *c, z, *a, x), 12, 1e-3f);
  RoadList other{bend};
  EXPECT_EQ(RoadPathUtility::GetForwardDistance(other, *a, x, *c, z), 0);
  EXPECT_EQ(RoadPathUtility::GetDistanceBetween(other, *a, x, *c, z), 0);
}

}  // namespace
}  // namespace game::testing

// The five road queries of a straight and of the three kinds of arc, against values worked out
// by hand from the shipped templates (road width 10, bends of radius 60, crests of radius 120).
#include <gtest/gtest.h>

#include <filesystem>

#include <cmath>

#include "engine/math/rotation.h"
#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "race/track/curve_road_entity.h"
#include "race/track/road_part.h"
#include "race/track/straight_road_entity.h"
#include "track_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Asks single road pieces where their centre line runs and compares the answers with numbers
// worked out on a line or a circle. ShowPiece puts a template at the origin facing +z, and the
// queries then turn points into a frame or a share of the length, and shares back into points.
// Raycasts against the colliders check that the surface lies where the queries say. A share is not
// held to 0..1: points before the entrance give negative values and points past the exit give
// values above 1. This tolerance covers float rounding in positions, directions and shares alike.
constexpr float kTolerance = 1e-3f;

// Compares axis by axis, so a failure tells which component is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = kTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The road frame beside a point: the place on the centre line and three directions, which turn
// with the road.
struct Frame {
  Vector3 centre, forward, up, right;
};

// Gathers the four out parameters into one value. They are all of the same type, so the order
// centre, forward, up, right has to be kept by hand.
Frame InfosAt(const RoadEntity& piece, Vector3 point) {
  Frame f;
  piece.CalculateRoadInfosAtPoint(point, f.centre, f.forward, f.up, f.right);
  return f;
}

// Point on a circle at an angle from the direction from, turning to the direction toward. Both
// must be unit vectors at right angles. With centre (60, 0, 0), from (-1, 0, 0), toward (0, 0, 1)
// and radius 60, 0 degrees is the origin, and negative angles lie before the entrance.
Vector3 OnCircle(Vector3 centre, Vector3 from, Vector3 toward, float radius, float degrees) {
  const float a = degrees * engine::Mathf::Deg2Rad;
  return centre + (from * std::cos(a) + toward * std::sin(a)) * radius;
}

using TrackGeometryTest = TrackFixture;

TEST_F(TrackGeometryTest, AStraightProjectsOntoItsCentreLineAndMeasuresAlongItsEntrance) {
  auto* straight = ShowPiece<StraightRoadEntity>("City/Straight02");  // 30 long
  ASSERT_NE(straight, nullptr);
  EXPECT_FLOAT_EQ(straight->RoadLength(), 30);
  EXPECT_FALSE(straight->IsFinishLine());

  // At the origin, facing +z.
  Frame f = InfosAt(*straight, {3, 1, 12});
  ExpectNear(f.centre, {0, 0, 12});
  ExpectNear(f.forward, {0, 0, 1});
  ExpectNear(f.up, {0, 1, 0});
  ExpectNear(f.right, {1, 0, 0});
  // 15 of 30 units along. The 2 units to the side do not count.
  EXPECT_NEAR(straight->CalculatePercentAlongRoad({2, 0, 15}), 0.5f, kTolerance);
  // Behind the entrance the share goes negative, -6 / 30, instead of stopping at 0.
  EXPECT_NEAR(straight->CalculatePercentAlongRoad({0, 0, -6}), -0.2f, kTolerance);
  EXPECT_NEAR(straight->CalculatePercentAlongRoad({-4, 3, 45}), 1.5f, kTolerance);
  ExpectNear(straight->GetRoadCenterPositionAlongRoadPercent(0.25f), {0, 0, 7.5f});
  // Past the exit the line simply runs on: 1.2 times 30 is 36.
  ExpectNear(straight->GetRoadCenterPositionAlongRoadPercent(1.2f), {0, 0, 36});

  // Turned to face +x and moved to (10, 0, 0): right is now -z.
  straight->CachedTransform().SetPosition({10, 0, 0});
  straight->CachedTransform().SetRotation(engine::AngleAxis(90, engine::Vectors::Up));
  // The entrance is now at x = 10, so x = 25 is again 15 units along. The offset of 2 in z is the
  // sideways part that the centre drops.
  f = InfosAt(*straight, {25, 0, 2});
  ExpectNear(f.centre, {25, 0, 0});
  ExpectNear(f.forward, {1, 0, 0});
  ExpectNear(f.right, {0, 0, -1});
  EXPECT_NEAR(straight->CalculatePercentAlongRoad({25, 0, 2}), 0.5f, kTolerance);

  // Random spots keep to the road: a margin of 1 keeps 1 unit from the edge at half width 5.
  for (int i = 0; i < 200; ++i) {
    // The share is fixed at 0.5, so x stays at 10 + 15 = 25 and only z varies.
    const Vector3 p = straight->GetRoadRandomPositionAlongRoadPercent(0.5f, 1);
    EXPECT_NEAR(p.x, 25, kTolerance);
    EXPECT_LE(std::abs(p.z), 4 + kTolerance);
    Vector3 position;
    engine::Quaternion rotation;
    straight->GetRandomPositionInRoad(position, rotation, 0);
    // Here the share is random too, so x covers the whole piece from 10 to 40, and with a margin
    // of 0 z may reach the edge at 5.
    EXPECT_GE(position.x, 10 - kTolerance);
    EXPECT_LE(position.x, 40 + kTolerance);
    EXPECT_LE(std::abs(position.z), 5 + kTolerance);
    // A straight has one direction over its whole length, so a random spot faces the same way as
    // the entrance.
    EXPECT_TRUE(engine::Approximately(rotation, straight->EntranceTransform()->Rotation()));
  }
}

TEST_F(TrackGeometryTest, ARightBendFollowsItsCircle) {
  auto* bend = ShowPiece<CurveRoadEntity>("City/CurveRight30");
  ASSERT_NE(bend, nullptr);
  // The entrance is at the origin and the bend turns right, so the centre of its circle lies one
  // radius out along +x.
  const Vector3 c{60, 0, 0};
  ExpectNear(bend->CurveCenter()->Position(), c);
  ExpectNear(bend->CurveCircleNormal(), {0, 1, 0});
  EXPECT_FALSE(bend->IsVerticalArc());
  EXPECT_NEAR(bend->RoadLength(), 60 * engine::Mathf::PI / 6, 1e-3f);
  // The exit after 30 degrees, at about (8.04, 0, 30).
  ExpectNear(bend->ExitTransform()->Position(), {60 - 60 * std::cos(engine::Mathf::PI / 6), 0, 30});

  // 4 units outside the centre line, 15 degrees round: the frame of the centre line there.
  const Vector3 out = OnCircle(c, {-1, 0, 0}, {0, 0, 1}, 64, 15);
  const Frame f = InfosAt(*bend, out);
  const float s = std::sin(15 * engine::Mathf::Deg2Rad), k = std::cos(15 * engine::Mathf::Deg2Rad);
  // The queried point is at radius 64, while the centre returned is at radius 60 under the same
  // angle.
  ExpectNear(f.centre, {60 - 60 * k, 0, 60 * s});
  ExpectNear(f.forward, {s, 0, k});
  ExpectNear(f.right, {k, 0, -s});  // toward the circle's centre, on the driver's right
  ExpectNear(f.up, {0, 1, 0});
  EXPECT_NEAR(bend->CalculatePercentAlongRoad(out), 0.5f, kTolerance);
  // The share is the angle over the bend's 30 degrees, so -15 gives -0.5 and 45 gives 1.5, both on
  // the same circle continued.
  EXPECT_NEAR(bend->CalculatePercentAlongRoad(OnCircle(c, {-1, 0, 0}, {0, 0, 1}, 60, -15)), -0.5f, kTolerance);
  EXPECT_NEAR(bend->CalculatePercentAlongRoad(OnCircle(c, {-1, 0, 0}, {0, 0, 1}, 60, 45)), 1.5f, kTolerance);
  ExpectNear(bend->GetRoadCenterPositionAlongRoadPercent(0.5f), {60 - 60 * k, 0, 60 * s});
  // Twice the length is 60 degrees round, which is x = 60 - 60 * 0.5 = 30.
  ExpectNear(bend->GetRoadCenterPositionAlongRoadPercent(2.0f), {30, 0, 60 * std::sin(engine::Mathf::PI / 3)});

  for (int i = 0; i < 200; ++i) {
    const Vector3 p = bend->GetRoadRandomPositionAlongRoadPercent(0.5f, 1);
    EXPECT_NEAR(bend->CalculatePercentAlongRoad(p), 0.5f, kTolerance);
    // On a bend the distance from the edge is measured along the radius: the spot may be 4 units
    // inside or outside the circle of 60.
    EXPECT_LE(std::abs(engine::Distance(p, c) - 60), 4 + kTolerance);
    Vector3 position;
    engine::Quaternion rotation;
    bend->GetRandomPositionInRoad(position, rotation, 0);
    const float along = bend->CalculatePercentAlongRoad(position);
    EXPECT_GE(along, -kTolerance);
    EXPECT_LE(along, 1 + kTolerance);
    EXPECT_LE(std::abs(engine::Distance(position, c) - 60), 5 + kTolerance);
    Vector3 centre, forward, up, right;
    bend->CalculateRoadInfosAtPoint(position, centre, forward, up, right);
    // Unlike on a straight, the heading depends on the spot, so it is compared with the frame
    // calculated at that very position.
    ExpectNear(rotation * engine::Vectors::Forward, forward);
  }
}

TEST_F(TrackGeometryTest, ALeftBendHasItsRightAwayFromTheCentre) {
  auto* bend = ShowPiece<CurveRoadEntity>("City/CurveLeft30");
  ASSERT_NE(bend, nullptr);
  ExpectNear(bend->CurveCenter()->Position(), {-60, 0, 0});
  // Half a unit outside the circle at the entrance. The centre lies to the left, so right must
  // point away from it and not toward it as on a right bend.
  const Frame f = InfosAt(*bend, {0.5f, 0, 0});
  ExpectNear(f.centre, {0, 0, 0});
  ExpectNear(f.forward, {0, 0, 1});
  ExpectNear(f.right, {1, 0, 0});
  ExpectNear(f.up, {0, 1, 0});
  // 10 of 30 degrees.
  EXPECT_NEAR(bend->CalculatePercentAlongRoad(OnCircle({-60, 0, 0}, {1, 0, 0}, {0, 0, 1}, 60, 10)), 1.0f / 3, kTolerance);
}

TEST_F(TrackGeometryTest, CrestsAndDipsPitchTheRoadFrameAndMeasureCarsBesideTheCentreLine) {
  auto* crest = ShowPiece<CurveRoadEntity>("City/Crest15");
  auto* dip = ShowPiece<CurveRoadEntity>("City/Dip15");
  ASSERT_NE(crest, nullptr);
  ASSERT_NE(dip, nullptr);
  EXPECT_TRUE(crest->IsVerticalArc());
  EXPECT_TRUE(dip->IsVerticalArc());
  // Half of a 15 degree arc. At radius 120 the middle is about 15.66 along z and 1.03 below the
  // entrance on the crest, or above it in the dip.
  const float s = std::sin(7.5f * engine::Mathf::Deg2Rad), k = std::cos(7.5f * engine::Mathf::Deg2Rad);

  // Over the crest the nose goes down; the frame stays upright on the arc.
  Frame f = InfosAt(*crest, {0, 120 * k - 120, 120 * s});
  // The circle's centre lies below a crest, so forward tips down while up leans forward by the
  // same 7.5 degrees.
  ExpectNear(f.forward, {0, -s, k});
  ExpectNear(f.up, {0, k, s});
  ExpectNear(f.right, {1, 0, 0});
  EXPECT_NEAR(crest->CalculatePercentAlongRoad({0, 120 * k - 120, 120 * s}), 0.5f, kTolerance);
  // Through the dip the nose goes up.
  f = InfosAt(*dip, {0, 120 - 120 * k, 120 * s});
  ExpectNear(f.forward, {0, s, k});
  ExpectNear(f.right, {1, 0, 0});
  ExpectNear(f.up, {0, k, -s});

  // A car four units beside the centre line is as far along as the centre line beside it.
  EXPECT_NEAR(crest->CalculatePercentAlongRoad({4, 0, 0}), 0, kTolerance);
  // The sideways offset runs parallel to the axis of the arc, so it leaves the angle, and with it
  // the share, unchanged.
  EXPECT_NEAR(crest->CalculatePercentAlongRoad({-4, 120 * k - 120, 120 * s}), 0.5f, kTolerance);
  EXPECT_NEAR(dip->CalculatePercentAlongRoad({-4, 0, 0}), 0, kTolerance);
}

TEST_F(TrackGeometryTest, TheDrawnSurfaceIsWhatTheRoadProbeHits) {
  auto* crest = ShowPiece<CurveRoadEntity>("Desert/Crest30");
  ASSERT_NE(crest, nullptr);
  for (float percent : {0.1f, 0.5f, 0.9f}) {
    for (float lateral : {-4.5f, 0.0f, 4.5f}) {
      Vector3 centre = crest->GetRoadCenterPositionAlongRoadPercent(percent);
      Vector3 point, forward, up, right;
      crest->CalculateRoadInfosAtPoint(centre, point, forward, up, right);
      const Vector3 probe = centre + right * lateral;
      engine::RaycastHit hit;
      // Cast along the road's own up and not the world's, from 50 above to 50 below the expected
      // point, so that on a slope the ray still meets the surface at the probe.
      ASSERT_TRUE(engine::Physics::Raycast(probe + up * 50.0f, -up, 100, RoadEntity::RoadLayerMask, hit));
      ASSERT_NE(hit.collider->GetGameObject().GetComponent<RoadPart>(), nullptr);
      // The collider leads back through its RoadPart to the piece that owns it.
      EXPECT_EQ(hit.collider->GetGameObject().GetComponent<RoadPart>()->Owner(), crest);
      // The surface is made of short flat steps along the arc: within a centimetre of the circle.
      EXPECT_LT(engine::Distance(hit.point, probe), 0.01f);
      EXPECT_NEAR(crest->CalculatePercentAlongRoad(hit.point), percent, 1e-3f);
    }
  }
}

TEST_F(TrackGeometryTest, EveryShippedPieceIsAsLongAsItsGeometryAndItsSurfaceIsWhereItsQueriesSayItIs) {
  int pieces = 0;
  for (const auto& style : std::filesystem::directory_iterator(std::filesystem::path(TY_CONTENT_DIR) / "Entity/Road")) {
    for (const auto& file : std::filesystem::directory_iterator(style.path())) {
      // Other files in the style folders are not templates.
      if (file.path().extension() != ".prefab") continue;
      const std::string name = style.path().filename().string() + "/" + file.path().stem().string();
      SCOPED_TRACE(name);
      RoadEntity* piece = ShowPiece(name);
      ASSERT_NE(piece, nullptr);
      ++pieces;
      const Vector3 entrance = piece->EntranceTransform()->Position(), exit = piece->ExitTransform()->Position();
      if (auto* curve = dynamic_cast<CurveRoadEntity*>(piece)) {
        const Vector3 c = curve->CurveCenter()->Position();
        EXPECT_NEAR(engine::Distance(entrance, c), curve->CurveRadius(), kTolerance);
        EXPECT_NEAR(engine::Distance(exit, c), curve->CurveRadius(), kTolerance);
        // The angle between the radii to entrance and exit gives the length without asking the
        // piece: 15 degrees at radius 120 is about 31.416.
        const float arc = engine::Angle(entrance - c, exit - c) * engine::Mathf::Deg2Rad * curve->CurveRadius();
        EXPECT_NEAR(piece->RoadLength(), arc, kTolerance);
      } else {
        EXPECT_NEAR(piece->RoadLength(), engine::Distance(entrance, exit), kTolerance);
      }
      ExpectNear(piece->GetRoadCenterPositionAlongRoadPercent(0), entrance);
      ExpectNear(piece->GetRoadCenterPositionAlongRoadPercent(1), exit);
      // The collider's surface lies on the centre line the queries give, across the road.
      for (float percent : {0.05f, 0.5f, 0.95f}) {
        // The shares stay a little inside both ends, so the rays do not fall on the very edge of
        // the surface.
        const Vector3 centre = piece->GetRoadCenterPositionAlongRoadPercent(percent);
        const Frame f = InfosAt(*piece, centre);
        for (float lateral : {-4.0f, 0.0f, 4.0f}) {
          const Vector3 probe = centre + f.right * lateral;
          engine::RaycastHit hit;
          ASSERT_TRUE(engine::Physics::Raycast(probe + f.up * 5.0f, -f.up, 10, RoadEntity::RoadLayerMask, hit))
              << percent << " " << lateral;
          const RoadPart* part = hit.collider->GetGameObject().GetComponent<RoadPart>();
          ASSERT_NE(part, nullptr);
          EXPECT_EQ(part->Owner(), piece);
          EXPECT_LT(engine::Distance(hit.point, probe), 0.01f) << percent << " " << lateral;
        }
      }
      // Pieces are shown at the same spot, so the last one has to be gone before the next is
      // probed, or a ray could hit its collider. The frame that follows lets the hiding take
      // effect.
      EntityUtility::HideEntity(piece->Entity());
      Step();
    }
  }
  // Guards against an empty or misplaced folder, where the loops would check nothing and still
  // pass.
  EXPECT_GE(pieces, 30) << "three styles of straights, bends both ways, crests, dips and finish lines";
}

}  // namespace
}  // namespace game::testing

// The generated roadside of each road style and the shadow under the cars: each style dresses its
// land in its own things and colours, billboards and lamps turn to the road, and the shadow is a
// flat disc that fades to nothing at its rim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/render/mesh.h"
#include "race/entities/car_shadow.h"
#include "race/track/road_look.h"
#include "race/track/roadside_dressing.h"
#include "art/mesh_builder.h"

namespace game::testing {
namespace {

using Key = std::tuple<int, int, int>;
Key KeyOf(engine::Color c) {
  return {static_cast<int>(c.r * 100 + 0.5f), static_cast<int>(c.g * 100 + 0.5f), static_cast<int>(c.b * 100 + 0.5f)};
}

std::set<Key> LandColours(RoadSceneryKind kind, MeshBuilder& mesh) {
  RoadLook look;
  look.sceneryKind = kind;
  look.sceneryColor = kind == RoadSceneryKind::Pines ? engine::Color{0.15f, 0.35f, 0.25f, 1} : engine::Color{0.3f, 0.6f, 0.3f, 1};
  engine::Random random(3);
  for (int i = 0; i < 40; ++i)
    RoadsideDressing::AddLandObject(mesh, look, {static_cast<float>(i) * 12, 0, 0}, {0, 0, -1}, random);
  std::set<Key> colours;
  for (engine::Color c : mesh.Colors()) colours.insert(KeyOf(c));
  return colours;
}

TEST(RoadsideDressingTest, EachStyleDressesItsLandInItsOwnThingsAndColours) {
  MeshBuilder city, desert, snow;
  const std::set<Key> cityColours = LandColours(RoadSceneryKind::Buildings, city);
  const std::set<Key> desertColours = LandColours(RoadSceneryKind::Cacti, desert);
  const std::set<Key> snowColours = LandColours(RoadSceneryKind::Pines, snow);
  // City blocks in many colours with rows of windows, standing far taller than the desert's and
  // the snow's things.
  EXPECT_GE(cityColours.size(), 10u);
  EXPECT_GT(city.GetBounds().Max().y, 2 * desert.GetBounds().Max().y);
  EXPECT_GT(city.GetBounds().Max().y, 2 * snow.GetBounds().Max().y);
  EXPECT_EQ(cityColours.count(KeyOf({0.16f, 0.22f, 0.32f, 1})), 1u) << "window glass";
  EXPECT_EQ(cityColours.count(KeyOf({1.0f, 0.86f, 0.5f, 1})), 1u) << "lit windows";
  EXPECT_EQ(snowColours.count(KeyOf({0.96f, 0.97f, 1.0f, 1})), 1u) << "snow on the pines";
  EXPECT_EQ(desertColours.count(KeyOf({0.96f, 0.97f, 1.0f, 1})), 0u);
  // Few colours in common between any two styles.
  auto shared = [](const std::set<Key>& a, const std::set<Key>& b) {
    return std::count_if(a.begin(), a.end(), [&](const Key& k) { return b.count(k) > 0; });
  };
  EXPECT_LE(shared(cityColours, desertColours), 2);
  EXPECT_LE(shared(cityColours, snowColours), 2);
  EXPECT_LE(shared(desertColours, snowColours), 2);
  // Everything stands on the ground, none of it deep under.
  for (const MeshBuilder* m : {&city, &desert, &snow})
    for (engine::Vector3 p : m->Positions()) ASSERT_GE(p.y, -0.1f);
}

TEST(RoadsideDressingTest, BillboardsAndLampsTurnToTheRoad) {
  const engine::Vector3 toRoad{-1, 0, 0}, along{0, 0, 1}, up{0, 1, 0};
  MeshBuilder board;
  engine::Random random(5);
  RoadsideDressing::AddBillboard(board, {10, 0, 0}, along, toRoad, up, random);
  const auto mesh = board.Build("board");
  // Every coloured part of the board (all but its grey legs and back) faces the road.
  const engine::Color grey{0.3f, 0.3f, 0.32f, 1};
  int coloured = 0;
  for (std::size_t i = 0; i < mesh->Normals().size(); ++i) {
    if (KeyOf(mesh->Colors()[i]) == KeyOf(grey)) continue;
    ++coloured;
    EXPECT_GT(glm::dot(mesh->Normals()[i], toRoad), 0.99f) << i;
  }
  EXPECT_GE(coloured, 9);  // the face and its two panels

  MeshBuilder lamp;
  RoadsideDressing::AddLampPost(lamp, {10, 0, 0}, toRoad, up);
  const engine::Bounds bounds = lamp.GetBounds();
  EXPECT_LT(bounds.Min().x, 10 - 1.5f) << "the arm reaches over the road";
  EXPECT_LT(bounds.Max().x, 10.5f);
  EXPECT_GT(bounds.Max().y, 6.0f);
}

TEST(CarShadowTest, AFlatDiscDarkInTheMiddleFadingToNothingAtItsRim) {
  const auto disc = CarShadow::DiscMesh();
  ASSERT_NE(disc, nullptr);
  ASSERT_EQ(disc->Positions().size(), disc->Colors().size());
  float widest = 0, longest = 0;
  for (std::size_t i = 0; i < disc->Positions().size(); ++i) {
    const engine::Vector3 p = disc->Positions()[i];
    const engine::Color c = disc->Colors()[i];
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(c.r + c.g + c.b, 0);
    widest = std::max(widest, std::abs(p.x));
    longest = std::max(longest, std::abs(p.z));
    const float reach = std::hypot(p.x / CarShadow::HalfWidth, p.z / CarShadow::HalfLength);
    if (reach > 0.99f) {
      EXPECT_FLOAT_EQ(c.a, 0) << "the rim";
    }
    if (reach < 0.01f) {
      EXPECT_FLOAT_EQ(c.a, CarShadow::CentreAlpha) << "the middle";
    }
    if (reach > 0.2f && reach < 0.9f) {
      EXPECT_GT(c.a, 0);
      EXPECT_LT(c.a, CarShadow::CentreAlpha);
    }
  }
  EXPECT_NEAR(widest, CarShadow::HalfWidth, 1e-4f);
  EXPECT_NEAR(longest, CarShadow::HalfLength, 1e-4f);
  EXPECT_TRUE(disc->SmoothColors()) << "the fade is drawn across each triangle, not ring by ring";
}

}  // namespace
}  // namespace game::testing

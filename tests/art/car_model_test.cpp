/*
 * Checks the cars that the builder makes from the shipped styles, and the parsing of those styles.
 * The fixture holds one builder; Build makes a car's game objects, while Blueprint gives the
 * meshes and measures that the tests compare without building a car. The later tests hold the
 * style list against the exported vehicle table and feed the style parser small broken files, each
 * of which must fail with a message that names the file and the problem.
 */
#include <gtest/gtest.h>

#include <set>

#include "art_test_support.h"
#include "data/table/vehicle_table.h"
#include "engine/scene/world.h"
#include "art/car_model_builder.h"

namespace {

using game::CarBodyShape;
using game::CarModelBuilder;
using game::CarPartRole;

class CarModelTest : public ::testing::Test {
 protected:
  // Built cars live in the one global world, so it is emptied after each test to keep their
  // objects out of the next.
  void TearDown() override { engine::World::Get().Clear(); }
  CarModelBuilder builder{art_test::ShippedStyles()};
};

TEST_F(CarModelTest, EveryLevelBuildsSeparatePartsAndWheels) {
  ASSERT_GE(builder.MaxLevel(), 30);
  // Levels count from 1 and MaxLevel is itself a level, hence the inclusive bound.
  for (int level = 1; level <= builder.MaxLevel(); ++level) {
    SCOPED_TRACE(level);
    game::CarModel car = builder.Build(level, nullptr);
    ASSERT_NE(car.root, nullptr);
    EXPECT_GE(car.parts.size(), 6u);
    EXPECT_GE(car.frontWheels.size(), 2u);
    EXPECT_GE(car.rearWheels.size(), 2u);
    EXPECT_GE(car.frontWheels.size() + car.rearWheels.size(), 4u);
    // Each part is its own object under the parts parent, with its own renderer and a collider
    // that stays off until the car is broken.
    ASSERT_EQ(car.partColliders.size(), car.parts.size());
    // Part names must be unique within a car, because a mesh is looked up by level and part name,
    // as in CarMesh/7/Body. A repeated name makes insert return false in second.
    std::set<std::string> names;
    for (std::size_t i = 0; i < car.parts.size(); ++i) {
      engine::GameObject* part = car.parts[i];
      EXPECT_EQ(part->GetTransform().Parent(), car.partsParent);
      EXPECT_TRUE(names.insert(part->Name()).second) << part->Name();
      auto* renderer = part->GetComponent<engine::MeshRenderer>();
      ASSERT_NE(renderer, nullptr);
      ASSERT_TRUE(renderer->GetMesh());
      EXPECT_GT(renderer->GetMesh()->VertexCount(), 0);
      EXPECT_FALSE(car.partColliders[i]->Enabled());
      EXPECT_TRUE(car.partColliders[i]->convex);
    }
    // Only the Tracked shape has caterpillar bands, one pair; a car of another shape must have
    // none at all.
    bool tracked = builder.Styles().ForLevel(level).shape == CarBodyShape::Tracked;
    EXPECT_EQ(car.caterpillarBands.size(), tracked ? 2u : 0u);
    EXPECT_GT(car.width, 0.9f);
    EXPECT_GT(car.length, car.width);
    EXPECT_GT(car.centerOffset.y, 0.0f);
  }
}

TEST_F(CarModelTest, PartMeshesAreFlatShadedFacingOutOfTheirFaces) {
  for (int level : {1, 12, 24, 33, 40}) {
    for (const auto& part : builder.Blueprint(level).parts) {
      SCOPED_TRACE(part.name);
      const engine::Mesh& mesh = *part.mesh;
      ASSERT_EQ(mesh.Normals().size(), mesh.Positions().size());
      ASSERT_EQ(mesh.Colors().size(), mesh.Positions().size());
      const auto& idx = mesh.Indices();
      // Each run of three indices is one triangle, so t steps from triangle to triangle and idx[t]
      // is its first corner.
      for (std::size_t t = 0; t < idx.size(); t += 3) {
        // Flat: a triangle's three normals agree; the winding's front face matches them.
        engine::Vector3 n = mesh.Normals()[idx[t]];
        EXPECT_EQ(n, mesh.Normals()[idx[t + 1]]);
        EXPECT_EQ(n, mesh.Normals()[idx[t + 2]]);
        engine::Vector3 a = mesh.Positions()[idx[t]], b = mesh.Positions()[idx[t + 1]], c = mesh.Positions()[idx[t + 2]];
        // The cross product points to the side from which the corners run counter-clockwise. With
        // a at the origin, b at (1,0,0) and c at (0,1,0) it is (0,0,1), so a normal of (0,0,1)
        // gives 1, and swapping b and c gives -1. A triangle without area gives 0 and fails as
        // well.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), n), 0.0f);
      }
    }
  }
}

TEST_F(CarModelTest, HigherLevelsAreBiggerRicherAndDifferentlyPainted) {
  // Size here is the footprint, length times width; height doesn't count.
  auto sizeOf = [&](int level) { return builder.Blueprint(level).length * builder.Blueprint(level).width; };
  // One car from each family, lowest to highest: each is bigger than the one before.
  const int family[] = {1, 8, 14, 20, 27, 33, 40};
  for (std::size_t i = 1; i < std::size(family); ++i) {
    EXPECT_GT(sizeOf(family[i]), sizeOf(family[i - 1])) << family[i];
  }
  EXPECT_GT(builder.Blueprint(40).parts.size(), builder.Blueprint(1).parts.size());
  for (int level = 2; level <= builder.MaxLevel(); ++level) {
    const auto& a = builder.Styles().ForLevel(level - 1);
    const auto& b = builder.Styles().ForLevel(level);
    // Neighbouring levels may share a paint if the shape changes, or a shape if the paint does,
    // but not both, so that an upgrade can be seen.
    EXPECT_TRUE(a.palette.paint != b.palette.paint || a.shape != b.shape) << "levels " << level - 1 << " and " << level;
  }
}

TEST_F(CarModelTest, ShippedStylesCoverTheVehicleTable) {
  // The vehicle table names the model of each level; there must be a car for each.
  std::ifstream in(art_test::ContentDir() / "Table" / "Vehicle.bytes", std::ios::binary);
  if (!in) GTEST_SKIP() << "the vehicle table is not exported in this build";
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  // The result isn't kept: the static MaxCarLevel below reads the table that this call has loaded,
  // so the parse has to come first.
  game::VehicleTable::Parse(bytes);
  EXPECT_EQ(game::VehicleTable::MaxCarLevel(), builder.MaxLevel());
}

TEST(CarStyleSetTest, RejectsBadStyleFilesNamingTheProblem) {
  // The palette is valid and shared by the cases, so each file is refused for its levels alone.
  const std::string palette = R"("palettes": [{"name": "P", "paint": "#FF0000", "accent": "#00FF00"}])";
  struct Case {
    const char* what;
    std::string levels;
    const char* message;
  };
  // Each case carries the piece of the message that must appear. The level gap goes from 1 to 3,
  // so the parser has to say it expected 2.
  const Case cases[] = {
      {"unknown palette", R"([{"level": 1, "shape": "Sedan", "palette": "Q"}])", "unknown palette 'Q'"},
      {"level gap", R"([{"level": 1, "shape": "Sedan", "palette": "P"}, {"level": 3, "shape": "Sedan", "palette": "P"}])",
       "expected 2"},
      {"odd wheels", R"([{"level": 1, "shape": "Sedan", "palette": "P", "wheelCount": 5}])", "5 wheels"},
      {"unknown shape", R"([{"level": 1, "shape": "Boat", "palette": "P"}])", "shape"},
      {"mistyped field", R"([{"level": 1, "shape": "Sedan", "palette": "P", "spoilr": "Wing"}])", "spoilr"},
      {"no levels", "[]", "no car levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = "{" + palette + R"(, "levels": )" + c.levels + "}";
    try {
      game::CarStyleSet::Parse(art_test::Bytes(text), "Styles.json");
      // Reached only when Parse returned without throwing. An exception of another type passes the
      // catch below and fails the test too.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("Styles.json"), std::string::npos) << e.what();
    }
  }
  // Levels outside 1 to MaxLevel throw, on both sides, rather than being clamped to the nearest
  // car.
  EXPECT_THROW(art_test::ShippedStyles().ForLevel(0), std::out_of_range);
  EXPECT_THROW(art_test::ShippedStyles().ForLevel(art_test::ShippedStyles().MaxLevel() + 1), std::out_of_range);
}

}  // namespace

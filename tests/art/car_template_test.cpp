/*
 * Keeps the shipped car prefabs in step with the car styles. For each level the template is
 * written afresh from the blueprint and compared with the file in the content folder; then the
 * file is instantiated and the fields bound to its logic object are counted against the same
 * blueprint. The art and the logic type are registered once for the suite, in global registries
 * that both steps rely on, and are taken out again at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include <cstdlib>

#include "art_test_support.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/world.h"
#include "framework/templates/logic_registry.h"
#include "framework/templates/template_asset.h"
#include "race/entities/car_model_entity.h"
#include "art/art_library.h"
#include "art/builtin_art.h"
#include "art/car_model_template.h"

namespace {

class CarModelTemplateTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(game::RegisterBuiltinArt(art_test::ContentDir().string()));
    // The templates bind the game's own car model logic, registered here when no game did yet.
    if (!framework::LogicRegistry::Has("CarModelEntity")) {
      framework::LogicRegistry::Register<game::CarModelEntity>("CarModelEntity");
      // Remembers that this suite made the registration, so that the teardown doesn't remove one
      // that was there before.
      ownLogic = true;
    }
  }
  static void TearDownTestSuite() {
    if (ownLogic) framework::LogicRegistry::Unregister("CarModelEntity");
    game::ArtLibrary::Get().Clear();
  }
  // Only the instantiated objects go after a test; the registered art stays until the whole suite
  // is done.
  void TearDown() override { engine::World::Get().Clear(); }
  static inline bool ownLogic = false;
};

TEST_F(CarModelTemplateTest, ShippedTemplatesMatchTheModelsAndBind) {
  game::CarModelBuilder& cars = *game::ArtLibrary::Get().Cars();
  // Set TY_WRITE_CAR_TEMPLATES to the content/Entity/Car folder to write them after a change.
  if (const char* writeTo = std::getenv("TY_WRITE_CAR_TEMPLATES"))
    for (int level = 1; level <= cars.MaxLevel(); ++level)
      std::ofstream(std::filesystem::path(writeTo) / (game::ArtLibrary::CarModelName(level) + ".prefab"))
          << game::CarModelTemplate::Write(cars.Blueprint(level)).dump(1) << "\n";
  for (int level = 1; level <= cars.MaxLevel(); ++level) {
    SCOPED_TRACE(level);
    const auto& blueprint = cars.Blueprint(level);
    nlohmann::json expected = game::CarModelTemplate::Write(blueprint);
    std::string file = game::ArtLibrary::CarModelName(level) + ".prefab";
    auto bytes = art_test::ReadBytes(art_test::ContentDir() / "Entity" / "Car" / file);
    std::string text(bytes.begin(), bytes.end());
    // ReadBytes returns nothing for a file it can't open, so a missing prefab shows up here,
    // before the JSON parser would fail on empty text.
    ASSERT_FALSE(text.empty()) << file << " is missing";
    // Parsed JSON is compared, not text, so indentation and the order of keys in the file make no
    // difference.
    EXPECT_EQ(nlohmann::json::parse(text), expected) << file << " is out of date with the car styles";

    auto asset = framework::TemplateAsset::Parse(text, file);
    framework::TemplateInstance instance = asset->Instantiate();
    // The cast gives null if the prefab binds another kind of logic, and the checks below would
    // then have nothing to read.
    auto* fields = dynamic_cast<game::CarModelEntity*>(instance.logic);
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(fields->carPartsGameObjectList.size(), static_cast<std::size_t>(blueprint.CountRole(game::CarPartRole::Part)));
    // One collider for each part: the two lists must have equal lengths.
    EXPECT_EQ(fields->carPartsMeshColliderList.size(), fields->carPartsGameObjectList.size());
    for (auto* collider : fields->carPartsMeshColliderList) EXPECT_FALSE(collider->Enabled());
    EXPECT_EQ(fields->frontWheelTransforms.size() + fields->rearWheelTransforms.size(),
              static_cast<std::size_t>(blueprint.CountRole(game::CarPartRole::FrontWheel) +
                                       blueprint.CountRole(game::CarPartRole::RearWheel)));
    EXPECT_EQ(fields->caterpillarBandMeshRenderers.size(),
              static_cast<std::size_t>(blueprint.CountRole(game::CarPartRole::Track)));
    EXPECT_EQ(fields->brakePrintTrailRenderers.size(), 2u);
    // These asserts stop the test before the lines after them would follow a null pointer.
    ASSERT_NE(fields->nitrogenRootGameObject, nullptr);
    EXPECT_FALSE(fields->nitrogenRootGameObject->ActiveSelf());
    ASSERT_NE(fields->collideParticleSystem, nullptr);
    EXPECT_FALSE(fields->collideParticleSystem->playOnAwake);
    EXPECT_NEAR(fields->carLength, blueprint.length, 1e-3f);
    // Long vehicles are filmed from further back.
    EXPECT_EQ(fields->SpecificCameraSettingAsset().empty(), blueprint.length < game::CarModelTemplate::LongVehicleLength);
    auto* body = fields->carPartsGameObjectList.front()->GetComponent<engine::MeshRenderer>();
    // Compares pointers: the template must refer to the very mesh the blueprint holds, found by
    // name, not to a copy with the same shape.
    EXPECT_EQ(body->GetMesh(), blueprint.parts.front().mesh);
  }
}

}  // namespace

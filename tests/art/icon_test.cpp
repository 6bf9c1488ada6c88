/*
 * Checks the car icons and the software rasterizer. The icon tests give the art library the
 * shipped styles, ask it for each level's sprite and inspect the pixels; the rasterizer test draws
 * two boxes at known places and reads single pixels back. The library is global, so the fixture
 * clears it after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "art_test_support.h"
#include "engine/render/sprite_registry.h"
#include "art/art_library.h"
#include "art/car_icon_renderer.h"
#include "art/soft_rasterizer.h"
#include "art/mesh_factory.h"

namespace {

std::size_t Opaque(const engine::Texture& t) {
  // Pixels are four bytes with alpha last, so the loop starts at byte 3. Only alpha above 128
  // counts, which leaves out faint edge pixels.
  std::size_t n = 0;
  for (std::size_t i = 3; i < t.Pixels().size(); i += 4) n += t.Pixels()[i] > 128 ? 1 : 0;
  return n;
}

class CarIconTest : public ::testing::Test {
 protected:
  void SetUp() override { game::ArtLibrary::Get().SetCarStyles(art_test::ShippedStyles()); }
  void TearDown() override { game::ArtLibrary::Get().Clear(); }
};

TEST_F(CarIconTest, EveryLevelHasADistinctIconWithTransparentCorners) {
  game::ArtLibrary& art = game::ArtLibrary::Get();
  std::set<std::size_t> seen;
  for (int level = 1; level <= art.Cars()->MaxLevel(); ++level) {
    SCOPED_TRACE(level);
    auto sprite = art.CarIcon(level);
    ASSERT_TRUE(sprite);
    const engine::Texture& t = *sprite->GetTexture();
    ASSERT_EQ(t.Width(), 256);
    ASSERT_EQ(t.Height(), 256);
    for (auto [x, y] : {std::pair{0, 0}, {255, 0}, {0, 255}, {255, 255}}) EXPECT_EQ(t.GetPixel(x, y).a, 0.0f);
    // The car fills a good share of the square, and some of it is the dark outline.
    EXPECT_GT(Opaque(t), 256u * 256u / 6);
    // The pixels are hashed and only the hashes kept; a hash seen before means a picture equal to
    // an earlier level's.
    std::string bytes(t.Pixels().begin(), t.Pixels().end());
    EXPECT_TRUE(seen.insert(std::hash<std::string>{}(bytes)).second) << "same picture as an earlier level";
    // Both names the game asks by lead to the same sprite, and asking again costs nothing.
    EXPECT_EQ(engine::SpriteRegistry::Get().Find("Car/" + std::to_string(level)), sprite);
    EXPECT_EQ(engine::SpriteRegistry::Get().Find("Car/" + game::ArtLibrary::CarModelName(level)), sprite);
    // Pointer equality: the second request returns the same sprite object, not a new rendering.
    EXPECT_EQ(art.CarIcon(level), sprite);
  }
  // Levels out of range give null here, whereas the style set throws for them.
  EXPECT_EQ(art.CarIcon(0), nullptr);
  EXPECT_EQ(art.CarIcon(art.Cars()->MaxLevel() + 1), nullptr);
}

TEST_F(CarIconTest, RenderingIsDeterministic) {
  const auto& blueprint = game::ArtLibrary::Get().Cars()->Blueprint(17);
  auto a = game::CarIconRenderer::Render(blueprint, 128);
  auto b = game::CarIconRenderer::Render(blueprint, 128);
  EXPECT_EQ(a->Pixels(), b->Pixels());
  EXPECT_THROW(game::CarIconRenderer::Render(blueprint, 127), std::invalid_argument);
}

TEST(SoftRasterizerTest, NearerFacesHideFartherOnesAndTheOutlineRingsTheSilhouette) {
  // A red box in front of a larger blue one, seen straight on.
  auto front = game::MeshFactory::Box({1, 1, 1}, {1, 0, 0, 1});
  auto back = game::MeshFactory::Box({3, 3, 1}, {0, 0, 1, 1});
  game::SoftRasterizer r(64, 64);
  // Ten pixels to the unit, centred on (32, 32). The red box, one unit wide, covers 27 to 37 and
  // the blue one, three wide, 17 to 47, so (32, 44) is blue and (32, 50) empty.
  engine::Matrix4 toScreen = glm::translate(engine::Matrix4(1), engine::Vector3{32, 32, 0}) *
                             glm::scale(engine::Matrix4(1), engine::Vector3{10, 10, 1});
  engine::Matrix4 farther = glm::translate(engine::Matrix4(1), engine::Vector3{0, 0, 5});
  // The nearer box is drawn first on purpose: red stays in the middle only if depth decides, not
  // the drawing order. Smaller z is nearer.
  r.DrawMesh(*front, toScreen, engine::Matrix4(1), {0, 0, 1}, 1);
  r.DrawMesh(*back, toScreen * farther, engine::Matrix4(1), {0, 0, 1}, 1);
  EXPECT_EQ(r.PixelAt(32, 32), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(r.PixelAt(32, 44), (engine::Color{0, 0, 1, 1}));
  EXPECT_FALSE(r.Covered(32, 50));
  // Two pixels outward from the blue edge at 47 takes in 48 but not 52.
  r.Outline({0, 0, 0, 1}, 2);
  EXPECT_EQ(r.PixelAt(32, 48), (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(r.PixelAt(32, 52).a, 0.0f);
  // Halving 64 by 64 gives 32 by 32 pixels of four bytes. A factor of 3 doesn't divide 64 and is
  // refused.
  auto half = r.Downsample(2);
  EXPECT_EQ(half.size(), 32u * 32u * 4u);
  EXPECT_THROW(r.Downsample(3), std::invalid_argument);
}

}  // namespace

/*
 * Checks what registering the built-in art makes available: sprites and flags by name, car meshes
 * and materials for templates, and particle presets. The fixture registers everything once for its
 * suite and keeps the result, because the sprite registry and the art library are global and each
 * test only reads them. The canvas, flag parser and particle tests work on their own objects, and
 * the last test registers again from a folder that doesn't exist, so it clears both stores itself.
 */
#include <gtest/gtest.h>

#include "art_test_support.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_registry.h"
#include "engine/scene/world.h"
#include "framework/serialization/json_reader.h"
#include "framework/templates/named_asset_lookup.h"
#include "art/art_library.h"
#include "art/builtin_art.h"
#include "art/flag_painter.h"
#include "art/particle_presets.h"
#include "art/vector_canvas.h"

namespace {

class BuiltinArtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registered = game::RegisterBuiltinArt(art_test::ContentDir().string()); }
  // The sprites outlive the library's own data in a separate global registry, so both are cleared
  // for the suites that follow.
  static void TearDownTestSuite() {
    game::ArtLibrary::Get().Clear();
    engine::SpriteRegistry::Get().Clear();
  }
  void TearDown() override { engine::World::Get().Clear(); }
  // The static setup can't pass its result to a test directly; it is kept here and asserted in the
  // first one.
  static inline bool registered = false;
};

TEST_F(BuiltinArtTest, RegistersEveryNamedSprite) {
  ASSERT_TRUE(registered);
  const char* names[] = {"UI/White",     "UI/Circle", "UI/RoundedPanel", "UI/Button",   "UI/ButtonGreen",
                         "UI/ButtonOrange", "UI/ButtonBlue", "UI/Coin",   "UI/Diamond",  "UI/GiftBox",
                         "UI/Parachute", "UI/Slot",   "UI/Trash",        "UI/TrashOpen", "UI/Star",
                         "UI/Lock",      "UI/Arrow",  "UI/Gear",         "UI/Wheel",    "UI/Logo",
                         "UI/LoadingCar", "Fx/Spark", "Fx/Star"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    auto sprite = engine::SpriteRegistry::Get().Find(name);
    ASSERT_TRUE(sprite);
    const engine::Texture& t = *sprite->GetTexture();
    // Something is drawn, and round pictures keep their corners clear.
    std::size_t opaque = 0;
    for (std::size_t i = 3; i < t.Pixels().size(); i += 4) opaque += t.Pixels()[i] > 0 ? 1 : 0;
    // Size over four is the number of pixels, and over ten a tenth of them: a 64 by 64 picture
    // needs more than 409 pixels that aren't fully clear.
    EXPECT_GT(opaque, t.Pixels().size() / 4 / 10);
    // The plain white sprite is the one exception to the corner rule.
    if (std::string(name) != "UI/White") {
      EXPECT_LT(t.GetPixel(0, t.Height() - 1).a, 0.05f);
    }
  }
  // Panels and buttons stretch as 9-slices.
  for (const char* name : {"UI/RoundedPanel", "UI/Button", "UI/ButtonGreen", "UI/Slot"})
    EXPECT_TRUE(engine::SpriteRegistry::Get().Find(name)->HasBorder()) << name;
}

TEST_F(BuiltinArtTest, EveryRegionTheGameCanPickHasAFlag) {
  auto asset = framework::ParseJsonFile(
      [] {
        auto bytes = art_test::ReadBytes(art_test::ContentDir() / "Setting" / "RegionFlagSpriteNameSet.asset");
        return std::string(bytes.begin(), bytes.end());
      }(),
      "RegionFlagSpriteNameSet.asset");
  // The codes come from the shipped setting, not from a list in this test, so a region added there
  // without a flag fails here.
  auto codes = asset["regionFlagSpriteNames"].get<std::vector<std::string>>();
  ASSERT_GE(codes.size(), 20u);
  for (const std::string& code : codes) {
    auto flag = engine::SpriteRegistry::Get().Find("Flag/" + code);
    ASSERT_TRUE(flag) << code;
    // Both names must lead to one and the same sprite object.
    EXPECT_EQ(engine::SpriteRegistry::Get().Find("UI/Flag/" + code), flag);
    // Opaque in the middle, rounded off at the corners.
    EXPECT_EQ(flag->GetTexture()->GetPixel(48, 32).a, 1.0f) << code;
    EXPECT_LT(flag->GetTexture()->GetPixel(0, 0).a, 0.2f) << code;
  }
}

TEST_F(BuiltinArtTest, TemplatesFindCarMeshesMaterialsAndSprites) {
  // A mesh name holds the level and the part. The lookup returns the blueprint's own mesh, which
  // the pointer comparison shows.
  auto body = framework::NamedAssetLookup::FindMesh("CarMesh/7/Body");
  ASSERT_TRUE(body);
  EXPECT_EQ(body, game::ArtLibrary::Get().Cars()->Blueprint(7).parts.front().mesh);
  // An unknown part, a level beyond the last and a level that isn't a number each give nothing
  // instead of throwing.
  EXPECT_FALSE(framework::NamedAssetLookup::FindMesh("CarMesh/7/Nothing"));
  EXPECT_FALSE(framework::NamedAssetLookup::FindMesh("CarMesh/999/Body"));
  EXPECT_FALSE(framework::NamedAssetLookup::FindMesh("CarMesh/x/Body"));
  EXPECT_TRUE(framework::NamedAssetLookup::FindMesh("Art/Podium"));
  EXPECT_TRUE(framework::NamedAssetLookup::FindMaterial("Art/CarPaint"));
  EXPECT_TRUE(framework::NamedAssetLookup::FindTexture("UI/Coin"));
  game::CarModel car = game::BuildCarModel(3, nullptr);
  // The level is padded to two digits in the name: 3 becomes Car03.
  EXPECT_EQ(car.root->Name(), "Car03");
}

TEST(ParticlePresetsTest, MergeBurstFiresOnceAndCoinSparkleKeepsGoing) {
  auto& burstObject = *engine::GameObject::Create("Burst");
  auto& burst = burstObject.AddComponent<engine::ParticleSystem>();
  ASSERT_TRUE(game::ParticlePresets::Apply("Fx/MergeBurst", burst));
  // A fixed seed makes the random particles, and so the counts below, the same on each run.
  burst.SetRandomSeed(3);
  burst.Play();
  burst.Simulate(0.1f);
  EXPECT_GE(burst.ParticleCount(), 30);
  // Now 2.1 seconds in, the burst must have lost its particles and have no more to emit, or
  // IsAlive would still be true.
  burst.Simulate(2.0f);
  EXPECT_EQ(burst.ParticleCount(), 0);
  EXPECT_FALSE(burst.IsAlive());
  ASSERT_TRUE(burst.material);
  EXPECT_TRUE(burst.material->MainTexture());

  auto& sparkle = engine::GameObject::Create("Sparkle")->AddComponent<engine::ParticleSystem>();
  ASSERT_TRUE(game::ParticlePresets::Apply("Fx/CoinSparkle", sparkle, 100));
  sparkle.SetRandomSeed(5);
  sparkle.Play();
  // Six seconds in steps of 0.1; a preset that fired just once, like the burst, would have run dry
  // by then.
  for (int i = 0; i < 60; ++i) sparkle.Simulate(0.1f);
  EXPECT_GT(sparkle.ParticleCount(), 0);
  EXPECT_TRUE(sparkle.IsAlive());
  // An unknown preset name is reported by the return value.
  EXPECT_FALSE(game::ParticlePresets::Apply("Fx/Nothing", sparkle));
  // No fixture clears the world after this test, so it does so itself.
  engine::World::Get().Clear();
}

TEST(VectorCanvasTest, EdgesAreAntiAliasedAndShapesLandWhereAsked) {
  game::VectorCanvas c(32, 32);
  // The circle ends at 16 + 10.3 = 26.3, so the pixel from 26 to 27 is about three tenths covered,
  // inside the 0.1 to 0.9 allowed below.
  c.FillCircle({16, 16}, 10.3f, engine::Colors::Red);
  EXPECT_EQ(c.PixelAt(16, 16), engine::Colors::Red);
  EXPECT_EQ(c.PixelAt(1, 1).a, 0.0f);
  // A pixel the edge runs through is partly covered.
  float edge = c.PixelAt(26, 16).a;
  EXPECT_GT(edge, 0.1f);
  EXPECT_LT(edge, 0.9f);
  // Clearing takes the paint away down to alpha 0, so the middle ends transparent, not painted
  // over.
  c.ClearCircle({16, 16}, 4);
  EXPECT_EQ(c.PixelAt(16, 16).a, 0.0f);
  // Two points enclose no area, and the polygon fill refuses them.
  const engine::Vector2 two[2] = {{0, 0}, {1, 1}};
  EXPECT_THROW(c.FillPolygon(two, engine::Colors::Red), std::invalid_argument);
}

TEST(FlagPainterTest, RejectsBadFlagFiles) {
  // In order: a stripes layer without any stripes, the same code twice, an unknown layer type, and
  // a field name the parser doesn't know.
  const char* bad[] = {
      R"({"flags": [{"code": "xx", "layers": [{"type": "hstripes"}]}]})",
      R"({"flags": [{"code": "xx", "layers": []}, {"code": "xx", "layers": []}]})",
      R"({"flags": [{"code": "xx", "layers": [{"type": "blob"}]}]})",
      R"({"flags": [{"code": "xx", "layers": [{"type": "rect", "colour": "#FFFFFF"}]}]})",
  };
  for (const char* text : bad) EXPECT_THROW(game::FlagPainter::Parse(art_test::Bytes(text), "Flags.json"), std::invalid_argument) << text;
}

TEST(BuiltinArtRegistrationTest, AMissingArtFolderIsReportedAndTheRestStillRegisters) {
  // Emptied first, so that a sprite found below can only come from this registration.
  engine::SpriteRegistry::Get().Clear();
  EXPECT_FALSE(game::RegisterBuiltinArt("/nonexistent/content"));
  // The coin is there without a content folder, but the flags need the files in it. The call
  // returns false and still keeps what it could register.
  EXPECT_TRUE(engine::SpriteRegistry::Get().Contains("UI/Coin"));
  EXPECT_FALSE(engine::SpriteRegistry::Get().Contains("Flag/us"));
  game::ArtLibrary::Get().Clear();
  engine::SpriteRegistry::Get().Clear();
}

}  // namespace

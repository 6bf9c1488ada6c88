// Sprites registered as painters are painted on first use, once, and a painter that fails is
// reported and forgotten instead of being tried every frame.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/sprite_registry.h"

namespace {

// Makes a new sprite on every call, so equal pointers in a test mean the registry handed back the
// very same sprite.
std::shared_ptr<engine::Sprite> OnePixel(const std::string& name) {
  return engine::Sprite::Create(name, std::make_shared<engine::Texture>(1, 1));
}

class SpriteRegistryTest : public ::testing::Test {
 protected:
  // The registry is one shared instance; names left in it would be found by the next test.
  void TearDown() override { engine::SpriteRegistry::Get().Clear(); }
  engine::SpriteRegistry& registry = engine::SpriteRegistry::Get();
};

TEST_F(SpriteRegistryTest, APainterRunsOnTheFirstFindOnly) {
  int paints = 0;
  registry.RegisterPainter("UI/Lazy", [&paints] {
    ++paints;
    return OnePixel("UI/Lazy");
  });
  // A name counts as contained while its painter is still waiting, and asking does not run it.
  EXPECT_TRUE(registry.Contains("UI/Lazy"));
  EXPECT_EQ(paints, 0);
  auto first = registry.Find("UI/Lazy");
  auto second = registry.Find("UI/Lazy");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(paints, 1);
}

TEST_F(SpriteRegistryTest, AFailingPainterIsForgottenAfterOneTry) {
  int tries = 0;
  // The return type is spelled out because the body only throws, and the lambda would otherwise be
  // deduced to return void.
  registry.RegisterPainter("UI/Broken", [&tries]() -> std::shared_ptr<engine::Sprite> {
    ++tries;
    throw std::runtime_error("no paint");
  });
  // A painter returning null is treated like one that throws: Find gives null and the name is
  // dropped.
  registry.RegisterPainter("UI/Empty", [] { return std::shared_ptr<engine::Sprite>(); });
  EXPECT_EQ(registry.Find("UI/Broken"), nullptr);
  EXPECT_EQ(registry.Find("UI/Broken"), nullptr);
  EXPECT_EQ(tries, 1);
  EXPECT_FALSE(registry.Contains("UI/Broken"));
  EXPECT_EQ(registry.Find("UI/Empty"), nullptr);
  EXPECT_FALSE(registry.Contains("UI/Empty"));
}

TEST_F(SpriteRegistryTest, RegisteringASpriteReplacesAPainterThatNeverRan) {
  int paints = 0;
  registry.RegisterPainter("UI/Twice", [&paints] {
    ++paints;
    return OnePixel("UI/Twice");
  });
  auto direct = OnePixel("UI/Twice");
  registry.Register("UI/Twice", direct);
  EXPECT_EQ(registry.Find("UI/Twice"), direct);
  EXPECT_EQ(paints, 0);
}

}  // namespace

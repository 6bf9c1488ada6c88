/*
 * Checks KindCast against dynamic_cast on two objects, one with a rectangle and one with a plain
 * transform, that between them hold images, a text, a canvas and a canvas group. It also compares
 * FirstComponentOf with GetComponent, and RectTransform::Of with the object's own transform. The
 * world is global state, so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/kind_cast.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

struct KindCastTest : ::testing::Test {
  void TearDown() override { World::Get().Clear(); }
};

// The remembered answer per class must be dynamic_cast's for every object of every class, asked
// in any order, and asked again.
TEST_F(KindCastTest, AnswersAsDynamicCastForEveryClassAndAgain) {
  auto* a = GameObject::Create<RectTransform>("a");
  a->AddComponent<Image>();
  a->AddComponent<CanvasGroup>();
  a->AddComponent<Text>();
  auto* b = GameObject::Create("b", &a->GetTransform());
  b->AddComponent<Canvas>();
  b->AddComponent<Image>();
  // Round one fills the remembered answers and round two reads them back, so an answer stored
  // wrongly shows up as a mismatch with dynamic_cast.
  for (int round = 0; round < 2; ++round)
    for (GameObject* o : {a, b})
      for (const auto& c : o->Components()) {
        Component* p = c.get();
        const Component* cp = p;
        EXPECT_EQ(KindCast<Graphic>(p), dynamic_cast<Graphic*>(p));
        EXPECT_EQ(KindCast<Image>(p), dynamic_cast<Image*>(p));
        EXPECT_EQ(KindCast<Canvas>(p), dynamic_cast<Canvas*>(p));
        EXPECT_EQ(KindCast<CanvasGroup>(cp), dynamic_cast<const CanvasGroup*>(cp));
      }
  EXPECT_EQ(KindCast<Graphic>(static_cast<Component*>(nullptr)), nullptr);

  EXPECT_EQ(FirstComponentOf<Graphic>(*a), a->GetComponent<Graphic>());
  EXPECT_EQ(FirstComponentOf<Text>(*a), a->GetComponent<Text>());
  EXPECT_EQ(FirstComponentOf<Canvas>(*a), nullptr);
  EXPECT_EQ(RectTransform::Of(*a), &a->GetTransform());
  EXPECT_EQ(RectTransform::Of(*b), nullptr) << "a plain transform is no rectangle";
}

}  // namespace
}  // namespace engine

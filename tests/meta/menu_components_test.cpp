/*
 * Drives three small interface behaviours without starting the game, feeding them click times, a
 * screen with a notch and a clock moved by hand. The objects live in the engine's global world,
 * and the screen size, safe area and clock are shared by the whole process too, so the tests clear
 * or reset what they used before the next one runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/screen.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "meta/components/multi_click_invoker.h"
#include "meta/components/rect_transform_notch_adapter.h"
#include "meta/components/recttransform_rotate.h"

namespace game {
namespace {

TEST(MultiClickInvoker, OnlyClicksInQuickSuccessionFireAndALateClickEndsTheRun) {
  struct Case {
    const char* name;
    std::vector<double> clicks;
    int fired;
  };
  // A click fires when it follows the run's first click closely enough, and firing ends the run.
  // With clicks at 1.0, 1.05, 1.10 and 1.15 the second and fourth fire. A late click ends the run
  // without starting one: after 1.0 and 1.15, the click at 1.20 is a first click again and only
  // 1.25 fires.
  const Case cases[] = {
      {"two clicks 0.08 s apart", {1.0, 1.08}, 1},
      {"two clicks 0.15 s apart", {1.0, 1.15}, 0},
      {"a third click right after the late one", {1.0, 1.15, 1.20}, 0},
      {"a fourth click starts over and fires", {1.0, 1.15, 1.20, 1.25}, 1},
      {"four quick clicks fire twice", {1.0, 1.05, 1.10, 1.15}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new invoker for each case, so an unfinished run cannot carry over into the next.
    engine::GameObject* object = engine::GameObject::Create("Invoker");
    auto& invoker = object->AddComponent<MultiClickInvoker>();
    int fired = 0;
    invoker.OnClick().AddListener([&] { ++fired; });
    for (double t : c.clicks) invoker.RegisterClick(t);
    EXPECT_EQ(fired, c.fired);
    engine::GameObject::Destroy(object);
  }
  engine::World::Get().Clear();
}

class NotchAdapterTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Screen::SetSize(540, 960);
    engine::Screen::SetSafeArea({0, 0, 540, 960});
    engine::World::Get().Clear();
  }
  engine::RectTransform* MakePanel() {
    auto* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    // The canvas is laid out here, so a test sets the screen size before it calls MakePanel.
    canvas->AddComponent<engine::Canvas>().RefreshLayout();
    auto* panel = engine::GameObject::Create<engine::RectTransform>("Panel", &canvas->GetTransform());
    auto* rect = panel->GetTransformAs<engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({100, 100});
    // Inactive while the adapter is added; each test switches the panel on once the safe area is
    // set.
    panel->SetActive(false);
    panel->AddComponent<RectTransformNotchAdapter>();
    return rect;
  }
};

TEST_F(NotchAdapterTest, ANotchInsetsThePanelByTheUnsafeStrips) {
  engine::Screen::SetSize(540, 960);
  // The rectangle is measured from the bottom: it ends at 30 + 880 = 910, which leaves 50 of the
  // 960 pixels above it.
  engine::Screen::SetSafeArea({0, 30, 540, 880});  // 30 px at the bottom, 50 px at the top
  engine::RectTransform* rect = MakePanel();
  rect->GetGameObject().SetActive(true);
  EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0, 0));
  EXPECT_EQ(rect->AnchorMax(), engine::Vector2(1, 1));
  float k = 960.0f / 960.0f;  // a canvas without a scaler is in pixels
  EXPECT_FLOAT_EQ(rect->OffsetMin().y, 30 * k);
  // Offsets are measured from the stretched anchors, so moving the top edge inwards gives a
  // negative value.
  EXPECT_FLOAT_EQ(rect->OffsetMax().y, -50 * k);
  EXPECT_FLOAT_EQ(rect->OffsetMin().x, 0);
}

TEST_F(NotchAdapterTest, AScreenWithoutNotchLeavesThePanelAlone) {
  engine::Screen::SetSafeArea({0, 0, 540, 960});
  engine::RectTransform* rect = MakePanel();
  rect->GetGameObject().SetActive(true);
  EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(rect->SizeDelta(), engine::Vector2(100, 100));
}

TEST(RecttransformRotate, SpinsAboutZAtItsSpeedInGameTime) {
  engine::Time::Reset();
  engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Glow");
  auto& rotate = object->AddComponent<RecttransformRotate>();
  rotate.rotateSpeed = 90;
  // Ten steps of 0.1 s at 90 degrees a second make 90 degrees. The clock moves before each update,
  // so every update sees a step of 0.1 s.
  for (int i = 0; i < 10; ++i) {
    engine::Time::Advance(0.1f);
    engine::World::Get().UpdateBehaviours();
  }
  engine::Vector3 euler = engine::QuaternionToEuler(object->GetTransform().LocalRotation());
  EXPECT_NEAR(euler.z, 90.0f, 0.5f);
  EXPECT_NEAR(euler.x, 0.0f, 0.01f);
  engine::World::Get().Clear();
  engine::Time::Reset();
}

}  // namespace
}  // namespace game

// The floating joystick driven by pointer samples, the keys and the controller.
#include <gtest/gtest.h>

#include "race/hud/control_form.h"
#include "tests/race/hud_fixture.h"

namespace game::testing {
namespace {

using engine::PointerPhase;
using engine::Vector2;

class ControlFormTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(CopyShippedForm("ControlForm"));
    form = OpenForm<ControlForm>(UIFormId::ControlForm);
    ASSERT_NE(form, nullptr);
    // The window is half the UI's reference size: one pixel is two UI units.
    center = engine::RectTransformUtility::GetScreenRect(*form->TouchArea()).Center();
  }

  Vector2 RingAt() const { return Vector2(form->Ring()->LocalPosition()); }
  Vector2 KnobAt() const { return Vector2(form->Knob()->LocalPosition()); }

  ControlForm* form = nullptr;
  Vector2 center{0, 0};
};

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(ControlFormTest, TheJoystickAppearsUnderTheFingerAndTheRingFollowsAFarDrag) {
  EXPECT_FALSE(form->JoystickShown());
  Pointer(PointerPhase::Down, center + Vector2(-100, 50));
  ASSERT_TRUE(form->JoystickShown());
  ExpectNear(RingAt(), {-200, 100});
  ExpectNear(KnobAt(), {-200, 100});
  EXPECT_TRUE(sticks.empty()) << "a touch alone does not steer";

  // Within the ring's reach: half way up and to the right.
  Pointer(PointerPhase::Move, center + Vector2(-100 + 30, 50 + 40));
  ASSERT_EQ(sticks.size(), 1u);
  ExpectNear(sticks.back(), {0.6f, 0.8f});
  ExpectNear(RingAt(), {-200, 100});

  // 250 units right of the ring: the ring is pulled 150 units along and the stick is full right.
  Pointer(PointerPhase::Move, center + Vector2(-100 + 125, 50));
  ExpectNear(sticks.back(), {1, 0});
  ExpectNear(RingAt(), {-50, 100});
  ExpectNear(KnobAt(), {50, 100});

  Pointer(PointerPhase::Up, center + Vector2(25, 50));
  EXPECT_FALSE(form->JoystickShown());
  EXPECT_FALSE(form->ActivePointerId());
  ExpectNear(sticks.back(), {0, 0});
}

TEST_F(ControlFormTest, ASecondFingerNeitherTakesOverNorReleases) {
  Pointer(PointerPhase::Down, center, 1);
  Pointer(PointerPhase::Move, center + Vector2(25, 0), 1);
  const std::size_t sent = sticks.size();
  Pointer(PointerPhase::Down, center + Vector2(-200, -200), 2);
  Pointer(PointerPhase::Move, center + Vector2(-150, -200), 2);
  Pointer(PointerPhase::Up, center + Vector2(-150, -200), 2);
  EXPECT_EQ(sticks.size(), sent);
  EXPECT_EQ(form->ActivePointerId(), 1);
  ExpectNear(RingAt(), {0, 0});
  Pointer(PointerPhase::Up, center, 1);
  EXPECT_FALSE(form->ActivePointerId());
}

TEST_F(ControlFormTest, AReleaseLostWithTheFocusLetsGoAndTheNextTouchSteers) {
  struct Case {
    const char* name;
    bool focusLost;  // else the pointer's release vanished without any focus change
  };
  for (const Case& c : {Case{"focus lost", true}, Case{"release lost", false}}) {
    SCOPED_TRACE(c.name);
    sticks.clear();
    Pointer(PointerPhase::Down, center, 3);
    Pointer(PointerPhase::Move, center + Vector2(50, 0), 3);
    ExpectNear(sticks.back(), {1, 0});
    // Nothing ever delivers the finger's lift.
    engine::UIEventSystem::Get().Reset();
    if (c.focusLost) {
      engine::Application::NotifyFocus(false);
      engine::Application::NotifyFocus(true);
    } else {
      Step();
    }
    EXPECT_FALSE(form->ActivePointerId());
    EXPECT_FALSE(form->JoystickShown());
    ExpectNear(sticks.back(), {0, 0});

    Pointer(PointerPhase::Down, center, 4);
    Pointer(PointerPhase::Move, center + Vector2(0, -50), 4);
    EXPECT_EQ(form->ActivePointerId(), 4);
    ExpectNear(sticks.back(), {0, -1});
    Pointer(PointerPhase::Up, center + Vector2(0, -50), 4);
  }
}

TEST_F(ControlFormTest, AKeyPressSteersLikeAFullDeflectionOfTheJoystick) {
  platform.input.SetKeySteer(-1);
  Step();
  ASSERT_FALSE(sticks.empty());
  ExpectNear(sticks.back(), {-1, 0});
  const std::size_t sent = sticks.size();
  Step(5);
  EXPECT_EQ(sticks.size(), sent) << "a held key is sent once";

  // A finger wins while it holds the joystick; lifting it hands back to the held key.
  Pointer(PointerPhase::Down, center);
  Pointer(PointerPhase::Move, center + Vector2(50, 0));
  ExpectNear(sticks.back(), {1, 0});
  platform.input.SetKeySteer(1);
  Step();
  ExpectNear(sticks.back(), {1, 0});
  Pointer(PointerPhase::Move, center + Vector2(0, 50));
  ExpectNear(sticks.back(), {0, 1});
  Pointer(PointerPhase::Up, center + Vector2(0, 50));
  ExpectNear(sticks.back(), {1, 0});

  platform.input.SetKeySteer(0);
  Step();
  ExpectNear(sticks.back(), {0, 0});

  // The controller's stick, kept within the unit circle.
  platform.input.SetControllerStick({1, 1});
  Step();
  ExpectNear(sticks.back(), {0.70710678f, 0.70710678f});
  platform.input.SetControllerStick({0, 0});
  Step();
  ExpectNear(sticks.back(), {0, 0});
}

}  // namespace
}  // namespace game::testing

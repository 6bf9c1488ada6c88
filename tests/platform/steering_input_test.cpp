// The steering keys and a game controller's stick as the SDL input reports them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/screen.h"
#include "platform/sdl/sdl_game_controllers.h"
#include "platform/sdl/sdl_input.h"

namespace {

SDL_Event KeyEvent(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  return e;
}
SDL_Event Axis(Uint8 axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}
SDL_Event Pad(Uint8 button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = button;
  return e;
}
SDL_Event FocusLost() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  return e;
}

class SteeringInputTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Screen::SetSize(540, 960); }
  /** Feeds one event as its own poll and returns what that poll reported. */
  engine::AppEvents Feed(const SDL_Event& e) {
    engine::AppEvents events;
    input.Translate(e, pointers, events);
    return events;
  }
  platform::SdlInput input{nullptr};
  std::vector<engine::PointerInput> pointers;
};

TEST_F(SteeringInputTest, ArrowsAndLettersSteerFullyAndOnlyChangesAreReported) {
  EXPECT_EQ(Feed(KeyEvent(SDLK_LEFT, true)).keySteer, -1.0f);
  EXPECT_FALSE(Feed(KeyEvent(SDLK_a, true)).keySteer) << "still left";
  EXPECT_FALSE(Feed(KeyEvent(SDLK_LEFT, false)).keySteer) << "A still holds left";
  EXPECT_EQ(Feed(KeyEvent(SDLK_d, true)).keySteer, 0.0f) << "left and right cancel out";
  EXPECT_EQ(Feed(KeyEvent(SDLK_a, false)).keySteer, 1.0f);
  EXPECT_FALSE(Feed(KeyEvent(SDLK_SPACE, true)).keySteer);
  // The release of a key held while the window goes is never seen: the focus loss lets go.
  EXPECT_EQ(Feed(FocusLost()).keySteer, 0.0f);
  EXPECT_FALSE(Feed(KeyEvent(SDLK_d, false)).keySteer);
}

TEST_F(SteeringInputTest, TheControllerStickHasADeadZoneAndPointsUp) {
  EXPECT_FALSE(Feed(Axis(SDL_CONTROLLER_AXIS_LEFTX, 3000)).controllerStick) << "inside the dead zone";
  auto right = Feed(Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767)).controllerStick;
  ASSERT_TRUE(right);
  EXPECT_FLOAT_EQ(right->x, 1);
  auto pushed = Feed(Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768)).controllerStick;  // SDL's up is negative
  ASSERT_TRUE(pushed);
  EXPECT_NEAR(pushed->x, 0.7071f, 1e-3f);
  EXPECT_NEAR(pushed->y, 0.7071f, 1e-3f);
  EXPECT_FALSE(Feed(Axis(SDL_CONTROLLER_AXIS_RIGHTX, 20000)).controllerStick) << "the right stick does not steer";
  // The d-pad is a full push and wins while held.
  auto pad = Feed(Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true)).controllerStick;
  ASSERT_TRUE(pad);
  EXPECT_EQ(*pad, engine::Vector2(-1, 0));
  auto back = Feed(Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false)).controllerStick;
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->x, 0.7071f, 1e-3f);
  auto released = Feed(FocusLost()).controllerStick;
  ASSERT_TRUE(released);
  EXPECT_EQ(*released, engine::Vector2(0, 0));
  EXPECT_FLOAT_EQ(platform::SdlGameControllers::AxisValue(-32768), -1);
}

}  // namespace

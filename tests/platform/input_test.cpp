// SDL events in, engine pointers and app events out: ids, bottom-left pixel positions, phases,
// and what window happenings mean to the game.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/app/screen.h"
#include "platform/sdl/sdl_input.h"

using engine::PointerInput;
using engine::PointerPhase;

namespace {

// The event starts zeroed, so unset fields read as 0. Positions count from the top left, as SDL
// gives them; a test passes SDL_TOUCH_MOUSEID as the source to imitate a mouse event made from a
// touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event MouseMove(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
// Finger positions are fractions of the window from 0 to 1, not pixels, with y still counted from
// the top.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
// The two numbers matter for size changes; other window events leave them at 0.
SDL_Event Window(Uint8 what, int w = 0, int h = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = w;
  e.window.data2 = h;
  return e;
}
SDL_Event Key(SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

// Translates hand-made SDL events and keeps the results. Both pointers and events accumulate over
// the Feed calls of a test, so a test clears the list when it wants to see only what came later.
class InputTest : public ::testing::Test {
 protected:
  // The expected positions are worked out for this size. Screen is global and one test resizes it,
  // so it is set afresh before each test.
  void SetUp() override { engine::Screen::SetSize(540, 960); }
  void Feed(std::initializer_list<SDL_Event> list) {
    for (const SDL_Event& e : list) input.Translate(e, pointers, events);
  }
  void ExpectPointer(std::size_t i, int id, PointerPhase phase, engine::Vector2 at) {
    // Guards the indexing below. A failure here leaves only this helper, and the test goes on.
    ASSERT_LT(i, pointers.size());
    EXPECT_EQ(pointers[i].pointerId, id) << "sample " << i;
    EXPECT_EQ(pointers[i].phase, phase) << "sample " << i;
    EXPECT_NEAR(pointers[i].screenPosition.x, at.x, 0.5f) << "sample " << i;
    EXPECT_NEAR(pointers[i].screenPosition.y, at.y, 0.5f) << "sample " << i;
  }

  platform::SdlInput input{nullptr};
  std::vector<PointerInput> pointers;
  engine::AppEvents events;
};

}  // namespace

TEST_F(InputTest, MouseIsPointerZeroWithTheOriginAtTheBottom) {
  // Mouse y is flipped as 960 - 1 - y, so 5 becomes 954 and 20 becomes 939. Of the two moves after
  // the press only the later is kept, at 50, 899.
  Feed({MouseMove(5, 5), MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), MouseMove(30, 40), MouseMove(50, 60),
        MouseButton(SDL_MOUSEBUTTONDOWN, 50, 60, SDL_BUTTON_RIGHT), MouseButton(SDL_MOUSEBUTTONUP, 50, 60)});
  ASSERT_EQ(pointers.size(), 4u) << "moves in a row collapse, the right button is not a finger";
  ExpectPointer(0, 0, PointerPhase::Move, {5, 954});
  ExpectPointer(1, 0, PointerPhase::Down, {10, 939});
  ExpectPointer(2, 0, PointerPhase::Move, {50, 899});
  ExpectPointer(3, 0, PointerPhase::Up, {50, 899});
}

TEST_F(InputTest, FingersArePointersFromOneAndTouchCopiesOfTheMouseAreIgnored) {
  // The pointer id is the finger id plus one, so fingers 0 and 3 become 1 and 4 and leave 0 to the
  // mouse. Height is flipped as a fraction: (1 - 0.25) x 960 = 720.
  Feed({Finger(SDL_FINGERDOWN, 0, 0.5f, 0.25f), MouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERDOWN, 3, 0.1f, 0.9f), Finger(SDL_FINGERMOTION, 0, 0.5f, 0.5f), Finger(SDL_FINGERUP, 0, 0.5f, 0.5f)});
  ASSERT_EQ(pointers.size(), 4u);
  ExpectPointer(0, 1, PointerPhase::Down, {270, 720});
  ExpectPointer(1, 4, PointerPhase::Down, {54, 96});
  ExpectPointer(2, 1, PointerPhase::Move, {270, 480});
  ExpectPointer(3, 1, PointerPhase::Up, {270, 480});
}

// Losing focus mid-press cancels every held pointer, and their late releases are dropped, so a
// drag interrupted by another window never ends in a click or a drop.
TEST_F(InputTest, FocusLossCancelsHeldPointers) {
  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f), Window(SDL_WINDOWEVENT_FOCUS_LOST)});
  // Two presses, then one cancel for each, at the position where the pointer was last seen.
  ASSERT_EQ(pointers.size(), 4u);
  ExpectPointer(2, 0, PointerPhase::Cancel, {100, 859});
  ExpectPointer(3, 3, PointerPhase::Cancel, {270, 480});
  ASSERT_TRUE(events.focus.has_value());
  EXPECT_FALSE(*events.focus);
  // Cleared so that the empty list below speaks only of the late releases.
  pointers.clear();
  Feed({MouseButton(SDL_MOUSEBUTTONUP, 100, 100), Finger(SDL_FINGERUP, 2, 0.5f, 0.5f)});
  EXPECT_TRUE(pointers.empty());
}

TEST_F(InputTest, WindowHappeningsBecomeAppEvents) {
  int shots = 0;
  std::pair<int, int> resized{0, 0};
  input.SetScreenshotHandler([&] { ++shots; });
  input.SetResizeHandler([&](int w, int h) { resized = {w, h}; });

  Feed({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_MINIMIZED)});
  // Focus and pause are separate values: minimizing sets pause and leaves the focus gained just
  // before.
  EXPECT_EQ(events.focus, std::optional<bool>(true));
  EXPECT_EQ(events.pause, std::optional<bool>(true));
  Feed({Window(SDL_WINDOWEVENT_RESTORED)});
  // The same events object is still in use, so restoring overwrites the earlier pause with false.
  EXPECT_EQ(events.pause, std::optional<bool>(false));
  EXPECT_FALSE(events.quit);
  EXPECT_FALSE(events.back);

  // Escape asks to go back. The first F12 and the print key take a picture each, and the repeated
  // F12 takes none, which makes two.
  Feed({Key(SDLK_ESCAPE), Key(SDLK_F12), Key(SDLK_F12, true), Key(SDLK_PRINTSCREEN)});
  EXPECT_TRUE(events.back);
  EXPECT_EQ(shots, 2) << "a held key repeats, but takes one picture";

  // One size event must reach three places: the app events, the resize handler and the global
  // Screen, whose safe area then spans the whole new window.
  Feed({Window(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 800)});
  EXPECT_EQ(events.resizedWidth, std::optional<int>(600));
  EXPECT_EQ(events.resizedHeight, std::optional<int>(800));
  EXPECT_EQ(resized, (std::pair<int, int>{600, 800}));
  EXPECT_EQ(engine::Screen::Width(), 600);
  EXPECT_EQ(engine::Screen::SafeArea(), (engine::Rect{0, 0, 600, 800}));

  Feed({Window(SDL_WINDOWEVENT_CLOSE)});
  EXPECT_TRUE(events.quit);
}

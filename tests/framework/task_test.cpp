/*
 * Checks when the coroutine scheduler runs, resumes, cancels and fails tasks, frame by frame. Each
 * test spawns coroutines that write into locals of the test, then drives time by hand through
 * Frame(), which advances the clock before it updates the scheduler. Spawn runs a task up to its
 * first wait at once, so effects before that wait belong to the current frame. Clock, scheduler
 * and log sink are shared state, which the fixture sets up and clears around each test. The tween
 * test also updates the tween manager after the tasks, and its expected frame numbers depend on
 * that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/task/cancellation_source.h"
#include "framework/task/task.h"
#include "tween/tween_factory.h"
#include "tween/tween_manager.h"

using namespace framework;
using engine::Time;

namespace {

class TaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    // The sink captures the fixture, so TearDown has to replace it before the fixture is
    // destroyed. It keeps errors only; other levels are dropped.
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
      if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
  }
  void TearDown() override {
    TaskScheduler::Get().Clear();
    engine::Log::SetSink({});
    Time::Reset();
  }
  static void Frame(float seconds = 0.1f) {
    Time::Advance(seconds);
    TaskScheduler::Get().Update();
  }
  std::vector<std::string> errors;
};

// Counts destructions, to see which frames a cancel destroyed.
struct Tracker {
  int* destroyed;
  ~Tracker() { ++*destroyed; }
};

// Writes count + 1 entries: one before each wait and one after the last. With count 3, started in
// frame 0, that is 0, 1, 2, 3.
Task<> RecordFrames(std::vector<long>& frames, int count) {
  for (int i = 0; i < count; ++i) {
    frames.push_back(Time::FrameCount());
    co_await NextFrame();
  }
  frames.push_back(Time::FrameCount());
}

TEST_F(TaskTest, NextFrameResumesExactlyOneFrameLater) {
  std::vector<long> frames;
  auto handle = TaskScheduler::Get().Spawn(RecordFrames(frames, 3));
  EXPECT_EQ(frames, (std::vector<long>{0}));  // ran to its first wait inside Spawn
  TaskScheduler::Get().Update();                // same frame: not yet
  EXPECT_EQ(frames.size(), 1u);
  Frame();
  TaskScheduler::Get().Update();  // a second Update in one frame resumes nothing
  EXPECT_EQ(frames, (std::vector<long>{0, 1}));
  Frame();
  Frame();
  EXPECT_EQ(frames, (std::vector<long>{0, 1, 2, 3}));
  EXPECT_FALSE(TaskScheduler::Get().IsRunning(handle));

  // Spawned from inside Update: runs at once, resumes in the next frame.
  std::vector<long> inner;
  // The lambda has no captures and takes its data as parameters. The closure is a temporary that
  // is gone after this statement, while parameters are kept in the coroutine's frame and last
  // across its waits.
  TaskScheduler::Get().Spawn([](std::vector<long>& inner) -> Task<> {
    co_await NextFrame();
    TaskScheduler::Get().Spawn(RecordFrames(inner, 1));
  }(inner));
  Frame();
  // Three frames have passed before this task starts, so it resumes in frame 4. The task it spawns
  // there records 4 at once and must not resume in the same Update.
  EXPECT_EQ(inner, (std::vector<long>{4}));
  Frame();
  EXPECT_EQ(inner, (std::vector<long>{4, 5}));
}

TEST_F(TaskTest, WaitSecondsFollowsTimeScaleAndRealtimeDoesNot) {
  Time::SetTimeScale(0.5f);
  long scaledDone = -1, realDone = -1;
  TaskScheduler::Get().Spawn([](long& done) -> Task<> {
    co_await WaitSeconds(1.0f);
    done = Time::FrameCount();
  }(scaledDone));
  TaskScheduler::Get().Spawn([](long& done) -> Task<> {
    co_await WaitSecondsRealtime(1.0f);
    done = Time::FrameCount();
  }(realDone));
  // Each frame is 0.25 s of real time and 0.125 s of scaled time, so one second takes 4 and 8
  // frames. These fractions are exact in binary, so the sums reach 1.0 without rounding error.
  for (int i = 0; i < 10; ++i) Frame(0.25f);
  EXPECT_EQ(realDone, 4);
  EXPECT_EQ(scaledDone, 8);
}

TEST_F(TaskTest, WaitUntilAndWhileAreAskedOncePerFrame) {
  int calls = 0;
  bool flag = false;
  bool until = false, whileDone = false;
  TaskScheduler::Get().Spawn([](int& calls, bool& flag, bool& done) -> Task<> {
    // Capturing by reference works here because the coroutine's frame, with its parameters, stays
    // alive while it waits.
    co_await WaitUntil([&] {
      ++calls;
      return flag;
    });
    done = true;
  }(calls, flag, until));
  TaskScheduler::Get().Spawn([](bool& flag, bool& done) -> Task<> {
    co_await WaitWhile([&] { return !flag; });
    done = true;
  }(flag, whileDone));
  Frame();
  TaskScheduler::Get().Update();
  Frame();
  // Two frames give two calls. Neither the await inside Spawn nor the extra Update in the first
  // frame asks the predicate.
  EXPECT_EQ(calls, 2);
  flag = true;
  Frame();
  EXPECT_TRUE(until);
  EXPECT_TRUE(whileDone);
  EXPECT_EQ(calls, 3);
}

Task<int> Double(int x) {
  co_await NextFrame();
  co_return x * 2;
}
// Finishes without suspending, so awaiting it covers a result that is ready at once.
Task<int> Immediate(int x) { co_return x; }
// The message is taken by value so that the coroutine's frame owns it; a reference to the caller's
// temporary would dangle after the wait.
Task<> Fail(std::string message) {
  co_await NextFrame();
  throw std::runtime_error(message);
}

TEST_F(TaskTest, NestedAwaitsGiveValuesAndExceptions) {
  struct Seen {
    int value = 0, immediate = 0, again = 0;
    std::unique_ptr<int> moved;
    std::string caught, predicateError;
    long againFrame = -1, awaitedFrame = -1;
  } seen;
  TaskScheduler::Get().Spawn([](Seen& s) -> Task<> {
    s.value = co_await Double(21);
    s.immediate = co_await Immediate(7);
    try {
      co_await Fail("gearbox jammed");
    } catch (const std::runtime_error& e) {
      s.caught = e.what();
    }
    // A unique_ptr cannot be copied, so this compiles only if co_await moves the result out.
    s.moved = co_await []() -> Task<std::unique_ptr<int>> { co_return std::make_unique<int>(5); }();
    // The task is kept in a variable so that it can be awaited twice. The second await must return
    // the stored 8 in the same frame.
    Task<int> t = Double(4);
    co_await t;
    s.awaitedFrame = Time::FrameCount();
    s.again = co_await t;  // finished already: no suspension
    s.againFrame = Time::FrameCount();
    try {
      // The predicate is called on behalf of the waiting task, and its exception must come out of
      // this co_await, where the task can catch it.
      co_await WaitUntil([]() -> bool { throw std::logic_error("bad predicate"); });
    } catch (const std::logic_error& e) {
      s.predicateError = e.what();
    }
  }(seen));
  // The coroutine needs four waits of one frame each: Double, Fail, the second Double and the
  // predicate. Six frames leave some room.
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_EQ(seen.value, 42);
  EXPECT_EQ(seen.immediate, 7);
  EXPECT_EQ(seen.caught, "gearbox jammed");
  ASSERT_TRUE(seen.moved);
  EXPECT_EQ(*seen.moved, 5);
  EXPECT_EQ(seen.again, 8);
  EXPECT_EQ(seen.againFrame, seen.awaitedFrame);
  EXPECT_EQ(seen.predicateError, "bad predicate");
  // Exceptions caught inside the task are its own business and are not logged.
  EXPECT_TRUE(errors.empty());
}

// Loops without end, so only destroying its frame gets the Tracker counted.
Task<> Innermost(int& destroyed, int& steps) {
  Tracker t{&destroyed};
  while (true) {
    co_await NextFrame();
    ++steps;
  }
}
Task<int> Middle(int& destroyed, int& steps) {
  Tracker t{&destroyed};
  co_await Innermost(destroyed, steps);
  ++steps;  // must never run after a cancel
  co_return 1;
}
Task<> Outer(int& destroyed, int& steps) {
  Tracker t{&destroyed};
  co_await Middle(destroyed, steps);
  ++steps;
}

TEST_F(TaskTest, CancelDestroysNestedFramesAndNothingRunsAfter) {
  int destroyed = 0, steps = 0;
  auto handle = TaskScheduler::Get().Spawn(Outer(destroyed, steps));
  Frame();
  Frame();
  // Both steps come from Innermost; Middle and Outer are still waiting at their co_await.
  EXPECT_EQ(steps, 2);
  TaskScheduler::Get().Cancel(handle);
  // One Tracker each in Outer, Middle and Innermost: a cancel that freed just the outer frame
  // would give 1.
  EXPECT_EQ(destroyed, 3);
  EXPECT_FALSE(TaskScheduler::Get().IsRunning(handle));
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(steps, 2);
  TaskScheduler::Get().Cancel(handle);  // cancelling twice is harmless

  // Cancelled by another task inside Update, and a task cancelling itself stops at its next wait.
  destroyed = steps = 0;
  auto victim = TaskScheduler::Get().Spawn(Outer(destroyed, steps));
  TaskScheduler::Get().Spawn([](TaskHandle victim) -> Task<> {
    co_await NextFrame();
    TaskScheduler::Get().Cancel(victim);
  }(victim));
  int after = 0;
  TaskHandle self;
  // The handle is passed by reference because it is assigned only when Spawn returns, after the
  // coroutine has run to its first wait. A copy taken at the call would still be empty.
  self = TaskScheduler::Get().Spawn([](TaskHandle& self, int& after) -> Task<> {
    co_await NextFrame();
    TaskScheduler::Get().Cancel(self);
    co_await NextFrame();
    ++after;
  }(self, after));
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(destroyed, 3);
  EXPECT_LE(steps, 1);  // the victim runs before its canceller in the first frame, at most
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(TaskScheduler::Get().IsRunning(self));
  EXPECT_EQ(TaskScheduler::Get().RunningCount(), 0u);
}

TEST_F(TaskTest, ExceptionEndsOnlyItsTaskAndIsLogged) {
  int ticks = 0;
  auto failing = TaskScheduler::Get().Spawn(Fail("engine overheated"));
  auto counting = TaskScheduler::Get().Spawn([](int& ticks) -> Task<> {
    for (;;) {
      co_await NextFrame();
      ++ticks;
    }
  }(ticks));
  // The co_return makes this lambda a coroutine, so the exception is raised inside the task and
  // not by the call that creates it.
  TaskScheduler::Get().Spawn([](bool fail) -> Task<> {
    if (fail) throw std::runtime_error("thrown before any wait");
    co_return;
  }(true));
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FALSE(TaskScheduler::Get().IsRunning(failing));
  EXPECT_TRUE(TaskScheduler::Get().IsRunning(counting));
  EXPECT_EQ(ticks, 3);
  ASSERT_EQ(errors.size(), 2u);
  // This task was spawned last but threw inside Spawn, before a frame had run. Fail threw in the
  // first frame, so its message comes second.
  EXPECT_NE(errors[0].find("thrown before any wait"), std::string::npos);
  EXPECT_NE(errors[1].find("engine overheated"), std::string::npos);
}

TEST_F(TaskTest, CancellationTokenSeesItsSource) {
  CancellationSource source;
  CancellationToken token = source.Token();
  CancellationToken none;
  int loops = 0;
  TaskScheduler::Get().Spawn([](CancellationToken token, int& loops) -> Task<> {
    while (!token.IsCancellationRequested()) {
      ++loops;
      co_await NextFrame();
    }
  }(token, loops));
  Frame();
  source.Cancel();
  Frame();
  Frame();
  // The loop body runs once inside Spawn and once in the first frame. Cancelling the source does
  // not destroy the task; it sees the request at its next check and returns by itself.
  EXPECT_EQ(loops, 2);
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_FALSE(none.IsCancellationRequested());
  EXPECT_EQ(TaskScheduler::Get().RunningCount(), 0u);
}

// A default-constructed Task holds no coroutine, so there is nothing to run.
TEST_F(TaskTest, SpawnRejectsAnEmptyTask) { EXPECT_THROW(TaskScheduler::Get().Spawn(Task<>()), std::invalid_argument); }

}  // namespace

namespace {

TEST_F(TaskTest, AwaitingATweenEndsWhenItCompletesOrIsKilled) {
  float value = 0;
  tween::TweenPtr slide = tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.2f);
  // The setter ignores its argument, so `value` is moved by slide alone and the final check on it
  // stays meaningful.
  tween::TweenPtr spin = tween::To([&] { return value; }, [&](float) {}, 1.0f, 10.0f);
  long slideDone = -1, spinDone = -1;
  TaskScheduler::Get().Spawn([](tween::TweenPtr t, long& done) -> Task<> {
    co_await t;
    done = Time::FrameCount();
  }(slide, slideDone));
  TaskScheduler::Get().Spawn([](tween::TweenPtr t, long& done) -> Task<> {
    co_await AwaitTween(t);
    done = Time::FrameCount();
  }(spin, spinDone));
  for (int i = 1; i <= 4; ++i) {
    Frame();
    // Tweens run after the task step, so a tween that ends in frame n is noticed in frame n + 1.
    // Slide lasts 0.2 s, ends in the tweens of frame 2 and resumes its task in frame 3.
    tween::TweenManager::Get().Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    if (i == 1) spin->Kill();
  }
  EXPECT_EQ(spinDone, 2);   // killed in frame 1, seen in the next frame's task step
  EXPECT_EQ(slideDone, 3);  // completed by the tweens of frame 2
  EXPECT_FLOAT_EQ(value, 1.0f);
  // The tween lambdas refer to locals of this test and the fixture does not clear the tween
  // manager, so it is cleared here.
  tween::TweenManager::Get().Clear();
}

}  // namespace

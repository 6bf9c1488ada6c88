// An owner's lifetime and its tasks: tokens die with their owner, tasks end with their scope.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/time.h"
#include "framework/task/task.h"
#include "framework/task/task_scope.h"

namespace {

using engine::Lifetime;
using engine::LifetimeToken;
using framework::Task;
using framework::TaskHandle;
using framework::TaskScheduler;
using framework::TaskScope;

TEST(Lifetime, TokensReadAliveUntilTheOwnerEndsOrGoes) {
  // The optional lets the test destroy the owner at a chosen moment while its token lives on.
  std::optional<Lifetime> owner(std::in_place);
  LifetimeToken early = owner->Token();
  EXPECT_TRUE(early.Alive());
  EXPECT_TRUE(early.Bound());
  owner.reset();
  EXPECT_FALSE(early.Alive()) << "the member went";

  Lifetime ending;
  LifetimeToken before = ending.Token();
  ending.End();
  EXPECT_FALSE(before.Alive());
  EXPECT_FALSE(ending.Token().Alive()) << "a token taken after the end is dead from the start";
  EXPECT_TRUE(ending.Token().Bound());

  // Alive() is false both for a token without an owner and for one whose owner ended; Bound()
  // tells the two apart.
  EXPECT_FALSE(LifetimeToken().Alive());
  EXPECT_FALSE(LifetimeToken().Bound()) << "a default token belongs to no owner";
  EXPECT_TRUE(LifetimeToken::Ended().Bound());
}

TEST(Lifetime, ACopiedOwnerHasALifetimeOfItsOwn) {
  std::optional<Lifetime> original(std::in_place);
  LifetimeToken ofOriginal = original->Token();
  Lifetime copy(*original);
  LifetimeToken ofCopy = copy.Token();
  original.reset();
  EXPECT_FALSE(ofOriginal.Alive());
  EXPECT_TRUE(ofCopy.Alive());
  // The temporary dies at the end of this statement. Had the copy taken over its lifetime, ofCopy
  // would now read as dead.
  copy = Lifetime();
  EXPECT_TRUE(ofCopy.Alive()) << "assigning keeps the target's own lifetime";
}

class TaskScopeTest : public ::testing::Test {
 protected:
  // Time and the scheduler are shared by the whole process, so each test starts from a reset clock
  // and leaves no tasks for the next one.
  void SetUp() override { engine::Time::Reset(); }
  void TearDown() override {
    TaskScheduler::Get().Clear();
    engine::Time::Reset();
  }
  // Time moves first, because a task waiting for the next frame resumes in an Update only once the
  // frame has changed.
  static void Frame() {
    engine::Time::Advance(0.1f);
    TaskScheduler::Get().Update();
  }
};

/** Counts its frames; marks `ended` when its frame is destroyed, however it ends. */
Task<void> Ticker(int* ticks, bool* ended, int stopAfter = 1000) {
  // A local of the coroutine body lives in the coroutine's frame, so its destructor runs both when
  // the loop finishes and when the frame is destroyed at a wait.
  struct Flag {
    bool* ended;
    ~Flag() { *ended = true; }
  } flag{ended};
  while (*ticks < stopAfter) {
    co_await framework::NextFrame();
    ++*ticks;
  }
}

TEST_F(TaskScopeTest, TasksEndWithTheirScopeAndNotBefore) {
  int ticksA = 0, ticksB = 0, ticksOther = 0;
  bool endedA = false, endedB = false, endedOther = false;
  TaskHandle other = TaskScheduler::Get().Spawn(Ticker(&ticksOther, &endedOther));
  {
    TaskScope scope;
    TaskHandle a = scope.Spawn(Ticker(&ticksA, &endedA));
    scope.Spawn(Ticker(&ticksB, &endedB));
    Frame();
    Frame();
    EXPECT_EQ(ticksA, 2);
    EXPECT_EQ(scope.RunningCount(), 2u);
    EXPECT_TRUE(scope.IsRunning(a));
  }
  // Checked before another Frame(): the scope's destructor itself ends the tasks, without waiting
  // for an Update.
  EXPECT_TRUE(endedA);
  EXPECT_TRUE(endedB);
  Frame();
  EXPECT_EQ(ticksA, 2) << "nothing of a scope's task runs after the scope";
  EXPECT_FALSE(endedOther) << "a task of no scope goes on";
  // Two frames ran inside the scope and one after it, so the outside task counts 3 while ticksA
  // stays at 2.
  EXPECT_EQ(ticksOther, 3);
  EXPECT_TRUE(TaskScheduler::Get().IsRunning(other));
}

TEST_F(TaskScopeTest, CancellingOneTaskClearsItsHandleAndLeavesTheOthers) {
  int ticksA = 0, ticksB = 0;
  bool endedA = false, endedB = false;
  // Declared after the counters and flags, so the scope is destroyed first and its tasks write
  // `ended` into variables that still exist.
  TaskScope scope;
  TaskHandle a = scope.Spawn(Ticker(&ticksA, &endedA));
  TaskHandle b = scope.Spawn(Ticker(&ticksB, &endedB));
  scope.Cancel(a);
  EXPECT_FALSE(a.Valid());
  // The frame is destroyed inside Cancel, not in the next Update.
  EXPECT_TRUE(endedA);
  scope.Cancel(a);  // an empty handle: nothing happens
  Frame();
  EXPECT_EQ(ticksB, 1);
  EXPECT_EQ(scope.RunningCount(), 1u);
  scope.CancelAll();
  EXPECT_TRUE(endedB);
  EXPECT_FALSE(scope.IsRunning(b));
}

TEST_F(TaskScopeTest, ATaskThatEndedByItselfIsForgottenAndEndingItLaterIsHarmless) {
  int ticks = 0;
  bool ended = false;
  TaskScope scope;
  // With stopAfter 1 the task waits once inside Spawn, counts to 1 in the next frame and leaves
  // its loop.
  TaskHandle quick = scope.Spawn(Ticker(&ticks, &ended, 1));
  Frame();
  EXPECT_TRUE(ended);
  EXPECT_EQ(scope.RunningCount(), 0u);
  // Unlike a handle cleared by Cancel, this one still refers to a task that has already finished.
  scope.Cancel(quick);
  int ticksLater = 0;
  bool endedLater = false;
  scope.Spawn(Ticker(&ticksLater, &endedLater));
  // The finished task is not counted again, and the stale cancel did not stop the scope from
  // taking new tasks.
  EXPECT_EQ(scope.RunningCount(), 1u);
}

}  // namespace

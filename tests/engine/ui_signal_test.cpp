/*
 * Tests what Signal does when its listeners interfere with it by removing or adding listeners,
 * invoking again, clearing the list or throwing from inside a running Invoke. The listeners leave
 * traces in string lists and counters, and the checks read those together with ListenerCount.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/signal.h"

using namespace engine;

TEST(SignalTest, ListenersMayRemoveThemselvesAndOthersWhileInvoked) {
  Signal<int> signal;
  std::vector<std::string> calls;
  // Captured by reference because an id is known only once AddListener has returned, which is
  // after the listener using it was built.
  int second = 0, third = 0;
  signal.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    signal.RemoveListener(third);  // not yet run: must not run now
  });
  second = signal.AddListener([&](int) {
    calls.push_back("second");
    signal.RemoveListener(second);  // itself, while running
    signal.AddListener([&](int) { calls.push_back("added"); });
  });
  third = signal.AddListener([&](int) { calls.push_back("third"); });

  signal.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second"}));
  // Left are the first listener and the added one, which had to wait for the next Invoke.
  EXPECT_EQ(signal.ListenerCount(), 2);
  calls.clear();
  signal.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added"}));
  EXPECT_FALSE(signal.RemoveListener(second));
}

TEST(SignalTest, ThrowingListenerIsLoggedAndOthersStillRun) {
  std::vector<std::string> logged;
  Log::SetSink([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Error) logged.emplace_back(m);
  });
  Signal<> signal;
  int after = 0;
  signal.AddListener([] { throw std::runtime_error("broken listener"); });
  signal.AddListener([&] { ++after; });
  signal.Invoke();
  // The sink refers to the local list above, so it has to be taken out before the test ends.
  Log::SetSink({});
  EXPECT_EQ(after, 1);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("broken listener"), std::string::npos);
}

TEST(SignalTest, NestedInvokeAndRemoveAllDuringInvoke) {
  Signal<> signal;
  int outer = 0, inner = 0, later = 0;
  signal.AddListener([&] {
    if (++outer == 1) signal.Invoke();  // re-entrant: runs every listener once more
    else signal.RemoveAllListeners();
  });
  signal.AddListener([&] { ++inner; });
  signal.AddListener([&] { ++later; });
  signal.Invoke();
  // The nested invoke cleared everything after its first listener, so the rest ran nowhere.
  EXPECT_EQ(outer, 2);
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(signal.ListenerCount(), 0);
  signal.Invoke();
  EXPECT_EQ(outer, 2);
}

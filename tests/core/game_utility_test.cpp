/*
 * Pins the ordinal suffixes and the order in which the object pool reuses and destroys its
 * objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utility/game_utility.h"
#include "core/utility/object_pool.h"

namespace game {

TEST(GameUtility, OrdinalSuffixes) {
  // Only 1, 2 and 3 have a suffix of their own; 21 and 22 are expected to give "th" like the rest.
  const std::vector<std::pair<int, std::string>> cases{{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},
                                                       {11, "th"}, {21, "th"}, {22, "th"}, {0, "th"}};
  for (const auto& [n, suffix] : cases) EXPECT_EQ(GameUtility::GetOrdinalSuffix(n), suffix) << n;
}

TEST(ObjectPool, ReusesTheMostRecentlyReleasedFirstAndCallsBack) {
  int created = 0;
  std::vector<std::string> calls;
  ObjectPool<int> pool([&] { return ++created; }, [&](int& v) { calls.push_back("get" + std::to_string(v)); },
                       [&](int& v) { calls.push_back("release" + std::to_string(v)); },
                       [&](int& v) { calls.push_back("destroy" + std::to_string(v)); });
  // The factory counts up, so a is 1 and b is 2.
  int a = pool.Get();
  int b = pool.Get();
  pool.ReleaseAll();
  EXPECT_EQ(pool.Get(), b);  // b went to the free stack last
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(created, 2);
  // Now 1 is free and 2 still active, hence destroy1 before destroy2.
  pool.Release(a);
  calls.clear();
  pool.Dispose();  // free objects first, then active ones
  EXPECT_EQ(calls, (std::vector<std::string>{"destroy1", "destroy2"}));
}

}  // namespace game

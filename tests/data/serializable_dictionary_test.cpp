/*
 * Checks SerializableDictionary directly and through CarPurchaseRecorder. Keys and values travel
 * in two parallel lists, keyList and valueList, which OnBeforeSerialize fills and
 * OnAfterDeserialize turns back into entries. The first test measures work by counting key
 * comparisons in a static counter, so it has to reset that counter before each phase it measures.
 * The second follows order and counts through a removal and a round trip.
 */
#include "data/save/serializable_dictionary.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

#include "data/save/car_purchase_recorder.h"

namespace game {
namespace {

// A key that counts how often two keys are compared, so the cost of a rebuild can be checked
// without a clock.
struct CountedKey {
  int value = 0;
  static inline std::size_t comparisons = 0;
  bool operator==(const CountedKey& other) const {
    ++comparisons;
    return value == other.value;
  }
};

}  // namespace
}  // namespace game

// The specialisations sit at global scope because a template can only be specialised in a
// namespace enclosing it, and they come before the first use that would instantiate them.
template <>
struct std::hash<game::CountedKey> {
  std::size_t operator()(const game::CountedKey& key) const noexcept { return std::hash<int>()(key.value); }
};

template <>
struct fmt::formatter<game::CountedKey> : fmt::formatter<int> {
  auto format(const game::CountedKey& key, fmt::format_context& ctx) const {
    return fmt::formatter<int>::format(key.value, ctx);
  }
};

namespace game {
namespace {

TEST(SerializableDictionaryTest, LoadingALongHistoryTakesLinearWork) {
  constexpr int count = 5000;
  SerializableDictionary<CountedKey, int> loaded;
  for (int i = 0; i < count; ++i) {
    loaded.keyList.push_back(CountedKey{i * 7});
    loaded.valueList.push_back(i);
  }
  CountedKey::comparisons = 0;
  loaded.OnAfterDeserialize();
  // Comparing every key with every earlier one would take count * count / 2.
  EXPECT_LT(CountedKey::comparisons, 4u * count);
  ASSERT_EQ(loaded.Count(), static_cast<std::size_t>(count));
  EXPECT_EQ(loaded.Entries()[1234].first.value, 1234 * 7);

  CountedKey::comparisons = 0;
  for (int i = 0; i < count; ++i) loaded.Set(CountedKey{i * 7}, i + 1);
  EXPECT_LT(CountedKey::comparisons, 4u * count);
  // Key 70 was entry 10, rewritten to 10 + 1; 71 is no multiple of 7, so the fallback comes back.
  EXPECT_EQ(loaded.GetOr(CountedKey{70}, -1), 11);
  EXPECT_EQ(loaded.GetOr(CountedKey{71}, -1), -1);
}

TEST(SerializableDictionaryTest, KeepsInsertionOrderThroughRemovalsAndTheLists) {
  CarPurchaseRecorder recorder;
  // Level 2 is recorded twice but keeps its first position. Level 9 loses its place when removed
  // and returns at the end.
  for (int level : {5, 2, 9, 2, 7}) recorder.Record(level);
  EXPECT_EQ(recorder.RemoveIf([](int level, int) { return level == 9; }), 1u);
  recorder.Record(9);
  recorder.OnBeforeSerialize();
  EXPECT_EQ(recorder.keyList, (std::vector<int>{5, 2, 7, 9}));
  EXPECT_EQ(recorder.valueList, (std::vector<int>{1, 2, 1, 1}));

  CarPurchaseRecorder reread;
  reread.keyList = recorder.keyList;
  reread.valueList = recorder.valueList;
  reread.OnAfterDeserialize();
  EXPECT_EQ(reread.GetCount(2), 2);
  EXPECT_EQ(reread.GetCount(9), 1);
  // A duplicate key makes the lists unusable.
  reread.keyList = {1, 1};
  reread.valueList = {1, 2};
  EXPECT_THROW(reread.OnAfterDeserialize(), std::invalid_argument);
  EXPECT_EQ(reread.GetCount(2), 2) << "a refused rebuild keeps the entries";
}

}  // namespace
}  // namespace game

#pragma once
// A dictionary that keeps its entries in insertion order and travels through the save file as two
// parallel lists, because the save format has no maps. Lookups, inserts and the rebuild after
// loading take constant time per entry, so a long purchase history loads in linear time.
#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <typename TKey, typename TValue>
class SerializableDictionary {
 public:
  std::vector<TKey> keyList;
  std::vector<TValue> valueList;

  /** Refills the two lists from the entries, in enumeration order. */
  void OnBeforeSerialize() {
    keyList.clear();
    valueList.clear();
    keyList.reserve(entries.size());
    valueList.reserve(entries.size());
    for (const auto& [key, value] : entries) {
      keyList.push_back(key);
      valueList.push_back(value);
    }
  }
  /** Rebuilds the entries from the lists; std::invalid_argument when they do not pair up. */
  void OnAfterDeserialize() {
    if (keyList.size() != valueList.size())
      throw std::invalid_argument(
          fmt::format("dictionary with {0} keys but {1} values", keyList.size(), valueList.size()));
    std::vector<std::pair<TKey, TValue>> rebuilt;
    std::unordered_map<TKey, std::size_t> rebuiltIndex;
    rebuilt.reserve(keyList.size());
    rebuiltIndex.reserve(keyList.size());
    for (std::size_t i = 0; i < keyList.size(); ++i) {
      if (!rebuiltIndex.emplace(keyList[i], i).second)
        throw std::invalid_argument(fmt::format("dictionary key {0} appears twice", keyList[i]));
      rebuilt.emplace_back(keyList[i], valueList[i]);
    }
    entries = std::move(rebuilt);
    index = std::move(rebuiltIndex);
  }

  bool Contains(const TKey& key) const { return index.contains(key); }
  /** The value of key, or fallback when it is missing. */
  TValue GetOr(const TKey& key, TValue fallback) const {
    auto it = index.find(key);
    return it == index.end() ? fallback : entries[it->second].second;
  }
  void Set(const TKey& key, TValue value) {
    auto [it, added] = index.emplace(key, entries.size());
    if (added)
      entries.emplace_back(key, std::move(value));
    else
      entries[it->second].second = std::move(value);
  }
  /** Removes the entries for which drop(key, value) is true, keeping the order of the rest. */
  template <typename Predicate>
  std::size_t RemoveIf(Predicate drop) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (!drop(entries[i].first, entries[i].second)) {
        if (kept != i) entries[kept] = std::move(entries[i]);
        ++kept;
      }
    std::size_t removed = entries.size() - kept;
    if (removed == 0) return 0;
    entries.resize(kept);
    index.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].first, i);
    return removed;
  }
  const std::vector<std::pair<TKey, TValue>>& Entries() const { return entries; }
  std::size_t Count() const { return entries.size(); }

 private:
  std::vector<std::pair<TKey, TValue>> entries;
  std::unordered_map<TKey, std::size_t> index;
};

}  // namespace game

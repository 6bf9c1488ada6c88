#pragma once
// A dictionary that keeps its entries in insertion order and travels through the save file as two
// parallel lists, because the save format has no maps.
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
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
    for (std::size_t i = 0; i < keyList.size(); ++i) {
      bool duplicate = std::any_of(rebuilt.begin(), rebuilt.end(), [&](const auto& e) { return e.first == keyList[i]; });
      if (duplicate) throw std::invalid_argument(fmt::format("dictionary key {0} appears twice", keyList[i]));
      rebuilt.emplace_back(keyList[i], valueList[i]);
    }
    entries = std::move(rebuilt);
  }

  bool Contains(const TKey& key) const { return FindEntry(key) != nullptr; }
  /** The value of key, or fallback when it is missing. */
  TValue GetOr(const TKey& key, TValue fallback) const {
    const auto* entry = FindEntry(key);
    return entry ? entry->second : fallback;
  }
  void Set(const TKey& key, TValue value) {
    for (auto& entry : entries)
      if (entry.first == key) {
        entry.second = std::move(value);
        return;
      }
    entries.emplace_back(key, std::move(value));
  }
  const std::vector<std::pair<TKey, TValue>>& Entries() const { return entries; }
  std::size_t Count() const { return entries.size(); }

 private:
  std::vector<std::pair<TKey, TValue>> entries;

  const std::pair<TKey, TValue>* FindEntry(const TKey& key) const {
    for (const auto& entry : entries)
      if (entry.first == key) return &entry;
    return nullptr;
  }
};

}  // namespace game

#pragma once
// The game's one list shuffle: Fisher-Yates from a start index on, drawing from the seedable
// random source, so a seed replays every shuffled choice.
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace game {

/** For i from start to the last index, swaps entry i with a uniformly chosen entry in
 *  [i, last]; nothing happens for lists of at most one entry or a start past the end. */
template <typename T>
void ShuffleFrom(std::vector<T>& list, int start) {
  const int count = static_cast<int>(list.size());
  if (count <= 1 || start >= count) return;
  for (int i = std::max(0, start); i < count; ++i) {
    const int j = engine::Random::Global().Range(i, count);
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
  }
}

}  // namespace game

#pragma once
// What the car-unlocked form is opened with: the new highest car level.
namespace game {

struct CarUnlockedData {
  int level = 0;
};

}  // namespace game

#pragma once
// What the level-up form is opened with: the level just reached.
namespace game {

struct LevelUpData {
  int level = 0;
};

}  // namespace game

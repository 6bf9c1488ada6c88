#pragma once
// The pieces of a match in driving order.
#include <list>

namespace game {

class RoadEntity;
using RoadList = std::list<RoadEntity*>;

}  // namespace game

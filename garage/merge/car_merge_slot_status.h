#pragma once

namespace game {

/** What a garage slot shows. A gift box slot also knows the level of the car inside. */
enum class CarMergeSlotStatus { Empty = 0, Car = 1, Merging = 2, GiftBox = 3 };

}  // namespace game

#pragma once

namespace game {

/** The player's (or the measured) graphic quality. */
enum class GraphicQuality : int { Low = 1, Medium = 2, High = 3 };

}  // namespace game

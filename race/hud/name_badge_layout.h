#pragma once
// Where the opponents' name badges may show this frame, worked out on their rectangles as the
// race camera projects them: each badge keeps between a readable and a modest height on screen,
// never covers the player's car, and never covers another badge (the nearer one wins and the
// others fade). Pure arithmetic on screen rectangles, so it is the same in a window and headless.
#include <vector>

#include "engine/math/types.h"

namespace game {

struct NameBadge {
  /** The badge as drawn at its own size: pixels, from the lower-left corner. */
  engine::Rect projected;
  /** From the camera, in world units; a badge behind the camera never shows. */
  float distance = 0;
  bool inFront = true;
  /** What the distance alone allows: 1 near, 0 beyond the far fade. */
  float distanceAlpha = 1;
};

struct NameBadgePlacement {
  /** The factor on the badge's own size that brings it between the height limits. */
  float scale = 1;
  /** The rectangle at that scale, around the projected one's centre. */
  engine::Rect placed;
  /** Whether the badge may show: in front, not over the player's car, not under a nearer badge. */
  bool visible = false;
  /** The alpha the badge fades towards. */
  float targetAlpha = 0;
};

class NameBadgeLayout {
 public:
  /** Height limits as shares of the screen's height. */
  static constexpr float MinHeightShare = 0.026f;
  static constexpr float MaxHeightShare = 0.042f;
  /** Seconds a badge takes to fade fully in or out. */
  static constexpr float FadeSeconds = 0.2f;

  /** Places the badges for a screen of this height, with the player's car covering playerCar
   *  (an empty rectangle when the player's car is not on screen). */
  static std::vector<NameBadgePlacement> Place(const std::vector<NameBadge>& badges, float screenHeight,
                                               const engine::Rect& playerCar);
  static bool Overlap(const engine::Rect& a, const engine::Rect& b);
  /** Moves an alpha towards a target at the fade's pace. */
  static float FadeTowards(float alpha, float target, float seconds);
};

}  // namespace game

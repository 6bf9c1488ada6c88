#pragma once
// Where the name badges may show this frame, worked out on their rectangles as the race camera
// projects them: each badge keeps between a readable and a modest height on screen, never covers
// the player's car (the player's own badge sits just above it), and never covers another
// badge (the nearer one wins and the others fade). Pure arithmetic on screen rectangles, so it is
// the same in a window and headless.
#include <array>
#include <span>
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
  /** For the player's own badge, its car on screen: the badge sits just above it, wherever its
   *  mount would put it, instead of giving way to it. Empty for an opponent's badge. */
  engine::Rect sitAbove;
};

struct NameBadgePlacement {
  /** The factor on the badge's own size that brings it between the height limits. */
  float scale = 1;
  /** The rectangle at that scale, around the projected one's centre, raised by the lift. */
  engine::Rect placed;
  /** Pixels the badge moves up (down when negative) to sit just above its car; 0 for the others. */
  float lift = 0;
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
  /** The room between the player's car and its own badge, as a share of the screen's height. */
  static constexpr float AboveCarGapShare = 0.008f;
  /** Seconds a badge takes to fade fully in or out. */
  static constexpr float FadeSeconds = 0.2f;

  /** Places the badges for a screen of this height; no badge shows over any of the keep-clear
   *  rectangles (the player's car, the race form's panels; empty ones count for nothing). */
  static std::vector<NameBadgePlacement> Place(const std::vector<NameBadge>& badges, float screenHeight,
                                               std::span<const engine::Rect> keepClear);
  /** The same into out, reusing its room and the layout's own: a race frame allocates nothing. */
  static void Place(const std::vector<NameBadge>& badges, float screenHeight, std::span<const engine::Rect> keepClear,
                    std::vector<NameBadgePlacement>& out);
  /** The race form's panels on screen, which the badges keep clear of (at most MaxPanels). */
  static constexpr std::size_t MaxPanels = 4;
  static void SetPanels(std::span<const engine::Rect> rects);
  static std::span<const engine::Rect> Panels() { return {panels.data(), panelCount}; }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b);
  /** Moves an alpha towards a target at the fade's pace. */
  static float FadeTowards(float alpha, float target, float seconds);

 private:
  static inline std::array<engine::Rect, MaxPanels> panels{};
  static inline std::size_t panelCount = 0;
};

}  // namespace game

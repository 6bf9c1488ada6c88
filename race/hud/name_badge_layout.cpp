/*
 * Decides on screen rectangles which name badges show, at what scale and how far raised. Place
 * first sizes and lifts them all, then admits them nearest first, so each test compares final
 * rectangles. SetPanels stores rectangles shared program-wide, but Place does not read them: the
 * caller passes them in through keepClear.
 */
#include "race/hud/name_badge_layout.h"

#include <algorithm>
#include <numeric>

namespace game {

// Touching edges do not count, and an empty rectangle overlaps nothing, so a missing car can be
// passed as one.
bool NameBadgeLayout::Overlap(const engine::Rect& a, const engine::Rect& b) {
  if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
  return a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax();
}

// The step is linear and stops at the target: 0.05 seconds moves the alpha by 0.25.
float NameBadgeLayout::FadeTowards(float alpha, float target, float seconds) {
  const float step = FadeSeconds > 0 ? seconds / FadeSeconds : 1.0f;
  return alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
}

void NameBadgeLayout::SetPanels(std::span<const engine::Rect> rects) {
  panelCount = std::min(rects.size(), MaxPanels);
  std::copy_n(rects.begin(), panelCount, panels.begin());
}

std::vector<NameBadgePlacement> NameBadgeLayout::Place(const std::vector<NameBadge>& badges, float screenHeight,
                                                       std::span<const engine::Rect> keepClear) {
  std::vector<NameBadgePlacement> placements;
  Place(badges, screenHeight, keepClear, placements);
  return placements;
}

void NameBadgeLayout::Place(const std::vector<NameBadge>& badges, float screenHeight,
                            std::span<const engine::Rect> keepClear, std::vector<NameBadgePlacement>& placements) {
  placements.assign(badges.size(), NameBadgePlacement{});
  const float minHeight = screenHeight * MinHeightShare, maxHeight = screenHeight * MaxHeightShare;
  for (std::size_t i = 0; i < badges.size(); ++i) {
    const engine::Rect& r = badges[i].projected;
    NameBadgePlacement& p = placements[i];
    // On a screen 1000 high the limits are 26 and 42, so a badge 20 high gets 1.3 and one 84 high
    // gets 0.5.
    if (r.height > 0) p.scale = std::clamp(r.height, minHeight, maxHeight) / r.height;
    const engine::Vector2 c = r.Center();
    p.placed = {c.x - r.width * p.scale / 2, c.y - r.height * p.scale / 2, r.width * p.scale, r.height * p.scale};
    const engine::Rect& car = badges[i].sitAbove;
    if (car.width > 0 && car.height > 0) {
      const float floor = car.YMax() + screenHeight * AboveCarGapShare;
      // With the car's top at 300 on that screen the floor is 308, so a badge whose bottom is at
      // 250 rises 58.
      p.lift = floor - p.placed.YMin();
      p.placed.y += p.lift;
    }
  }
  // Nearest first: each badge shows only if it clears the player's car, the race form's panels and
  // every nearer badge that shows.
  static std::vector<std::size_t> order, shown;
  order.resize(badges.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stable, so badges at equal distance keep the caller's order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return badges[a].distance < badges[b].distance; });
  shown.clear();
  for (std::size_t i : order) {
    const NameBadge& badge = badges[i];
    NameBadgePlacement& p = placements[i];
    if (!badge.inFront || badge.distanceAlpha <= 0 || p.placed.height <= 0) continue;
    if (std::any_of(keepClear.begin(), keepClear.end(), [&](const engine::Rect& r) { return Overlap(p.placed, r); }))
      continue;
    // A badge that was itself refused hides nothing behind it.
    const bool covered = std::any_of(shown.begin(), shown.end(),
                                     [&](std::size_t s) { return Overlap(p.placed, placements[s].placed); });
    if (covered) continue;
    p.visible = true;
    p.targetAlpha = badge.distanceAlpha;
    shown.push_back(i);
  }
}

}  // namespace game

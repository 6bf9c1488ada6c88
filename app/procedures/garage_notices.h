#pragma once
// The garage's pop-up notices: the level-up and car-unlocked systems live exactly as long as the
// garage procedure, and the offline earnings are offered once the garage is on screen.
namespace game {

class GarageNotices {
 public:
  /** Creates the notice systems (once). */
  static void Add();
  /** Removes the notice systems. */
  static void Remove();
  /** The garage is on screen: offers the offline earnings of the absence measured last. */
  static void OfferOfflineEarnings();
};

}  // namespace game

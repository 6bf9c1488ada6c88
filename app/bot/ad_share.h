#pragma once
// How many of the advertisements offered to the scripted player it watches. Without a share the
// bot watches whenever a video is ready (and every other race reward), as it always has; with one
// (0 to 100 %) it watches exactly that share of the offers, spread evenly: at 50 % every second
// offer. Each offer is decided once, however often the bot looks at it, and no randomness is
// drawn, so a seeded run repeats whatever the share.
#include <map>
#include <optional>

namespace app {

class AdShare {
 public:
  AdShare() = default;
  /** Watches percent of the offers (clamped to 0..100). */
  explicit AdShare(int percent);

  bool Given() const { return percent.has_value(); }
  /** Whether to watch the offer known by key; a new key is a new offer, decided now. With no
   *  share the answer is fallback. */
  bool Watch(long long key, bool fallback);
  int Offers() const { return offers; }
  int Watched() const { return watched; }

 private:
  std::optional<int> percent;
  std::map<long long, bool> decided;
  int offers = 0;
  int watched = 0;
};

}  // namespace app

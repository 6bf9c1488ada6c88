#pragma once
// Owns and updates every running tween that is not inside a sequence. The frame loop calls
// Update once per frame after the tasks; each tween takes the scaled or the real frame time.
#include <cstddef>
#include <string_view>
#include <vector>

#include "tween/tween.h"

namespace tween {

class TweenManager {
 public:
  static TweenManager& Get();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  /** Adds a new tween; the factories (To, NewSequence, the shortcuts) do this. */
  void Add(TweenPtr tween);
  /** Advances playing tweens; tweens created during the update start in the next one. */
  void Update(float scaledDeltaTime, float unscaledDeltaTime);
  /** Kills every tween at once without callbacks (tests, shutdown). */
  void Clear();
  /** Kills the tweens whose target is `target`; with complete they first jump to their end. */
  int KillTweensOf(const void* target, bool complete = false);
  int KillTweensById(std::string_view id, bool complete = false);
  /** True while a live tween has this target (playing or paused). */
  bool IsTweening(const void* target) const;
  /** Live tweens not inside a sequence. */
  std::size_t ActiveCount() const;

 private:
  TweenManager() = default;
  template <typename Match>
  int KillWhere(Match match, bool complete);
  void Compact();

  std::vector<TweenPtr> tweens;
  std::vector<TweenPtr> graveyard;
  bool updating = false;
  bool compacting = false;
};

/** Shorthand for TweenManager::Get().KillTweensOf. */
inline int KillTweensOf(const void* target, bool complete = false) {
  return TweenManager::Get().KillTweensOf(target, complete);
}

}  // namespace tween

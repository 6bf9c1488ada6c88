#include "tween/tween_manager.h"

#include <algorithm>

namespace tween {

TweenManager& TweenManager::Get() {
  static TweenManager manager;
  return manager;
}

void TweenManager::Add(TweenPtr tween) {
  if (tween) tweens.push_back(std::move(tween));
}

void TweenManager::Update(float scaledDeltaTime, float unscaledDeltaTime) {
  if (updating) return;
  updating = true;
  const std::size_t count = tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween* t = tweens[i].get();
    if (!t->active || t->parent) continue;
    if (!t->LinkAlive()) {
      t->Kill();
      continue;
    }
    if (t->playing && !t->complete) t->Advance(t->unscaled ? unscaledDeltaTime : scaledDeltaTime);
    if (t->active && t->complete && t->autoKill) t->Kill();
  }
  updating = false;
  Compact();
}

void TweenManager::Clear() {
  for (auto& t : tweens) {
    if (t->parent) continue;
    t->active = false;  // silently: shutdown and tests want no callbacks
    t->playing = false;
  }
  if (!updating) Compact();
}

template <typename Match>
int TweenManager::KillWhere(Match match, bool complete) {
  int killed = 0;
  // Index loop: a callback of a killed tween may start new tweens.
  for (std::size_t i = 0; i < tweens.size(); ++i) {
    TweenPtr t = tweens[i];
    if (!t->active || t->parent || !match(*t)) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
  if (!target) return 0;
  return KillWhere([target](const Tween& t) { return t.target == target; }, complete);
}

int TweenManager::KillTweensById(std::string_view id, bool complete) {
  return KillWhere([id](const Tween& t) { return t.id == id; }, complete);
}

bool TweenManager::IsTweening(const void* target) const {
  return target && std::any_of(tweens.begin(), tweens.end(),
                               [target](const TweenPtr& t) { return t->active && !t->parent && t->target == target; });
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens.begin(), tweens.end(), [](const TweenPtr& t) { return t->active && !t->parent; }));
}

void TweenManager::Compact() {
  // In place, through a kept buffer: an idle frame allocates nothing.
  if (compacting) return;
  compacting = true;
  std::size_t live = 0;
  for (auto& t : tweens) {
    if (t->active && !t->parent) {
      if (&tweens[live] != &t) tweens[live] = std::move(t);
      ++live;
    } else {
      graveyard.push_back(std::move(t));
    }
  }
  tweens.resize(live);
  // Releasing drops captured callbacks, whose destructors may start tweens: tweens is stable now.
  for (auto& t : graveyard)
    if (!t->parent) t->ReleaseWhenIdle();  // nested ones belong to their sequence now
  graveyard.clear();
  compacting = false;
}

}  // namespace tween

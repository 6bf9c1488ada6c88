/*
 * Plays tweens and callbacks on a shared timeline. The building methods check that the sequence
 * may still change, then place items sorted by start time and grow loopDuration. Apply turns eased
 * progress into a time, seeks the nested tweens to their local times and fires the callbacks
 * passed since playHead, the time last applied. Nested tweens are released with the sequence.
 */
#include "tween/sequence.h"

#include <algorithm>

#include "engine/core/log.h"
#include "tween/tween_manager.h"

namespace tween {

SequencePtr Sequence::Create() {
  auto sequence = std::make_shared<Sequence>(Key{});
  TweenManager::Get().Add(sequence);
  return sequence;
}

SequencePtr NewSequence() { return Sequence::Create(); }

// Builders that fail this check return the sequence unchanged, so a call chain carries on after
// the warning.
bool Sequence::CanChange() const {
  if (Started() || !IsActive()) {
    engine::Log::Warning("A sequence cannot change once it has started or was killed");
    return false;
  }
  return true;
}

bool Sequence::Adopt(const TweenPtr& tween) {
  if (!CanChange()) return false;
  if (!tween || !tween->IsActive() || tween->IsNested() || tween->Started()) {
    engine::Log::Warning("Only a new, live tween that is in no other sequence can join a sequence");
    return false;
  }
  // Walks up through the parents, so adding an outer sequence to one nested inside it is refused
  // as well.
  for (const Tween* t = this; t; t = t->parent)
    if (t == tween.get()) {
      engine::Log::Warning("A sequence cannot contain itself");
      return false;
    }
  tween->parent = this;  // the manager lets go of it at its next update
  // Done before the callers read FullDuration to lay out the timeline.
  if (tween->loops < 0) tween->loops = 1;
  return true;
}

void Sequence::Place(Item item) {
  // upper_bound puts a new item after those with the same start, so ties keep the order they were
  // added in.
  auto at = std::upper_bound(items.begin(), items.end(), item.start,
                             [](double start, const Item& i) { return start < i.start; });
  items.insert(at, std::move(item));
}

void Sequence::ShiftAll(double seconds) {
  for (auto& i : items) i.start += seconds;
  lastStart += seconds;
  loopDuration += static_cast<float>(seconds);
}

SequencePtr Sequence::Append(TweenPtr tween) { return Insert(loopDuration, std::move(tween)); }

SequencePtr Sequence::Join(TweenPtr tween) { return Insert(static_cast<float>(lastStart), std::move(tween)); }

SequencePtr Sequence::Prepend(TweenPtr tween) {
  if (!Adopt(tween)) return Me();
  // Read before the tween is moved into its item.
  const double length = tween->FullDuration();
  ShiftAll(length);
  Place(Item{0, std::move(tween), nullptr});
  lastStart = 0;
  return Me();
}

SequencePtr Sequence::Insert(float atTime, TweenPtr tween) {
  if (!Adopt(tween)) return Me();
  const double start = std::max(0.0f, atTime);
  loopDuration = std::max(loopDuration, static_cast<float>(start + tween->FullDuration()));
  Place(Item{start, std::move(tween), nullptr});
  lastStart = start;
  return Me();
}

SequencePtr Sequence::AppendInterval(float seconds) {
  if (!CanChange()) return Me();
  // A Join after the interval starts with the gap, an Append after it: from a duration of 2, an
  // interval of 1 gives 2 and 3.
  lastStart = loopDuration;
  loopDuration += std::max(0.0f, seconds);
  return Me();
}

SequencePtr Sequence::PrependInterval(float seconds) {
  if (CanChange()) ShiftAll(std::max(0.0f, seconds));
  return Me();
}

SequencePtr Sequence::AppendCallback(TweenCallback callback) { return InsertCallback(loopDuration, std::move(callback)); }

SequencePtr Sequence::InsertCallback(float atTime, TweenCallback callback) {
  if (!CanChange() || !callback) return Me();
  const double start = std::max(0.0f, atTime);
  // A callback placed past the end lengthens the sequence, otherwise its time would not be
  // reached.
  loopDuration = std::max(loopDuration, static_cast<float>(start));
  Place(Item{start, nullptr, std::move(callback)});
  lastStart = start;
  return Me();
}

void Sequence::Apply(float eased, int, bool events) {
  const double now = static_cast<double>(eased) * loopDuration;
  if (now >= playHead) {
    const double before = playHead;
    playHead = now;
    // IsActive is tested at each step because a callback or nested tween may kill the sequence.
    for (std::size_t i = 0; i < items.size() && IsActive(); ++i) {
      const Item& item = items[i];
      if (item.tween) {
        if (now >= item.start) item.tween->SeekTo(now - item.start, events);
      } else if (events && item.start > before && item.start <= now) {
        Fire(item.callback, "Sequence callback");
      }
    }
    return;
  }
  // Going back (a yoyo loop or a rewind): later tweens first, so the earliest start values win.
  playHead = now;
  // No callbacks fire on the way back, but those passed can fire again once time moves forward.
  for (std::size_t i = items.size(); i-- > 0 && IsActive();) {
    const Item& item = items[i];
    if (!item.tween) continue;
    if (now >= item.start)
      item.tween->SeekTo(now - item.start, false);
    else if (item.tween->Started() && item.tween->position > 0)
      item.tween->SeekTo(0, false);
  }
}

void Sequence::Rewind() {
  for (std::size_t i = items.size(); i-- > 0 && IsActive();)
    if (items[i].tween && items[i].tween->Started()) items[i].tween->SeekTo(0, false);
  // Lies below every start, as starts are never negative, so a callback at 0 fires again on the
  // next pass.
  playHead = -1;
}

void Sequence::OnLoopRestart() { Rewind(); }

void Sequence::Release() {
  std::vector<Item> owned;
  // Empties the list first, so code reached while the nested tweens are released finds no items
  // here.
  owned.swap(items);
  for (auto& item : owned) {
    if (!item.tween) continue;
    item.tween->active = false;
    item.tween->ReleaseWhenIdle();
  }
  Tween::Release();
}

}  // namespace tween

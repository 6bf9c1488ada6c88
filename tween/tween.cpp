/*
 * Runs a tween along its time line, where position counts seconds from the start, delay included.
 * Ordinary steps and jumps go through SeekTo, which finds the loop with Split and lets Render ease
 * the progress and pass it to the subclass's Apply. Callbacks run in the middle of this and may
 * kill the tween, so active is tested again after them. BusyScope keeps the object alive meanwhile
 * and puts off Release until the outermost call has ended.
 */
#include "tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "tween/tween_target_guard.h"

namespace tween {

Tween::~Tween() = default;

// shared_from_this needs a tween already held by a shared_ptr, so no scope can be opened in a
// constructor.
Tween::BusyScope::BusyScope(Tween& tween) : keep(tween.shared_from_this()) { ++tween.busy; }

Tween::BusyScope::~BusyScope() {
  // Scopes nest, and only the outermost brings busy to 0. The keep member is destroyed after this
  // body, so the tween still exists during Release.
  if (--keep->busy == 0 && keep->releasePending) keep->Release();
}

TweenPtr Tween::SetEase(Ease value) {
  // Custom without a function would make EaseValue call an empty std::function, so it falls back
  // to Linear.
  ease = value == Ease::Custom && !customEase ? Ease::Linear : value;
  return shared_from_this();
}

TweenPtr Tween::SetEase(EaseFunction function) {
  customEase = std::move(function);
  ease = customEase ? Ease::Custom : Ease::Linear;
  return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
  delay = std::max(0.0f, seconds);
  return shared_from_this();
}

TweenPtr Tween::SetLoops(int count, LoopType type) {
  loops = count == 0 ? 1 : (count < 0 ? -1 : count);
  if (parent && loops < 0) loops = 1;
  loopType = type;
  return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool value) {
  unscaled = value;
  return shared_from_this();
}

TweenPtr Tween::SetTarget(const void* value) {
  target = value;
  return shared_from_this();
}

TweenPtr Tween::SetId(std::string value) {
  id = std::move(value);
  return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool value) {
  autoKill = value;
  return shared_from_this();
}

TweenPtr Tween::SetLink(engine::GameObject& object) {
  link = TweenTargetGuard::TokenFor(object);
  return shared_from_this();
}

// The base class knows no start or end value, so these two do nothing unless a subclass overrides
// them.
TweenPtr Tween::SetRelative(bool) { return shared_from_this(); }
TweenPtr Tween::From(bool) { return shared_from_this(); }

TweenPtr Tween::OnStart(TweenCallback callback) {
  onStart = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnUpdate(TweenCallback callback) {
  onUpdate = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnStepComplete(TweenCallback callback) {
  onStepComplete = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnComplete(TweenCallback callback) {
  onComplete = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnKill(TweenCallback callback) {
  onKill = std::move(callback);
  return shared_from_this();
}

void Tween::Kill(bool completeFirst) {
  if (!active || parent) return;  // a nested tween lives and dies with its sequence
  BusyScope scope(*this);
  if (completeFirst && !complete) CompleteInternal();
  // OnComplete may have killed the tween already; this test keeps OnKill from firing twice.
  if (!active) return;
  active = false;
  playing = false;
  Fire(onKill, "Tween OnKill");
}

void Tween::Complete() {
  if (!active || parent || complete) return;
  BusyScope scope(*this);
  CompleteInternal();
  if (complete && autoKill) Kill();
}

void Tween::CompleteInternal() {
  // Loops without length end at the delay even when endless, so this branch always has a finite
  // time to seek to.
  if (loops >= 0 || loopDuration <= 0) {
    SeekTo(FullDuration(), true);
    return;
  }
  // An endless loop completes at the end of the loop it is in.
  if (position < delay) SeekTo(delay, true);
  if (!active) return;
  // Position stays where it was. With loops of 2 s, no delay and position 5, loop 2 is drawn at
  // its end and CompletedLoops then reports 3.
  Render(Split(position).first, loopDuration, true);
  if (!active) return;
  Fire(onUpdate, "Tween OnUpdate");
  if (!active) return;
  complete = true;
  Fire(onStepComplete, "Tween OnStepComplete");
  if (active) Fire(onComplete, "Tween OnComplete");
}

void Tween::Pause() { playing = false; }

void Tween::Play() {
  if (active && !complete) playing = true;
}

void Tween::Restart(bool includeDelay) {
  if (!active || parent) return;
  BusyScope scope(*this);
  // Started stays true, so the start values are not taken again and OnStart does not fire a second
  // time.
  if (started) {
    Render(0, 0, false);
    OnLoopRestart();
  }
  position = includeDelay ? 0 : delay;
  complete = false;
  playing = true;
}

void Tween::Goto(float time, bool andPlay) {
  if (!active || parent) return;
  BusyScope scope(*this);
  const bool wasComplete = complete;
  SeekTo(delay + std::max(0.0f, time), false);
  if (!active) return;
  playing = andPlay && !complete;
  // SeekTo ran without events, so OnComplete is fired here, and only if this jump is what reached
  // the end.
  if (complete && !wasComplete) {
    Fire(onComplete, "Tween OnComplete");
    if (active && autoKill) Kill();
  }
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return loopDuration;
  if (loopDuration <= 0) return 0;
  if (loops < 0) return std::numeric_limits<float>::infinity();
  return loopDuration * static_cast<float>(loops);
}

float Tween::Elapsed(bool includeLoops) const {
  if (position < delay || loopDuration <= 0) return 0;
  if (includeLoops) return static_cast<float>(position - delay);
  return static_cast<float>(Split(position).second);
}

int Tween::CompletedLoops() const {
  if (complete) return loops < 0 ? Split(position).first + 1 : loops;
  if (position < delay || loopDuration <= 0) return 0;
  return Split(position).first;
}

double Tween::FullDuration() const {
  if (loopDuration <= 0) return delay;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return delay + static_cast<double>(loopDuration) * loops;
}

// An endless tween needs a loopDuration above 0 here, since it is the divisor. With 3 loops of 2 s
// and no delay, 3 gives loop 1 at 1 s, and 6 gives loop 2 at 2 s rather than a loop 3 that does
// not exist.
std::pair<int, double> Tween::Split(double at) const {
  const double local = std::max(0.0, at - delay);
  if (loops >= 0 && local >= static_cast<double>(loopDuration) * loops) return {loops - 1, loopDuration};
  const double count = std::floor(local / loopDuration);
  return {static_cast<int>(count), std::max(0.0, local - count * loopDuration)};
}

void Tween::SeekTo(double to, bool events) {
  if (!active) return;
  BusyScope scope(*this);
  const double full = FullDuration();
  to = std::clamp(to, 0.0, full);
  const double from = position;
  if (complete && to >= full && from >= full) return;  // parked at the end: leave the value alone
  position = to;
  // Tested before Startup and Render, which may read or write the linked object.
  if (!LinkAlive()) {
    Abort();
    return;
  }
  if (to < delay) {
    // Moving back into the delay puts the start value back; moving forward inside it leaves the
    // value alone.
    if (started && to < from) Render(0, 0, false);
    complete = false;
    return;
  }
  if (!started) {
    // Set before Startup and OnStart run, so a seek made from inside them does not start the tween
    // again.
    started = true;
    Startup();
    if (!active) return;
    if (events) Fire(onStart, "Tween OnStart");
    if (!active) return;
  }
  int loop = 0;
  double inLoop = loopDuration;
  if (loopDuration > 0) {
    std::tie(loop, inLoop) = Split(to);
    if (events && to > from) {
      // A long step finishes each loop it passes. With loops of 1 s, going from 0.5 to 2.3 draws
      // the ends of loops 0 and 1, each with its OnStepComplete, before loop 2 is drawn at 0.3.
      int fromLoop = from >= delay ? Split(from).first : 0;
      while (fromLoop < loop) {
        Render(fromLoop, loopDuration, true);
        if (!active) return;
        ++fromLoop;
        Fire(onStepComplete, "Tween OnStepComplete");
        if (!active) return;
        // A Yoyo loop runs back from where the last one ended, so nothing is rewound for it.
        if (loopType != LoopType::Yoyo) OnLoopRestart();
      }
    }
  }
  Render(loop, inLoop, events);
  if (!active) return;
  if (events) Fire(onUpdate, "Tween OnUpdate");
  if (!active) return;
  if (to < full) {
    complete = false;
  } else if (!complete) {
    // Set before the callbacks, so a Complete called from one of them returns at once.
    complete = true;
    if (events) {
      Fire(onStepComplete, "Tween OnStepComplete");
      if (active) Fire(onComplete, "Tween OnComplete");
    }
  }
}

void Tween::Render(int loop, double inLoop, bool events) {
  float t = loopDuration > 0 ? static_cast<float>(std::clamp(inLoop / loopDuration, 0.0, 1.0)) : 1.0f;
  // Mirrored before easing, so the way back retraces the same curve: a quarter into loop 1 is
  // eased as 0.75.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
  Apply(EaseValue(t), loop, events);
}

float Tween::EaseValue(float t) {
  if (ease != Ease::Custom) return Evaluate(ease, t);
  // Starting from t makes the step whose ease throws come out linear too.
  float value = t;
  if (!RunGuarded("Tween custom ease", [&] { value = customEase(t); })) ease = Ease::Linear;  // logged once
  return value;
}

void Tween::Abort() {
  // Kill ignores nested tweens, so it has to be called on the outermost one.
  Tween* root = this;
  while (root->parent) root = root->parent;
  root->Kill();
}

void Tween::Fire(const TweenCallback& callback, const char* where) {
  if (callback) RunGuarded(where, callback);
}

bool Tween::RunGuarded(const char* where, const std::function<void()>& fn) {
  // A callback may kill its own tween; the scope makes ReleaseWhenIdle wait, so the function is
  // not cleared while it runs.
  BusyScope scope(*this);
  return engine::Guarded(where, fn);
}

void Tween::ReleaseWhenIdle() {
  if (busy > 0)
    releasePending = true;
  else
    Release();
}

void Tween::Release() {
  releasePending = false;
  if (released) return;
  released = true;
  active = false;
  playing = false;
  // Dropping the callbacks also breaks the cycle when one of them captured a TweenPtr to this
  // tween.
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  customEase = nullptr;
}

}  // namespace tween

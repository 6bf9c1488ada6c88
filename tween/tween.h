#pragma once
// Our tweening library: a tween moves a value from a start to an end over time, shaped by an
// ease, with delays, loops and callbacks. Tweens are owned by the TweenManager (fire and forget)
// or by the sequence they were added to; holding a TweenPtr only keeps the object readable.
// Callbacks run inside TweenManager::Update, each behind engine::Guarded, so a throwing callback
// is logged and the rest of the animation system goes on.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/lifetime.h"
#include "tween/ease.h"

namespace engine {
class GameObject;
}

namespace tween {

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

enum class LoopType {
  Restart,      // each loop starts again from the start
  Yoyo,         // every second loop runs backwards
  Incremental,  // each loop continues from where the last one ended
};

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  TweenPtr SetEase(Ease value);
  /** A custom ease such as an animation curve; an empty function means Linear. */
  TweenPtr SetEase(EaseFunction function);
  TweenPtr SetDelay(float seconds);
  /** loops = -1 loops forever; inside a sequence an endless loop counts once. */
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  /** With unscaled = true the tween runs on real time and ignores the time scale. */
  TweenPtr SetUpdate(bool unscaled);
  /** Any pointer to kill the tween by with KillTweensOf (shortcuts set the object they animate). */
  TweenPtr SetTarget(const void* target);
  TweenPtr SetId(std::string id);
  /** A completed tween is killed unless auto-kill is off; then it stays for Restart or Goto. */
  TweenPtr SetAutoKill(bool value);
  /** Kills the tween when the object is destroyed, before it would touch anything of it. */
  TweenPtr SetLink(engine::GameObject& object);
  /** The end value is an offset from the start value (set before the tween starts). */
  virtual TweenPtr SetRelative(bool relative = true);
  /** Runs from the given end value to the current one, jumping to it now. */
  virtual TweenPtr From(bool relative = false);

  /** Called once, when the tween starts after its delay. */
  TweenPtr OnStart(TweenCallback callback);
  /** Called every time the tween has set its value. */
  TweenPtr OnUpdate(TweenCallback callback);
  /** Called at the end of every loop. */
  TweenPtr OnStepComplete(TweenCallback callback);
  /** Called when the last loop ends or the tween is completed by Complete or Kill(true). */
  TweenPtr OnComplete(TweenCallback callback);
  /** Called when the tween is killed, after OnComplete when it completed. */
  TweenPtr OnKill(TweenCallback callback);

  /** Stops the tween for good; with complete = true it first jumps to its end (OnComplete). */
  void Kill(bool complete = false);
  /** Jumps to the end and completes (an endless loop ends its current loop). */
  void Complete();
  void Pause();
  void Play();
  /** Back to the start, delay included, and playing. */
  void Restart(bool includeDelay = true);
  /** Jumps to a time after the delay (loops included), without firing callbacks on the way. */
  void Goto(float time, bool andPlay = false);

  bool IsActive() const { return active; }
  bool IsPlaying() const { return active && playing && !complete; }
  bool IsComplete() const { return complete; }
  /** True once the tween is in a sequence; a nested tween is driven only by its sequence. */
  bool IsNested() const { return parent != nullptr; }
  /** Seconds of one loop, or of all loops (infinity for endless ones). */
  float Duration(bool includeLoops = true) const;
  /** Seconds played after the delay, of all loops or of the current one. */
  float Elapsed(bool includeLoops = true) const;
  float Delay() const { return delay; }
  int Loops() const { return loops; }
  LoopType LoopKind() const { return loopType; }
  int CompletedLoops() const;
  const void* Target() const { return target; }
  const std::string& Id() const { return id; }
  bool IsUnscaled() const { return unscaled; }
  bool AutoKill() const { return autoKill; }

 protected:
  Tween() = default;
  /** Takes the start values from the animated object; called once, when the tween starts. */
  virtual void Startup() {}
  /** Writes the value at eased progress (0..1, may overshoot) of loop number `loop`. */
  virtual void Apply(float eased, int loop, bool events) = 0;
  /** A Restart loop begins again (sequences rewind their tweens). */
  virtual void OnLoopRestart() {}
  /** Drops everything the tween captured (callbacks, accessors, nested tweens). */
  virtual void Release();
  /** True while the object the tween is linked to exists. */
  bool LinkAlive() const { return !link.Bound() || link.Alive(); }
  /** A value tween found its object gone or its accessor threw: kill the outermost tween. */
  void Abort();
  void Fire(const TweenCallback& callback, const char* where);
  /** Runs user code (a callback, getter or setter) behind engine::Guarded; false if it threw. */
  bool RunGuarded(const char* where, const std::function<void()>& fn);
  bool Started() const { return started; }
  /** The ease a kind of tween starts with (constructors cannot use the chaining setters). */
  void SetDefaultEase(Ease value) { ease = value; }
  float loopDuration = 0;

 private:
  friend class Sequence;
  friend class TweenManager;

  double FullDuration() const;  // delay + all loops; infinite for endless loops
  /** Moves the play head to `to` (seconds from the start, delay included). */
  void SeekTo(double to, bool events);
  void Render(int loop, double inLoop, bool events);
  void Advance(float dt) { SeekTo(position + dt, true); }
  void CompleteInternal();
  float EaseValue(float t);
  std::pair<int, double> Split(double at) const;
  /** Release once no call of this tween is on the stack any more. */
  void ReleaseWhenIdle();

  // Keeps the tween alive and defers its release while its own code runs.
  class BusyScope {
   public:
    explicit BusyScope(Tween& tween);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

   private:
    std::shared_ptr<Tween> keep;
  };

  Ease ease = Ease::OutQuad;
  EaseFunction customEase;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool autoKill = true;
  const void* target = nullptr;
  std::string id;
  engine::LifetimeToken link;
  TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

  Tween* parent = nullptr;  // the sequence that owns this tween
  double position = 0;
  bool active = true;
  bool playing = true;
  bool started = false;
  bool complete = false;
  bool released = false;
  bool releasePending = false;
  int busy = 0;
};

}  // namespace tween

#pragma once
// The stream of small icons every garage reward is paid out with: they spring out near a start
// point, fly along curved paths and land on a target, usually the counter they add to. Callers
// pay the reward in the callbacks; the animator only moves pictures. One burst runs at a time.
#include <functional>
#include <memory>

#include "core/utility/object_pool.h"
#include "engine/core/lifetime.h"
#include "engine/math/types.h"
#include "framework/task/task.h"
#include "framework/task/task_scope.h"
#include "framework/task/task_scheduler.h"

namespace engine {
class RectTransform;
}

namespace game {

class BurstAnimator {
 public:
  using Action = std::function<void()>;

  /** Hides the template; clones of it are made on demand under the template's own parent. */
  explicit BurstAnimator(engine::RectTransform& iconTemplate);
  ~BurstAnimator();
  BurstAnimator(const BurstAnimator&) = delete;
  BurstAnimator& operator=(const BurstAnimator&) = delete;

  bool IsIdle() const { return idle; }
  /** Starts a burst, cutting short a running one without its completion. The first icon leaves
   *  inside the call; onArrive runs once per landed icon, onComplete once at the end. */
  void Burst(int count, Action onComplete, Action onArrive, engine::Vector3 start, float startRandomRange,
             float startControlRange, engine::Vector3 end, float endRandomRange, float endControlRange,
             float flightDuration, float launchInterval);
  /** Ends a running burst at once; every icon vanishes and no arrival follows. */
  void Stop(bool invokeCompletion);
  /** Stop(false), then destroys every clone. */
  void Dispose();

  /** Icons in flight now. */
  std::size_t FlyingCount() const { return pool ? pool->ActiveCount() : 0; }
  /** Clones made so far (the pool only grows). */
  std::size_t CloneCount() const { return pool ? pool->ActiveCount() + pool->FreeCount() : 0; }

 private:
  struct Params {
    int count;
    Action onComplete, onArrive;
    engine::Vector3 start;
    float startRandomRange, startControlRange;
    engine::Vector3 end;
    float endRandomRange, endControlRange, flightDuration, launchInterval;
  };
  framework::Task<void> Run(Params p);
  void Launch(const Params& p);

  std::unique_ptr<ObjectPool<engine::RectTransform*>> pool;
  framework::TaskHandle routine;
  bool idle = true;
  Action storedCompletion;
  // Callbacks of tweens still held by the tween manager check this before touching the animator.
  engine::Lifetime lifetime;
  framework::TaskScope tasks;  // last: the routine ends before any other member goes
};

}  // namespace game

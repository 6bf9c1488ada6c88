#pragma once
// Counts the cars broken in a race (the combo) and slows the world down after each break: the
// global time scale dips and comes back on real time, so the slow motion does not slow itself.
// Every Nth break named by the game setting is a complete destroy with a deeper, longer dip.
#include <functional>

#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"

namespace game {

class CarEntity;

class CarCollideSystem final : public GameSystemBase {
 public:
  /** Told about a complete destroy besides the race camera's close-up. */
  using CompleteDestroyHandler = std::function<void(CarEntity* breaker, CarEntity* broken)>;

  static CarCollideSystem* Get() { return GetSystemAs<CarCollideSystem>(SystemId::CarCollideSystem); }
  int Id() const override { return SystemId::CarCollideSystem; }
  void OnInit() override;
  void OnShutdown() override;
  void OnUpdate(float elapseSeconds) override;

  int BrokenCarCount() const { return brokenCarCount; }
  void SetCompleteDestroyHandler(CompleteDestroyHandler handler) { onCompleteDestroy = std::move(handler); }

  /** A player who asks for less motion gets this share of each slow motion's times. */
  static constexpr float ReducedMotionSlowShare = 0.35f;

  /** Dips the time scale from 1 to minScale over toMinTime, holds it minDuration and brings it
   *  back over resetTime, all in real seconds (shorter with reduced motion); replaces a slow
   *  motion in progress. */
  void StartSlowMotion(float minScale, float toMinTime, float minDuration, float resetTime);
  void StopSlowMotion();
  bool SlowMotionRunning() const { return phase != Phase::None; }

 private:
  enum class Phase { None, ToMin, Hold, Reset };
  void OnCarBreak(CarEntity* breaker, CarEntity* broken);
  /** The race camera closes in on the two cars of a complete destroy. */
  static void CloseUpOnCompleteDestroy(CarEntity* breaker, CarEntity* broken);

  int brokenCarCount = 0;
  Phase phase = Phase::None;
  float phaseTime = 0;
  float minScale = 1, toMinTime = 0, minDuration = 0, resetTime = 0;
  CompleteDestroyHandler onCompleteDestroy;
  bool subscribed = false;
};

}  // namespace game

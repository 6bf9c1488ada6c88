/*
 * Turns car-break events into a combo count, a slow-motion dip and a combo event. A break first
 * lands in OnCarBreak, which counts it, decides whether it is a complete destroy and starts the
 * dip; OnUpdate then walks the dip through its phases frame by frame. The global time scale is
 * shared with the rest of the game, so shutdown puts it back to 1.
 */
#include "race/systems/car_collide_system.h"

#include <algorithm>

#include "core/events/game_events.h"
#include "data/game_data_system.h"
#include "race/events/car_break_event_args.h"
#include "race/events/combo_event_args.h"
#include "services/vibration/vibration_system.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_form_system.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "race/camera/camera_movement_in_car_collide.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/race_camera_system.h"
#include "race/components/car/car_utility.h"
#include "race/entities/race_coin_entity.h"

namespace game {

void CarCollideSystem::OnInit() {
  GameEvents::Subscribe(CarBreakEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
    if (const auto* args = EventAs<CarBreakEventArgs>(e)) OnCarBreak(args->Breaker(), args->Broken());
  });
  subscribed = true;
}

void CarCollideSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  if (subscribed) GameEvents::Unsubscribe(CarBreakEventArgs::EventId, this);
  subscribed = false;
  StopSlowMotion();
  engine::Time::SetTimeScale(1);
  RaceCoinEntity::HideAll();  // the race's scenery goes with it
}

// The vibration comes first, so it is felt even while the evaluation form is open; the count, the
// dip and the combo event are skipped then. A complete destroy needs the new count to be in the
// setting's list: with 3 and 6 listed, the third and sixth breaks qualify and the fourth does not.
void CarCollideSystem::OnCarBreak(CarEntity* breaker, CarEntity* broken) {
  if (auto* vibration = VibrationSystem::Get()) vibration->VibrateMedium();
  if (auto* forms = UIFormSystem::Get(); forms && forms->IsUIFormOpen(UIFormId::MatchEvaluationForm)) return;
  ++brokenCarCount;
  const GameSetting& setting = CarUtility::Game();
  const auto& combos = setting.CompleteDestroyAiWhenCombos();
  const bool complete = std::find(combos.begin(), combos.end(), brokenCarCount) != combos.end();
  if (complete) CloseUpOnCompleteDestroy(breaker, broken);
  if (complete && onCompleteDestroy) onCompleteDestroy(breaker, broken);
  if (complete)
    StartSlowMotion(setting.CompleteDestroyCarTimeMinScale(), setting.CompleteDestroyCarToTimeMinScaleTime(),
                    setting.CompleteDestroyCarMinTimeScaleDuration(), setting.CompleteDestroyCarResetTimeScaleTime());
  else
    StartSlowMotion(setting.CarBreakMinTimeScale(), setting.CarBreakToTimeMinScaleTime(),
                    setting.CarBreakMinTimeScaleDuration(), setting.CarBreakResetTimeScaleTime());
  GameEvents::Fire(this, ComboEventArgs::Create(brokenCarCount, complete));
}

void CarCollideSystem::CloseUpOnCompleteDestroy(CarEntity* breaker, CarEntity* broken) {
  RaceCameraEntity* camera = RaceCameraSystem::GetRaceCamera();
  if (!camera) return;
  if (auto* closeUp = camera->Get<CameraMovementInCarCollide>(EntityComponentID::CameraMovementInCarCollide))
    closeUp->Retarget(breaker, broken);
  else
    camera->Add<CameraMovementInCarCollide>(breaker, broken);
}

void CarCollideSystem::StartSlowMotion(float minScaleValue, float toMin, float hold, float reset) {
  if (GameDataSystem::MotionReduced()) {
    // Less motion: the slowed moment is kept, only shorter.
    toMin *= ReducedMotionSlowShare;
    hold *= ReducedMotionSlowShare;
    reset *= ReducedMotionSlowShare;
  }
  // Stopping clears only the phase and leaves the time scale where the old dip had it. It is set
  // to 1 here because the ToMin phase interpolates from 1.
  StopSlowMotion();
  engine::Time::SetTimeScale(1);
  minScale = minScaleValue;
  toMinTime = toMin;
  minDuration = hold;
  resetTime = reset;
  phase = Phase::ToMin;
  phaseTime = 0;
}

void CarCollideSystem::StopSlowMotion() {
  phase = Phase::None;
  phaseTime = 0;
}

void CarCollideSystem::OnUpdate(float) {
  if (phase == Phase::None) return;
  // Real time: the dip must not stretch itself.
  phaseTime += engine::Time::UnscaledDeltaTime();
  // One long frame may cross several phases, so the time left over is carried into the next one.
  // With toMinTime 0.1 and minDuration 0.2, a first frame of 0.25 s uses up the descent and lands
  // 0.15 s into the hold. A phase of length 0 is passed in the same frame.
  for (;;) {
    const float length = phase == Phase::ToMin ? toMinTime : phase == Phase::Hold ? minDuration : resetTime;
    if (phaseTime < length) {
      const float u = length > 0 ? phaseTime / length : 1;
      if (phase == Phase::ToMin) engine::Time::SetTimeScale(engine::Mathf::Lerp(1, minScale, u));
      if (phase == Phase::Hold) engine::Time::SetTimeScale(minScale);
      if (phase == Phase::Reset) engine::Time::SetTimeScale(engine::Mathf::Lerp(minScale, 1, u));
      return;
    }
    phaseTime -= length;
    if (phase == Phase::ToMin) {
      phase = Phase::Hold;
    } else if (phase == Phase::Hold) {
      phase = Phase::Reset;
    } else {
      engine::Time::SetTimeScale(1);
      StopSlowMotion();
      return;
    }
  }
}

}  // namespace game

/*
 * Decides once, on attaching, whether this opponent weaves and to which side it starts. Each
 * update then turns that into a side input for CarLogicMove: the current direction while driving
 * across, 0 while resting at an edge. The car's place comes from its road detector and its speed
 * from the movement property.
 */
#include "race/components/ai/car_ai_control.h"

#include "core/settings/ai_setting.h"
#include "engine/core/random.h"
#include "race/components/car/car_logic_move.h"
#include "race/components/car/car_movement_property.h"
#include "race/components/car/car_utility.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"
#include "race/entities/car_model_entity.h"

namespace game {

float CarAiControl::DrawRange(float min, float max) {
  if (min >= max) return min;
  return engine::Random::Global().Range(min, max);
}

void CarAiControl::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  engine::Random& random = engine::Random::Global();
  edgeWaitTime = 0;
  // A missing setting leaves canSideMove false, and OnEntityUpdate then returns early, which is
  // why it can use setting without a check.
  canSideMove = setting && random.Value() < setting->CanSideMoveProbability();
  // The opponents share one setting asset: the ratio drawn last holds for all of them.
  if (canSideMove)
    OwnerLogic()->GetCarSetting()->SetOverrideSideMaxSpeedRatio(
        DrawRange(setting->SideMaxSpeedRatioMin(), setting->SideMaxSpeedRatioMax()));
  sideDirection = random.Value() > 0.5f ? 1 : -1;
}

void CarAiControl::OnEntityUpdate(float dt, float) {
  if (!canSideMove) return;
  CarEntity* car = OwnerLogic();
  RoadDetector* detector = CarUtility::Detector(*car);
  CarMovementProperty* movement = CarUtility::Movement(*car);
  if (!detector || !movement) return;
  const float x = detector->LocalPosition().x;
  const float v = movement->currentSideSpeed;
  CarModelEntity* model = CarUtility::Model(*car);
  // Half the car's width, or 1 when there is no model to measure.
  const float c = model ? model->carWidth * 0.5f : 1.0f;
  const float h = CarUtility::Game().RoadHalfWidth();
  float input = 0;
  if (edgeWaitTime > 0) {
    edgeWaitTime -= dt;
  } else {
    input = static_cast<float>(sideDirection);
    // The outer side of the car is predicted one step ahead. With a road half width of 4, half a
    // car of 1, x at 2.92, speed 2 and a step of 0.02, it reaches 3.96, past 3.95, so the car
    // turns. The input of this update keeps the old direction; the rest begins with the next one.
    bool turned = false;
    // The edge clamp only ever brings the car close to the edge, so close counts as there.
    if (sideDirection == 1 && x + c + v * dt > h - EdgeTolerance) {
      sideDirection = -1;
      turned = true;
    } else if (sideDirection == -1 && x - c - v * dt < -h + EdgeTolerance) {
      sideDirection = 1;
      turned = true;
    }
    if (turned) edgeWaitTime = DrawRange(setting->WaitingAtEdgeMinTime(), setting->WaitingAtEdgeMaxTime());
  }
  if (auto* logic = car->Get<CarLogicMove>(EntityComponentID::CarLogicMove)) logic->SetSideInput(input);
}

}  // namespace game

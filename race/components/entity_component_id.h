#pragma once
// Ids of the components a race entity can carry, counted from 1 in declaration order. An id is
// meaningful within one entity only; each component class is named after its id.

namespace game {

struct EntityComponentID {
  enum : int {
    RoadDetector = 1,
    BindLifeTimeToRoad,
    RampBoosterMovement,
    RampBoosterStartWaiting,
    CarModelLoader,
    CarMovementProperty,
    CarLogicMove,
    CarViewMove,
    CarViewDriftMovement,
    CarInput,
    CarBoosterDetector,
    CarBoosting,
    CarRampBoosterJump,
    CarMoveLengthMeter,
    CarCollideDetector,
    CarBreaker,
    CarAiControl,
    CarAiStartBoosting,
    CarFinishLineDetector,
    CarBrakeAtFinish,
    CarRaceCompleteFlag,
    CarNameBillboardLoader,
    CarFirstPlaceBillboardLoader,
    CarNameAndRegion,
    CarFxHandler,
    CarWheelControl,
    CarAudioPlayer,
    CarDriftingFlag,
    CarCaterpillarBandMovementView,
    CameraMovementInRaceBegin,
    CameraMovementInRace,
    CameraCollideShake,
    CameraMovementInCarCollide,
    CameraBackToNormalMovement,
    CameraPostProcessHandler,
  };
};

static_assert(EntityComponentID::CameraPostProcessHandler == 35);

}  // namespace game

#pragma once
// How a race track is generated: how many units, how many bends and crests, where boosters go.
// The first race and every later race each have their own asset.

#include "framework/resource/asset.h"
#include "framework/serialization/json_reader.h"

namespace game {

class RoadSetting : public framework::Asset {
 public:
  /** The most pieces a track may have: about five times the longest shipped race. */
  static constexpr int MaxRoadUnitCount = 500;
  /** The most boosters one track may scatter. */
  static constexpr int MaxPlaneBoosterCount = 200;

  int RoadUnitCount() const { return roadUnitCount; }
  int StriaghtRoadUnitAtStartLine() const { return striaghtRoadUnitAtStartLine; }
  int HorizontalCurveRoadUnitMinCount() const { return horizontalCurveRoadUnitMinCount; }
  int HorizontalCurveRoadUnitMaxCount() const { return horizontalCurveRoadUnitMaxCount; }
  int VerticalCurveRoadUnitMinCount() const { return verticalCurveRoadUnitMinCount; }
  int VerticalCurveRoadUnitMaxCount() const { return verticalCurveRoadUnitMaxCount; }
  int PlaneBoosterSpawnMinCount() const { return planeBoosterSpawnMinCount; }
  int PlaneBoosterSpawnMaxCount() const { return planeBoosterSpawnMaxCount; }
  int PlaneBoosterSpawnStartRoadUnitIndex() const { return planeBoosterSpawnStartRoadUnitIndex; }
  int PlaneBoosterSpawnEndRoadUnitIndex() const { return planeBoosterSpawnEndRoadUnitIndex; }
  float PlaneBoosterSpawnSuccessProbability() const { return planeBoosterSpawnSuccessProbability; }
  bool RampBoosterSpawnAllowed() const { return rampBoosterSpawnAllowed; }
  int RampBoosterSpawnPlaceInCars() const { return rampBoosterSpawnPlaceInCars; }
  float RampBoosterDistanceToPreviousCar() const { return rampBoosterDistanceToPreviousCar; }
  float RampBoosterDistanceToNextCar() const { return rampBoosterDistanceToNextCar; }
  float AllowedMaxHorizontalCurveRoadAngle() const { return allowedMaxHorizontalCurveRoadAngle; }
  float AllowedMaxVerticalCurveRoadAngle() const { return allowedMaxVerticalCurveRoadAngle; }

  /** Reads the asset's fields; unknown or mistyped fields, and counts outside their bounds, are
   *  errors naming the file and field. */
  void Read(framework::JsonFieldReader& reader);

 private:
  int roadUnitCount = 100;
  int striaghtRoadUnitAtStartLine = 10;
  int horizontalCurveRoadUnitMinCount = 1;
  int horizontalCurveRoadUnitMaxCount = 2;
  int verticalCurveRoadUnitMinCount = 1;
  int verticalCurveRoadUnitMaxCount = 1;
  int planeBoosterSpawnMinCount = 1;
  int planeBoosterSpawnMaxCount = 1;
  int planeBoosterSpawnStartRoadUnitIndex = 10;
  int planeBoosterSpawnEndRoadUnitIndex = 20;
  float planeBoosterSpawnSuccessProbability = 0.5f;
  bool rampBoosterSpawnAllowed = true;
  int rampBoosterSpawnPlaceInCars = 5;
  float rampBoosterDistanceToPreviousCar = 60.0f;
  float rampBoosterDistanceToNextCar = 100.0f;
  float allowedMaxHorizontalCurveRoadAngle = 60.0f;
  float allowedMaxVerticalCurveRoadAngle = 30.0f;
};

}  // namespace game

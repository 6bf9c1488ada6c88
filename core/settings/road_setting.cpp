#include "core/settings/road_setting.h"

namespace game {

void RoadSetting::Read(framework::JsonFieldReader& reader) {
  reader.Field("roadUnitCount", roadUnitCount);
  reader.Field("striaghtRoadUnitAtStartLine", striaghtRoadUnitAtStartLine);
  reader.Field("horizontalCurveRoadUnitMinCount", horizontalCurveRoadUnitMinCount);
  reader.Field("horizontalCurveRoadUnitMaxCount", horizontalCurveRoadUnitMaxCount);
  reader.Field("verticalCurveRoadUnitMinCount", verticalCurveRoadUnitMinCount);
  reader.Field("verticalCurveRoadUnitMaxCount", verticalCurveRoadUnitMaxCount);
  reader.Field("planeBoosterSpawnMinCount", planeBoosterSpawnMinCount);
  reader.Field("planeBoosterSpawnMaxCount", planeBoosterSpawnMaxCount);
  reader.Field("planeBoosterSpawnStartRoadUnitIndex", planeBoosterSpawnStartRoadUnitIndex);
  reader.Field("planeBoosterSpawnEndRoadUnitIndex", planeBoosterSpawnEndRoadUnitIndex);
  reader.Field("planeBoosterSpawnSuccessProbability", planeBoosterSpawnSuccessProbability);
  reader.Field("rampBoosterSpawnAllowed", rampBoosterSpawnAllowed);
  reader.Field("rampBoosterSpawnPlaceInCars", rampBoosterSpawnPlaceInCars);
  reader.Field("rampBoosterDistanceToPreviousCar", rampBoosterDistanceToPreviousCar);
  reader.Field("rampBoosterDistanceToNextCar", rampBoosterDistanceToNextCar);
  reader.Field("allowedMaxHorizontalCurveRoadAngle", allowedMaxHorizontalCurveRoadAngle);
  reader.Field("allowedMaxVerticalCurveRoadAngle", allowedMaxVerticalCurveRoadAngle);
}

}  // namespace game

/*
 * Loads the track generation settings and rejects counts that would make a track too large.
 * Integer fields go through ReadBoundedField, which checks a copy and stores it only when it is in
 * range. The probability, the flag, the distances and the angles use the plain reader, with no
 * range check here.
 */
#include "core/settings/road_setting.h"

#include "core/settings/ai_setting.h"
#include "core/settings/setting_bounds.h"

namespace game {

// Both limits are inclusive: a roadUnitCount of 1 or 500 is accepted, while 0 or 501 fails the
// load. The other counts may be 0.
void RoadSetting::Read(framework::JsonFieldReader& reader) {
  // Every piece is an entity with its mesh and colliders, and the race lasts as long as the road.
  ReadBoundedField(reader, "roadUnitCount", roadUnitCount, 1, MaxRoadUnitCount);
  // The key has to match the asset file letter for letter, since an unknown field is an error.
  ReadBoundedField(reader, "striaghtRoadUnitAtStartLine", striaghtRoadUnitAtStartLine, 0, MaxRoadUnitCount);
  ReadBoundedField(reader, "horizontalCurveRoadUnitMinCount", horizontalCurveRoadUnitMinCount, 0, MaxRoadUnitCount);
  ReadBoundedField(reader, "horizontalCurveRoadUnitMaxCount", horizontalCurveRoadUnitMaxCount, 0, MaxRoadUnitCount);
  ReadBoundedField(reader, "verticalCurveRoadUnitMinCount", verticalCurveRoadUnitMinCount, 0, MaxRoadUnitCount);
  ReadBoundedField(reader, "verticalCurveRoadUnitMaxCount", verticalCurveRoadUnitMaxCount, 0, MaxRoadUnitCount);
  ReadBoundedField(reader, "planeBoosterSpawnMinCount", planeBoosterSpawnMinCount, 0, MaxPlaneBoosterCount);
  ReadBoundedField(reader, "planeBoosterSpawnMaxCount", planeBoosterSpawnMaxCount, 0, MaxPlaneBoosterCount);
  ReadBoundedField(reader, "planeBoosterSpawnStartRoadUnitIndex", planeBoosterSpawnStartRoadUnitIndex, 0, MaxRoadUnitCount);
  ReadBoundedField(reader, "planeBoosterSpawnEndRoadUnitIndex", planeBoosterSpawnEndRoadUnitIndex, 0, MaxRoadUnitCount);
  reader.Field("planeBoosterSpawnSuccessProbability", planeBoosterSpawnSuccessProbability);
  reader.Field("rampBoosterSpawnAllowed", rampBoosterSpawnAllowed);
  // The limit is the largest number of opponents the AI settings allow, so the two stay in step if
  // that maximum changes.
  ReadBoundedField(reader, "rampBoosterSpawnPlaceInCars", rampBoosterSpawnPlaceInCars, 0, AiSetting::MaxAiCount);
  reader.Field("rampBoosterDistanceToPreviousCar", rampBoosterDistanceToPreviousCar);
  reader.Field("rampBoosterDistanceToNextCar", rampBoosterDistanceToNextCar);
  reader.Field("allowedMaxHorizontalCurveRoadAngle", allowedMaxHorizontalCurveRoadAngle);
  reader.Field("allowedMaxVerticalCurveRoadAngle", allowedMaxVerticalCurveRoadAngle);
}

}  // namespace game

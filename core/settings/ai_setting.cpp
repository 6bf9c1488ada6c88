/*
 * Copies the opponents' tuning from JSON into the setting's members, field by field. The count
 * goes through ReadBoundedField with the limits 0 and 30, while the other values are read
 * directly.
 */
#include "core/settings/ai_setting.h"

#include "core/settings/setting_bounds.h"

namespace game {

void AiSetting::Read(framework::JsonFieldReader& reader) {
  // Every opponent is a car entity driven each frame.
  ReadBoundedField(reader, "aiCount", aiCount, 0, MaxAiCount);
  reader.Field("lowAiLevelSpawnProbability", lowAiLevelSpawnProbability);
  reader.Field("canSideMoveProbability", canSideMoveProbability);
  // Each minimum and maximum is read as a separate field, so the asset itself must keep them in
  // order.
  reader.Field("sideMaxSpeedRatioMin", sideMaxSpeedRatioMin);
  reader.Field("sideMaxSpeedRatioMax", sideMaxSpeedRatioMax);
  reader.Field("waitingAtEdgeMinTime", waitingAtEdgeMinTime);
  reader.Field("waitingAtEdgeMaxTime", waitingAtEdgeMaxTime);
  reader.Field("forwardSpeedWhenStartBoosting", forwardSpeedWhenStartBoosting);
  reader.Field("eachAiDistanceInMatch", eachAiDistanceInMatch);
  reader.Field("eachAiDistanceAtStartPoint", eachAiDistanceAtStartPoint);
  reader.Field("aiLeadingDistanceAtStart", aiLeadingDistanceAtStart);
  reader.Field("aiCarLevelMostLowerThanPlayer", aiCarLevelMostLowerThanPlayer);
  reader.Field("aiCarLevelMostUpperThanPlayer", aiCarLevelMostUpperThanPlayer);
  // The maximum comes first here, unlike the pairs above; the defaults are 76 and 65, so swapping
  // the members would invert the range.
  reader.Field("aiDynamicForwardSpeedMaxValue", aiDynamicForwardSpeedMaxValue);
  reader.Field("aiDynamicForwardSpeedMinValue", aiDynamicForwardSpeedMinValue);
  reader.Field("aiDynamicForwardSpeedIncreaseWhenRaceComplete", aiDynamicForwardSpeedIncreaseWhenRaceComplete);
}

}  // namespace game

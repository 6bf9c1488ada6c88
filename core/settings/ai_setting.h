#pragma once
// The opponents of a race: how many, how they are spaced, how they weave and how fast they cruise.
// The first race and every later race each have their own asset.

#include "framework/resource/asset.h"
#include "framework/serialization/json_reader.h"

namespace game {

class AiSetting : public framework::Asset {
 public:
  /** The most opponents a race may have. */
  static constexpr int MaxAiCount = 30;
  int AICount() const { return aiCount; }
  float LowAiLevelSpawnProbability() const { return lowAiLevelSpawnProbability; }
  float CanSideMoveProbability() const { return canSideMoveProbability; }
  float SideMaxSpeedRatioMin() const { return sideMaxSpeedRatioMin; }
  float SideMaxSpeedRatioMax() const { return sideMaxSpeedRatioMax; }
  float WaitingAtEdgeMinTime() const { return waitingAtEdgeMinTime; }
  float WaitingAtEdgeMaxTime() const { return waitingAtEdgeMaxTime; }
  float ForwardSpeedWhenStartBoosting() const { return forwardSpeedWhenStartBoosting; }
  float EachAiDistanceInMatch() const { return eachAiDistanceInMatch; }
  float EachAiDistanceAtStartPoint() const { return eachAiDistanceAtStartPoint; }
  float AILeadingDistanceAtStart() const { return aiLeadingDistanceAtStart; }
  int AiCarLevelMostLowerThanPlayer() const { return aiCarLevelMostLowerThanPlayer; }
  int AiCarLevelMostUpperThanPlayer() const { return aiCarLevelMostUpperThanPlayer; }
  float AiDynamicForwardSpeedMaxValue() const { return aiDynamicForwardSpeedMaxValue; }
  float AiDynamicForwardSpeedMinValue() const { return aiDynamicForwardSpeedMinValue; }
  float AiDynamicForwardSpeedIncreaseWhenRaceComplete() const { return aiDynamicForwardSpeedIncreaseWhenRaceComplete; }

  /** Reads the asset's fields; unknown or mistyped fields are errors naming the file and field. */
  void Read(framework::JsonFieldReader& reader);

 private:
  int aiCount = 0;
  float lowAiLevelSpawnProbability = 0.8f;
  float canSideMoveProbability = 0.0f;
  float sideMaxSpeedRatioMin = 0.1f;
  float sideMaxSpeedRatioMax = 0.2f;
  float waitingAtEdgeMinTime = 1.0f;
  float waitingAtEdgeMaxTime = 2.0f;
  float forwardSpeedWhenStartBoosting = 60.0f;
  float eachAiDistanceInMatch = 20.0f;
  float eachAiDistanceAtStartPoint = 3.0f;
  float aiLeadingDistanceAtStart = 20.0f;
  int aiCarLevelMostLowerThanPlayer = 3;
  int aiCarLevelMostUpperThanPlayer = 3;
  float aiDynamicForwardSpeedMaxValue = 76.0f;
  float aiDynamicForwardSpeedMinValue = 65.0f;
  float aiDynamicForwardSpeedIncreaseWhenRaceComplete = 5.0f;
};

}  // namespace game

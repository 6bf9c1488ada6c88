#pragma once
// The road styles of the game. A style index picks a style modulo the number of styles, so the
// styles repeat as the race level grows.
#include <string>
#include <vector>

#include "core/settings/road_style_set.h"
#include "framework/resource/asset.h"
#include "framework/serialization/json_reader.h"

namespace game {

class RoadEntityNameSet : public framework::Asset {
 public:
  const std::vector<RoadStyleSet>& AllRoadStyleSetList() const { return allRoadStyleSetList; }

  /** The style a style index stands for; GameException when there is no style. */
  RoadStyleSet& GetStyle(int styleIndex);
  const std::string& GetStyleIconSprite(int styleIndex);
  std::string GetRandomStraightRoadName(int styleIndex);
  std::string GetHorizontalCurveRoadName(int styleIndex, float minAngle, float maxAngle, float& curveAngle);
  std::string GetVerticalCurveRoadName(int styleIndex, float minAngle, float maxAngle, float& curveAngle);
  std::string GetRandomFinishLineRoadName(int styleIndex);

  void Read(framework::JsonFieldReader& reader);

 private:
  std::vector<RoadStyleSet> allRoadStyleSetList;
};

}  // namespace game

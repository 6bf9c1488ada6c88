/*
 * Maps an unbounded style index onto the list of road styles and forwards each name request to the
 * chosen style. GetStyle does the wrapping and the empty check for the icon and road name methods,
 * so they share its exception.
 */
#include "core/settings/road_entity_name_set.h"

#include "core/game_exception.h"

namespace game {

RoadStyleSet& RoadEntityNameSet::GetStyle(int styleIndex) {
  // This must come before the modulo, which would divide by zero with no styles.
  if (allRoadStyleSetList.empty()) throw GameException("RoadEntityNameSet has no road style");
  // The count is made signed so that a negative index keeps its sign in the modulo. With 3 styles,
  // 7 gives 1, and -1 gives -1, then 2.
  const int count = static_cast<int>(allRoadStyleSetList.size());
  // A negative index wraps too, so the result is always a valid style.
  const int index = ((styleIndex % count) + count) % count;
  return allRoadStyleSetList[static_cast<std::size_t>(index)];
}

const std::string& RoadEntityNameSet::GetStyleIconSprite(int styleIndex) { return GetStyle(styleIndex).StyleIconSprite(); }

std::string RoadEntityNameSet::GetRandomStraightRoadName(int styleIndex) {
  return GetStyle(styleIndex).GetRandomStraightRoadName();
}

// The reference from GetStyle is not const because a curve pick reorders the style's scratch list.
std::string RoadEntityNameSet::GetHorizontalCurveRoadName(int styleIndex, float minAngle, float maxAngle,
                                                          float& curveAngle) {
  return GetStyle(styleIndex).GetHorizontalCurveRoadName(minAngle, maxAngle, curveAngle);
}

std::string RoadEntityNameSet::GetVerticalCurveRoadName(int styleIndex, float minAngle, float maxAngle,
                                                        float& curveAngle) {
  return GetStyle(styleIndex).GetVerticalCurveRoadName(minAngle, maxAngle, curveAngle);
}

std::string RoadEntityNameSet::GetRandomFinishLineRoadName(int styleIndex) {
  return GetStyle(styleIndex).GetRandomFinishLineRoadName();
}

void RoadEntityNameSet::Read(framework::JsonFieldReader& reader) {
  reader.Field("allRoadStyleSetList", allRoadStyleSetList);
}

}  // namespace game

#pragma once
// One road style: its folder, its icon and the straight, curve and finish-line templates the
// track builder picks from. Every template path is styleName + "/" + template name.
#include <string>
#include <vector>

#include "core/settings/curve_road_info.h"
#include "framework/serialization/json_reader.h"

namespace game {

class RoadStyleSet {
 public:
  const std::string& StyleName() const { return styleName; }
  /** Sprite name of the style's icon (load it with AssetUtility::LoadSprite). */
  const std::string& StyleIconSprite() const { return styleIconSprite; }
  const std::vector<std::string>& StraightRoadNameList() const { return straightRoadNameList; }
  const std::vector<CurveRoadInfo>& HorizontalCurveRoadInfoList() const { return horizontalCurveRoadInfoList; }
  const std::vector<CurveRoadInfo>& VerticalCurveRoadInfoList() const { return verticalCurveRoadInfoList; }
  const std::vector<std::string>& FinishLineRoadNameList() const { return finishLineRoadNameList; }

  /** A uniformly random straight template path; GameException when the style has none. */
  std::string GetRandomStraightRoadName() const;
  /** A random horizontal curve whose angle lies in [minAngle, maxAngle]; its angle goes to curveAngle. */
  std::string GetHorizontalCurveRoadName(float minAngle, float maxAngle, float& curveAngle);
  /** A random vertical curve whose angle lies in [minAngle, maxAngle]; its angle goes to curveAngle. */
  std::string GetVerticalCurveRoadName(float minAngle, float maxAngle, float& curveAngle);
  /** A uniformly random finish-line template path; GameException when the style has none. */
  std::string GetRandomFinishLineRoadName() const;

  void Read(framework::JsonFieldReader& reader);

 private:
  std::string PickCurve(const std::vector<CurveRoadInfo>& curves, float minAngle, float maxAngle, float& curveAngle,
                        const char* notFoundMessage);
  std::string PickName(const std::vector<std::string>& names, const char* listName) const;

  std::string styleName;
  std::string styleIconSprite;
  std::vector<std::string> straightRoadNameList;
  std::vector<CurveRoadInfo> horizontalCurveRoadInfoList;
  std::vector<CurveRoadInfo> verticalCurveRoadInfoList;
  std::vector<std::string> finishLineRoadNameList;
  // Scratch list refilled at every curve choice, so each choice sees the curves in a new order.
  std::vector<CurveRoadInfo> shuffleCurveRoadInfoList;
};

}  // namespace game

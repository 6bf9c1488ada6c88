#pragma once
// A curve template of a road style and the signed bend it makes (degrees; the sign tells left
// from right and crest from dip, consistently with the templates).
#include <string>

#include "framework/serialization/json_reader.h"

namespace game {

struct CurveRoadInfo {
  std::string roadEntityName;
  float roadCurveAngle = 0;

  void Read(framework::JsonFieldReader& reader) {
    reader.Field("roadEntityName", roadEntityName);
    reader.Field("roadCurveAngle", roadCurveAngle);
  }
};

}  // namespace game

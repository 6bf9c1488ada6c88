#pragma once
// How the pieces of one road style look: the colours of asphalt, lane marks, kerbs, verges and
// the land beside the road, their widths, and what grows or stands on that land. Every piece of a
// style carries the same look in its template, so a new style is new data, not new code.
#include <array>
#include <span>

#include "engine/math/types.h"
#include "framework/serialization/json_reader.h"

namespace game {

enum class RoadSceneryKind { None, Trees, Pines, Cacti, Buildings };

inline std::span<const framework::EnumName<RoadSceneryKind>> EnumNames(RoadSceneryKind) {
  static constexpr std::array<framework::EnumName<RoadSceneryKind>, 5> names{{
      {RoadSceneryKind::None, "None"},
      {RoadSceneryKind::Trees, "Trees"},
      {RoadSceneryKind::Pines, "Pines"},
      {RoadSceneryKind::Cacti, "Cacti"},
      {RoadSceneryKind::Buildings, "Buildings"},
  }};
  return names;
}

struct RoadLook {
  engine::Color asphaltColor{0.22f, 0.23f, 0.26f, 1};
  engine::Color laneMarkColor{0.95f, 0.95f, 0.9f, 1};
  engine::Color kerbColor{0.85f, 0.12f, 0.1f, 1};
  engine::Color kerbAltColor{0.95f, 0.95f, 0.95f, 1};
  engine::Color vergeColor{0.5f, 0.47f, 0.42f, 1};
  engine::Color landColor{0.33f, 0.56f, 0.27f, 1};
  engine::Color skirtColor{0.25f, 0.2f, 0.16f, 1};
  float laneMarkWidth = 0.25f;
  /** Length of one lane dash and of the gap after it. */
  float laneDashLength = 3.0f;
  float kerbWidth = 0.6f;
  /** Length of one kerb block; blocks alternate between the two kerb colours. */
  float kerbBlockLength = 2.0f;
  float vergeWidth = 1.5f;
  float landWidth = 22.0f;
  RoadSceneryKind sceneryKind = RoadSceneryKind::None;
  engine::Color sceneryColor{0.2f, 0.5f, 0.2f, 1};
  engine::Color sceneryTrunkColor{0.4f, 0.27f, 0.15f, 1};
  /** Scenery objects per 100 units of road, both sides together. */
  float sceneryPer100 = 6.0f;
  /** The style's sky, from the top of the view to the horizon, and its distance fog (in units in
   *  front of the camera), which fades far things into the horizon's colour. */
  engine::Color skyZenithColor{0.33f, 0.55f, 0.85f, 1};
  engine::Color skyHorizonColor{0.8f, 0.86f, 0.92f, 1};
  float fogStart = 60.0f;
  float fogEnd = 240.0f;

  void Read(framework::JsonFieldReader& reader) {
    reader.Field("asphaltColor", asphaltColor);
    reader.Field("laneMarkColor", laneMarkColor);
    reader.Field("kerbColor", kerbColor);
    reader.Field("kerbAltColor", kerbAltColor);
    reader.Field("vergeColor", vergeColor);
    reader.Field("landColor", landColor);
    reader.Field("skirtColor", skirtColor);
    reader.Field("laneMarkWidth", laneMarkWidth);
    reader.Field("laneDashLength", laneDashLength);
    reader.Field("kerbWidth", kerbWidth);
    reader.Field("kerbBlockLength", kerbBlockLength);
    reader.Field("vergeWidth", vergeWidth);
    reader.Field("landWidth", landWidth);
    reader.Field("sceneryKind", sceneryKind);
    reader.Field("sceneryColor", sceneryColor);
    reader.Field("sceneryTrunkColor", sceneryTrunkColor);
    reader.Field("sceneryPer100", sceneryPer100);
    reader.Field("skyZenithColor", skyZenithColor);
    reader.Field("skyHorizonColor", skyHorizonColor);
    reader.Field("fogStart", fogStart);
    reader.Field("fogEnd", fogEnd);
  }
};

}  // namespace game

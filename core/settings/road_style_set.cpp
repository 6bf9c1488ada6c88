/*
 * Holds the templates of one road style and picks among them at random, returning paths that start
 * with the style's name. Straight and finish-line pieces are a single draw from a name list.
 * Curves are shuffled first and then searched for an angle in the requested range. Both ways draw
 * from the global random source, so the number and order of calls affect later draws.
 */
#include "core/settings/road_style_set.h"

#include <fmt/format.h>
#include <utility>

#include "core/game_exception.h"
#include "engine/core/random.h"

namespace game {

namespace {

// Fisher-Yates from the first index on, drawing from the game's seedable random source.
template <typename T>
void ShuffleFromStart(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  // The last position needs no draw, as only one element is left for it. Writing i + 1 < count
  // also makes an empty list skip the loop.
  for (int i = 0; i + 1 < count; ++i) {
    // The draw starts at i, so an element may stay in place and positions already filled are not
    // touched again. Range must leave out its upper end, or j could equal count.
    const int j = engine::Random::Global().Range(i, count);
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
  }
}

}  // namespace

std::string RoadStyleSet::PickName(const std::vector<std::string>& names, const char* listName) const {
  // listName is only used here, to tell which list of the style needs filling.
  if (names.empty()) throw GameException(fmt::format("road style '{0}' has an empty {1}", styleName, listName));
  const int index = engine::Random::Global().Range(0, static_cast<int>(names.size()));
  return styleName + "/" + names[static_cast<std::size_t>(index)];
}

std::string RoadStyleSet::GetRandomStraightRoadName() const {
  return PickName(straightRoadNameList, "straightRoadNameList");
}

std::string RoadStyleSet::GetRandomFinishLineRoadName() const {
  return PickName(finishLineRoadNameList, "finishLineRoadNameList");
}

std::string RoadStyleSet::PickCurve(const std::vector<CurveRoadInfo>& curves, float minAngle, float maxAngle,
                                    float& curveAngle, const char* notFoundMessage) {
  // Shuffling a copy leaves the configured list in its own order.
  shuffleCurveRoadInfoList = curves;
  ShuffleFromStart(shuffleCurveRoadInfoList);
  for (const auto& info : shuffleCurveRoadInfoList) {
    // The output is written for every candidate tried, so after an exception it may hold the angle
    // of a rejected curve. Use it only when a name is returned.
    curveAngle = info.roadCurveAngle;
    // Taking the first match of a shuffled list makes each matching curve equally likely. With
    // angles 10, 30 and 45 and a range of 20 to 45, the curves of 30 and 45 each win half the
    // time.
    if (minAngle <= curveAngle && curveAngle <= maxAngle) return styleName + "/" + info.roadEntityName;
  }
  // The format string is a parameter, so fmt cannot check it at compile time; each message must
  // use only {0} and {1}.
  throw GameException(fmt::format(fmt::runtime(notFoundMessage), minAngle, maxAngle));
}

std::string RoadStyleSet::GetHorizontalCurveRoadName(float minAngle, float maxAngle, float& curveAngle) {
  return PickCurve(horizontalCurveRoadInfoList, minAngle, maxAngle, curveAngle,
                   "找不到符合条件的水平弯道： min angle: {0}, max angle: {1}");
}

std::string RoadStyleSet::GetVerticalCurveRoadName(float minAngle, float maxAngle, float& curveAngle) {
  return PickCurve(verticalCurveRoadInfoList, minAngle, maxAngle, curveAngle,
                   "找不到符合条件的竖直弯道： min angle: {0}, max angle: {1}");
}

void RoadStyleSet::Read(framework::JsonFieldReader& reader) {
  reader.Field("styleName", styleName);
  reader.Field("styleIconSprite", styleIconSprite);
  reader.Field("straightRoadNameList", straightRoadNameList);
  reader.Field("horizontalCurveRoadInfoList", horizontalCurveRoadInfoList);
  reader.Field("verticalCurveRoadInfoList", verticalCurveRoadInfoList);
  reader.Field("finishLineRoadNameList", finishLineRoadNameList);
  // Values read here last only until the next curve pick, which overwrites the list.
  reader.Field("shuffleCurveRoadInfoList", shuffleCurveRoadInfoList);
}

}  // namespace game

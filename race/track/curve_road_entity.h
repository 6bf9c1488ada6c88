#pragma once
// An arc: the centre line is a circle of curveRadius about curveCenter, whose forward axis is the
// normal of the circle's plane. A vertical normal bends the road left or right; a horizontal one
// takes it over a crest or through a dip. The piece tells which from its own transforms.
#include "race/track/road_curve_type.h"
#include "race/track/road_entity.h"

namespace game {

class CurveRoadEntity : public RoadEntity {
 public:
  engine::Transform* CurveCenter() const { return curveCenter; }
  RoadCurveType CurveType() const { return curveType; }
  float CurveAngle() const { return curveAngle; }
  float CurveRadius() const { return curveRadius; }
  engine::Vector3 CurveCircleNormal() const { return curveCenter->Forward(); }
  /** True when the arc goes over a crest or through a dip rather than round a bend. */
  bool IsVerticalArc() const;

  void CalculateRoadInfosAtPoint(engine::Vector3 point, engine::Vector3& centerPoint, engine::Vector3& forward,
                                 engine::Vector3& up, engine::Vector3& right) const override;
  void GetRandomPositionInRoad(engine::Vector3& position, engine::Quaternion& rotation, float margin) const override;
  float CalculatePercentAlongRoad(engine::Vector3 point) const override;
  engine::Vector3 GetRoadCenterPositionAlongRoadPercent(float percent) const override;
  engine::Vector3 GetRoadRandomPositionAlongRoadPercent(float percent, float margin) const override;
  void SampleCentreLine(std::vector<RoadSample>& out, float maxStep) const override;
  /** On the inside of a bend the land may reach no further than the circle's centre. */
  float MaxSideReach(float side) const override;

  void Bind(framework::TemplateBinder& b) override;

 private:
  engine::Transform* curveCenter = nullptr;
  float curveRadius = 0;
  RoadCurveType curveType = RoadCurveType::Horizontal;
  float curveAngle = 0;
};

}  // namespace game

#pragma once
// A straight piece: the centre line runs from the entrance to the exit, and the road frame is the
// entrance's everywhere on it. Finish-line pieces are straights with the flag set; the finish
// itself is a trigger on the finish-line layer, which the builder marks with a chequered band and
// an arch.
#include "race/track/road_entity.h"

namespace game {

class StraightRoadEntity : public RoadEntity {
 public:
  bool IsFinishLine() const { return isFinishLine; }

  void CalculateRoadInfosAtPoint(engine::Vector3 point, engine::Vector3& centerPoint, engine::Vector3& forward,
                                 engine::Vector3& up, engine::Vector3& right) const override;
  void GetRandomPositionInRoad(engine::Vector3& position, engine::Quaternion& rotation, float margin) const override;
  float CalculatePercentAlongRoad(engine::Vector3 point) const override;
  engine::Vector3 GetRoadCenterPositionAlongRoadPercent(float percent) const override;
  engine::Vector3 GetRoadRandomPositionAlongRoadPercent(float percent, float margin) const override;
  void SampleCentreLine(std::vector<RoadSample>& out, float maxStep) const override;

  void Bind(framework::TemplateBinder& b) override;

 protected:
  void BuildExtras() override;

 private:
  bool isFinishLine = false;
  // Where the finish band and arch stand; the piece's middle when the template names none.
  engine::Transform* finishLineTransform = nullptr;
};

}  // namespace game

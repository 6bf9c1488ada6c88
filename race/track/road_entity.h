#pragma once
// A piece of race track: an entity shown from a template in the entity group "Road". A piece
// knows where a car enters and leaves it and answers where a point lies on it; everything the
// race measures along the road goes through these five queries. When the piece is first made it
// builds its own surface, collider and scenery from the same geometry, so what is drawn, what the
// road probes hit and what the distances add up to agree.
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/transform.h"
#include "framework/entity/entity_logic.h"
#include "race/track/road_look.h"

namespace game {

/** One point of a piece's centre line with the road frame there, for the mesh builder. */
struct RoadSample {
  float percent = 0;
  engine::Vector3 center{0, 0, 0};
  engine::Vector3 right{1, 0, 0};
  engine::Vector3 up{0, 1, 0};
};

class RoadEntity : public framework::EntityLogic {
 public:
  /** The collision layer of every road surface collider. */
  static constexpr int RoadLayer = 9;
  static constexpr int RoadLayerMask = 1 << RoadLayer;
  /** The collision layer of finish-line triggers. */
  static constexpr int FinishLineLayer = 8;

  engine::Transform* EntranceTransform() const { return entranceTransform; }
  engine::Transform* ExitTransform() const { return exitTransform; }
  /** Authored length along the centre line; every distance uses it. */
  float RoadLength() const { return roadLength; }
  const RoadLook& Look() const { return look; }

  /** Projects point onto the centre line: the centre point there (at surface level) and the
   *  road's unit forward, up and right axes. */
  virtual void CalculateRoadInfosAtPoint(engine::Vector3 point, engine::Vector3& centerPoint, engine::Vector3& forward,
                                         engine::Vector3& up, engine::Vector3& right) const = 0;
  /** A uniformly random spot on the piece, with a rotation along the road there. */
  virtual void GetRandomPositionInRoad(engine::Vector3& position, engine::Quaternion& rotation, float margin) const = 0;
  /** 0 at the entrance, 1 at the exit; outside [0, 1] before or beyond the piece. */
  virtual float CalculatePercentAlongRoad(engine::Vector3 point) const = 0;
  /** The centre-line point at a fraction; fractions outside [0, 1] extrapolate. */
  virtual engine::Vector3 GetRoadCenterPositionAlongRoadPercent(float percent) const = 0;
  /** The centre-line point at a fraction moved sideways by a random amount in
   *  [0, half road width - margin] to a random side. */
  virtual engine::Vector3 GetRoadRandomPositionAlongRoadPercent(float percent, float margin) const = 0;

  /** Centre-line samples from entrance to exit, at most maxStep apart along the road. */
  virtual void SampleCentreLine(std::vector<RoadSample>& out, float maxStep) const = 0;
  /** How far from the centre line the land beside the road may reach on a side (-1 left, +1 right). */
  virtual float MaxSideReach(float /*side*/) const { return 1e6f; }

  /** The driveable width of every piece (the game setting's road width). */
  static float RoadWidth();
  static float RoadHalfWidth() { return RoadWidth() * 0.5f; }

  void Bind(framework::TemplateBinder& b) override;

 protected:
  void OnInit(const framework::UserData& userData) override;
  /** Adds what only this kind of piece shows (the finish line's banner). */
  virtual void BuildExtras() {}

  /** side +1 or -1 with equal chance, and an offset in [0, half width - margin]. */
  static engine::Vector3 RandomSideOffset(engine::Vector3 right, float margin);

  engine::Transform* entranceTransform = nullptr;
  engine::Transform* exitTransform = nullptr;
  float roadLength = 0;
  RoadLook look;
};

}  // namespace game

#pragma once
// The generated things that stand beside a road, each style its own: city blocks with windows and
// roofs in many colours, adobe houses and rocks in the desert, snow-capped pines and snowbanks;
// lamp posts, fences and billboards along the verges. Everything is built from flat-shaded
// vertex-coloured faces from the piece's own random stream, so a piece dresses the same way on
// every platform and the race's random choices stay untouched.
#include "engine/core/random.h"
#include "engine/math/types.h"
#include "race/track/road_look.h"

namespace game {

class MeshBuilder;

class RoadsideDressing {
 public:
  /** One object of the style's land (a building, a tree, a cactus) standing at this point; road
   *  is the direction along the road there, so fronts and windows face it. */
  static void AddLandObject(MeshBuilder& mesh, const RoadLook& look, engine::Vector3 at, engine::Vector3 toRoad,
                            engine::Random& random);
  /** A lamp post at the verge, its arm reaching over the road. */
  static void AddLampPost(MeshBuilder& mesh, engine::Vector3 foot, engine::Vector3 toRoad, engine::Vector3 up);
  /** A billboard on two legs, its face towards the road, in one of a few bright colourings. */
  static void AddBillboard(MeshBuilder& mesh, engine::Vector3 foot, engine::Vector3 along, engine::Vector3 toRoad,
                           engine::Vector3 up, engine::Random& random);
  /** One span of fence: a post at the first point and two rails to the other, seen from the road. */
  static void AddFenceSpan(MeshBuilder& mesh, engine::Vector3 from, engine::Vector3 to, engine::Vector3 up,
                           engine::Vector3 toRoad, engine::Color color);
  /** A long low heap of snow from one point to another. */
  static void AddSnowbank(MeshBuilder& mesh, engine::Vector3 from, engine::Vector3 to, engine::Vector3 outward,
                          engine::Vector3 up, float height);
};

}  // namespace game

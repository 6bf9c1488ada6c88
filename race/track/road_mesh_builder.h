#pragma once
// Builds what a road piece shows and what the road probes hit from the piece's own centre line:
// one surface mesh (asphalt, lane dashes, kerbs, verges and the land beside the road, with an
// embankment skirt), one collider on the road layer carrying the piece's RoadPart, and the
// scenery of the piece's look. Pieces made from the same template share their meshes.
#include <memory>

#include "engine/render/mesh.h"

namespace game {

class RoadEntity;
class StraightRoadEntity;

class RoadMeshBuilder {
 public:
  /** Adds the surface, collider and scenery objects under the piece's root. */
  static void Build(RoadEntity& piece);
  /** Adds the chequered band across the road and the arch over it at a fraction of the piece. */
  static void BuildFinishLine(StraightRoadEntity& piece, float percent);

  /** Samples are at most this far apart along the road. */
  static constexpr float SampleStep = 1.5f;
};

}  // namespace game

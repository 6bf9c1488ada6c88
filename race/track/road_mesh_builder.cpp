/*
 * Turns the centre line of a road piece into child objects that can be drawn and hit. Build
 * samples the line in the piece's own space, works out the width of the bands on both sides, and
 * feeds the same samples and widths to the surface, the collider and the scenery. Surface and
 * collider are shared through a process-wide cache keyed by template and road width, while scenery
 * is planted afresh on each call from a running seed. The cache and the seed counter are plain
 * statics without a lock, so pieces have to be built on one thread.
 */
#include "race/track/road_mesh_builder.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/vector_math.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/game_object.h"
#include "framework/entity/entity.h"
#include "race/track/road_entity.h"
#include "race/track/road_part.h"
#include "race/track/roadside_dressing.h"
#include "race/track/straight_road_entity.h"
#include "art/car_model_builder.h"
#include "art/mesh_builder.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector3;

// Shared pointers, so that pieces with the same key and the cache itself can hold the same two
// meshes.
struct RoadMeshes {
  std::shared_ptr<engine::Mesh> surface;
  std::shared_ptr<engine::Mesh> collider;
};

// The map is created on first use and lives until the program ends; nothing here removes an entry.
std::map<std::string, RoadMeshes>& Cache() {
  static std::map<std::string, RoadMeshes> cache;
  return cache;
}

// The land slopes gently away from the verge, down to this depth at its outer edge.
constexpr float LandDropDepth = 0.6f;
// The embankment under the land's outer edge.
constexpr float SkirtDepth = 4.0f;

// The unsigned char matters: a signed one would turn bytes above 127 into negative values and
// change the hash between platforms. The product wraps modulo 2^32 by design.
std::uint32_t NameSeed(const std::string& text) {
  std::uint32_t hash = 2166136261u;  // FNV-1a: the same scenery for a template on every platform
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

// The piece's samples in the root's local space.
std::vector<RoadSample> LocalSamples(const RoadEntity& piece) {
  std::vector<RoadSample> samples;
  piece.SampleCentreLine(samples, RoadMeshBuilder::SampleStep);
  const engine::Transform& root = piece.CachedTransform();
  for (RoadSample& s : samples) {
    // The meshes hang under the piece's root, so they must not contain its placement. This is also
    // what lets a second copy of a template, standing elsewhere, reuse them.
    s.center = root.InverseTransformPoint(s.center);
    s.right = engine::Normalized(root.InverseTransformDirection(s.right));
    s.up = engine::Normalized(root.InverseTransformDirection(s.up));
  }
  return samples;
}

// Offsets are positive distances that grow outwards; callers multiply by -1 for side 0 (left) and
// by +1 for side 1 (right).
struct CrossSection {
  float lane, asphalt, kerb, verge;  // outer offsets of each band from the centre line
  float land[2];                     // outer offset of the land, left and right
};

// Adds the look's widths outwards from the asphalt. With a half width of 6, a kerb of 0.6 and a
// verge of 1.5, the kerb ends at 6.6 and the verge at 8.1.
CrossSection SectionOf(const RoadEntity& piece) {
  const RoadLook& look = piece.Look();
  CrossSection c{};
  c.lane = look.laneMarkWidth * 0.5f;
  c.asphalt = RoadEntity::RoadHalfWidth();
  c.kerb = c.asphalt + look.kerbWidth;
  c.verge = c.kerb + look.vergeWidth;
  for (int side = 0; side < 2; ++side) {
    const float reach = piece.MaxSideReach(side == 0 ? -1.0f : 1.0f);
    // Land ends where the piece's reach does, but no nearer than the verge. With the verge at 8.1
    // and 22 units of land wanted, a reach of 20 gives 20 and a reach of 5 gives 8.1. Land equal
    // to verge is the sign for "no land here" that the builders below test.
    c.land[side] = std::max(c.verge, std::min(c.verge + look.landWidth, reach));
  }
  return c;
}

// Positive lateral is to the right. The drop is added along up, so depths are passed as negative
// numbers.
Vector3 At(const RoadSample& s, float lateral, float drop = 0) { return s.center + s.right * lateral + s.up * drop; }

// Height of the sloping land relative to the road, for a lateral of either sign at or beyond the
// verge. With the verge at 8 and the land's edge at 28, a lateral of 18 is halfway and gives -0.3.
// Zero width returns early to avoid dividing by it.
float LandDrop(const CrossSection& c, int side, float lateral) {
  const float width = c.land[side] - c.verge;
  return width <= 0 ? 0 : -LandDropDepth * (std::abs(lateral) - c.verge) / width;
}

// One flat strip between two samples, its corners taken in order round the quad. The mean of both
// up vectors serves as its facing, so strips on a slope or crest tilt with the road.
void AddBand(MeshBuilder& mesh, const RoadSample& a, const RoadSample& b, float from, float to, float dropFrom,
             float dropTo, Color color) {
  const std::array<Vector3, 4> quad{At(a, from, dropFrom), At(a, to, dropTo), At(b, to, dropTo), At(b, from, dropFrom)};
  mesh.AddFace(quad, color, engine::Normalized(a.up + b.up));
}

// Lays one set of strips per pair of neighbouring samples, so fewer than two samples add no faces.
// Colours are chosen per strip, which means dashes and kerb blocks can change only at a sample.
std::shared_ptr<engine::Mesh> BuildSurface(const RoadEntity& piece, const std::vector<RoadSample>& samples,
                                           const CrossSection& c) {
  const RoadLook& look = piece.Look();
  MeshBuilder mesh;
  for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
    const RoadSample& a = samples[i];
    const RoadSample& b = samples[i + 1];
    // The strip's midpoint decides its colour. Counting restarts at each piece, which keeps the
    // pattern independent of where the piece is placed.
    const float along = (a.percent + b.percent) * 0.5f * piece.RoadLength();
    // With a dash length of 3 the pattern repeats every 6 units: 7 leaves a remainder of 1 and is
    // painted, 11 leaves 5 and is a gap.
    const bool dash = std::fmod(along, look.laneDashLength * 2.0f) < look.laneDashLength;
    // The lower bound keeps a zero block length from dividing by zero. With blocks of 2, a
    // distance of 11 falls in block 5, which is odd and takes the alternate colour.
    const bool kerbAlt = static_cast<int>(along / std::max(0.1f, look.kerbBlockLength)) % 2 == 1;
    // The middle strip is laid in the gaps too, in asphalt colour, because the asphalt bands start
    // only at its edges and would leave a hole.
    AddBand(mesh, a, b, -c.lane, c.lane, 0, 0, dash ? look.laneMarkColor : look.asphaltColor);
    for (int side = 0; side < 2; ++side) {
      const float s = side == 0 ? -1.0f : 1.0f;
      AddBand(mesh, a, b, s * c.lane, s * c.asphalt, 0, 0, look.asphaltColor);
      AddBand(mesh, a, b, s * c.asphalt, s * c.kerb, 0, 0, kerbAlt ? look.kerbAltColor : look.kerbColor);
      AddBand(mesh, a, b, s * c.kerb, s * c.verge, 0, 0, look.vergeColor);
      if (c.land[side] > c.verge) AddBand(mesh, a, b, s * c.verge, s * c.land[side], 0, -LandDropDepth, look.landColor);
      // The embankment below the land's outer edge, facing outward.
      const float edge = s * c.land[side];
      // The skirt has to start at the height where the band above it ends: the land's lowered
      // edge, or the level verge when there is no land.
      const float top = c.land[side] > c.verge ? -LandDropDepth : 0.0f;
      const std::array<Vector3, 4> skirt{At(a, edge, top), At(b, edge, top), At(b, edge, top - SkirtDepth),
                                         At(a, edge, top - SkirtDepth)};
      mesh.AddFace(skirt, look.skirtColor, a.right * s);
    }
  }
  return mesh.Build("RoadSurface");
}

// The collider's top: flat across asphalt, kerbs and verges, following the land's slope beyond.
std::shared_ptr<engine::Mesh> BuildCollider(const std::vector<RoadSample>& samples, const CrossSection& c) {
  // Four vertices per sample, from left to right: land edge, verge, verge, land edge. Colour bands
  // need no vertices of their own here, and the skirt is left out.
  std::vector<Vector3> positions;
  std::vector<std::uint32_t> indices;
  positions.reserve(samples.size() * 4);
  for (const RoadSample& s : samples) {
    positions.push_back(At(s, -c.land[0], c.land[0] > c.verge ? -LandDropDepth : 0.0f));
    positions.push_back(At(s, -c.verge));
    positions.push_back(At(s, c.verge));
    positions.push_back(At(s, c.land[1], c.land[1] > c.verge ? -LandDropDepth : 0.0f));
  }
  // Comparing i + 1 with the size, rather than i with size - 1, keeps an empty list from wrapping
  // round to a huge unsigned count.
  for (std::uint32_t i = 0; i + 1 < samples.size(); ++i) {
    for (std::uint32_t k = 0; k < 3; ++k) {
      // a and b are neighbours in one row, d and e the same two columns in the next row. For i = 2
      // and k = 1 they are 9, 10, 13 and 14. Both triangles wind the same way round.
      const std::uint32_t a = i * 4 + k, b = a + 1, d = a + 4, e = a + 5;
      indices.insert(indices.end(), {a, d, b, b, d, e});
    }
  }
  auto mesh = std::make_shared<engine::Mesh>("RoadCollider");
  mesh->SetPositions(std::move(positions));
  mesh->SetIndices(std::move(indices));
  mesh->RecalculateBounds();
  return mesh;
}

// Along the verges: lamp posts in the city and the snow, a wooden fence in the desert, banks of
// ploughed snow, and now and then a billboard facing the traffic.
void AddVergeDressing(MeshBuilder& mesh, const RoadEntity& piece, const std::vector<RoadSample>& samples,
                      const CrossSection& c, engine::Random& random) {
  // The scenery kind stands for the style here. Trees match none of the three flags, so such a
  // piece can get only the billboard.
  const RoadLook& look = piece.Look();
  const bool city = look.sceneryKind == RoadSceneryKind::Buildings;
  const bool desert = look.sceneryKind == RoadSceneryKind::Cacti;
  const bool snow = look.sceneryKind == RoadSceneryKind::Pines;
  const float length = piece.RoadLength();
  constexpr float kLampSpacing = 32.0f;
  // Fences and banks go in spans of two samples (three metres), the lamp posts at their spacing.
  for (std::size_t i = 0; i + 2 < samples.size() + 1 && i + 1 < samples.size(); i += 2) {
    const RoadSample& a = samples[i];
    // The last span may be a single step: with 4 samples, i = 2 would ask for sample 4 and is held
    // at 3.
    const RoadSample& b = samples[std::min(i + 2, samples.size() - 1)];
    const float d0 = a.percent * length, d1 = b.percent * length;
    for (int side = 0; side < 2; ++side) {
      const float s = side == 0 ? -1.0f : 1.0f;
      if (c.land[side] <= c.verge + 1.0f) continue;  // no land on this side to stand on
      // Half a spacing of shift staggers the two rows: lamps fall near 32, 64 and so on at the
      // left, and near 16, 48 and so on at the right.
      const float offset = side == 0 ? 0.0f : kLampSpacing * 0.5f;
      // A lamp is due when the span crosses a multiple of the spacing. On the left, a span from 30
      // to 33 goes from 0 to 1 and gets one, placed at the span's start.
      const bool lampHere = std::floor((d1 + offset) / kLampSpacing) > std::floor((d0 + offset) / kLampSpacing);
      if ((city || snow) && lampHere) RoadsideDressing::AddLampPost(mesh, At(a, s * (c.verge + 0.4f)), a.right * -s, a.up);
      if (desert) {
        const float lateral = c.verge + 1.4f;
        RoadsideDressing::AddFenceSpan(mesh, At(a, s * lateral, LandDrop(c, side, lateral)),
                                       At(b, s * lateral, LandDrop(c, side, lateral)), a.up, a.right * -s,
                                       {0.5f, 0.35f, 0.22f, 1});
      }
      if (snow) {
        const float lateral = c.verge + 1.0f;
        RoadsideDressing::AddSnowbank(mesh, At(a, s * lateral, LandDrop(c, side, lateral)),
                                      At(b, s * lateral, LandDrop(c, side, lateral)), a.right * s, a.up, 0.8f);
      }
    }
  }
  // A billboard on some pieces, set back from the verge on a side with room for it.
  if (samples.size() >= 4 && random.Value() < 0.35f) {
    const int side = random.Value() < 0.5f ? 0 : 1;
    const float lateral = c.verge + 4.5f;
    // If the chosen side lacks room the billboard is dropped; the other side is not tried.
    if (c.land[side] > lateral + 2.0f) {
      const float s = side == 0 ? -1.0f : 1.0f;
      const RoadSample& at = samples[samples.size() / 2];
      // Up crossed with right lies along the road, so the board stands parallel to it with its
      // face towards the centre line.
      const engine::Vector3 along = engine::Normalized(glm::cross(at.up, at.right));
      RoadsideDressing::AddBillboard(mesh, At(at, s * lateral, LandDrop(c, side, lateral) - 0.2f), along, at.right * -s,
                                     at.up, random);
    }
  }
}

std::shared_ptr<engine::Mesh> BuildScenery(const RoadEntity& piece, const std::vector<RoadSample>& samples,
                                           const CrossSection& c, std::uint32_t seed) {
  const RoadLook& look = piece.Look();
  if (look.sceneryKind == RoadSceneryKind::None || samples.size() < 2) return nullptr;
  engine::Random random(seed);  // its own stream: the race's random choices stay untouched
  // Rounded to the nearest whole object: 6 per 100 units on a piece of 80 units is 4.8, so 5 are
  // tried.
  const int count = static_cast<int>(std::lround(look.sceneryPer100 * piece.RoadLength() / 100.0f));
  MeshBuilder mesh;
  for (int i = 0; i < count; ++i) {
    const int side = i % 2;
    // Blocks stand back from the verge, clear of the lamp posts, fences and banks.
    const float inner = c.verge + (look.sceneryKind == RoadSceneryKind::Buildings ? 7.5f : 4.0f);
    const float outer = c.land[side] - 3.0f;
    // An object without room is skipped, not moved across, so a piece with little land on one side
    // ends up with fewer. The skip happens before any random draw.
    if (outer <= inner) continue;
    const float lateral = random.Range(inner, outer);
    // A position in sample steps: with 11 samples, 7.4 means 0.4 of the way from sample 7 to
    // sample 8.
    const float t = random.Value() * static_cast<float>(samples.size() - 1);
    // Held at the last but one sample, so that k + 1 stays valid even if t reaches the final
    // index.
    const std::size_t k = std::min(samples.size() - 2, static_cast<std::size_t>(t));
    const RoadSample& a = samples[k];
    const RoadSample& b = samples[k + 1];
    const float f = t - static_cast<float>(k);
    RoadSample s;
    s.center = engine::LerpUnclamped(a.center, b.center, f);
    s.right = engine::Normalized(engine::LerpUnclamped(a.right, b.right, f));
    s.up = engine::Normalized(engine::LerpUnclamped(a.up, b.up, f));
    const float signedLateral = side == 0 ? -lateral : lateral;
    // Sunk a little into the slope so no gap shows under the downhill side.
    RoadsideDressing::AddLandObject(mesh, look, At(s, signedLateral, LandDrop(c, side, lateral) - 0.3f),
                                    s.right * (side == 0 ? 1.0f : -1.0f), random);
  }
  // Continues the same random stream, so a change in the number of draws above also changes which
  // pieces get a billboard.
  AddVergeDressing(mesh, piece, samples, c, random);
  if (mesh.Empty()) return nullptr;
  return mesh.Build("RoadScenery");
}

engine::GameObject* AddChild(RoadEntity& piece, const std::string& name, int layer) {
  engine::GameObject* child = engine::GameObject::Create(name, &piece.CachedTransform());
  child->SetLayer(layer);
  return child;
}

}  // namespace

void RoadMeshBuilder::Build(RoadEntity& piece) {
  // The width belongs in the key because it moves every band. Whatever else shapes the surface or
  // collider must be equal for pieces sharing a key, since only the first one builds them. A piece
  // without an entity has an empty key and keeps its meshes out of the cache.
  const std::string key = piece.Entity() ? fmt::format("{0}@{1}", piece.Entity()->EntityAssetName(), RoadEntity::RoadWidth())
                                         : std::string();
  // Needed on a cache hit as well, because the scenery below is built from them.
  const std::vector<RoadSample> samples = LocalSamples(piece);
  const CrossSection section = SectionOf(piece);
  RoadMeshes meshes;
  if (auto found = Cache().find(key); !key.empty() && found != Cache().end()) {
    meshes = found->second;
  } else {
    meshes.surface = BuildSurface(piece, samples, section);
    meshes.collider = BuildCollider(samples, section);
    if (!key.empty()) Cache()[key] = meshes;
  }
  // Each piece plants its own scenery, so neighbouring copies of a template do not look alike.
  static std::uint32_t piecesBuilt = 0;
  // Multiplying the counter by an odd number gives a different value for each count until it
  // wraps, so copies of one template get different seeds. The layout therefore depends on how many
  // pieces were built before.
  const auto scenery = BuildScenery(piece, samples, section, NameSeed(key) ^ (++piecesBuilt * 2654435761u));

  // The road's style colours the sky and the fog the race is seen through.
  const RoadLook& look = piece.Look();
  // These settings are global: the piece built last decides them. Fog takes the horizon's colour
  // so that distant road melts into the sky.
  engine::RenderSettings::SetSky(look.skyZenithColor, look.skyHorizonColor);
  engine::RenderSettings::SetFog(look.skyHorizonColor, look.fogStart, look.fogEnd);

  engine::GameObject* surface = AddChild(piece, "Surface", RoadEntity::RoadLayer);
  surface->AddComponent<engine::MeshRenderer>(meshes.surface, CarModelBuilder::PaintMaterial());
  surface->AddComponent<engine::MeshCollider>(meshes.collider);
  // Must sit on the object that carries the collider, since a probe starts from the collider it
  // hit to find the piece.
  surface->AddComponent<RoadPart>(&piece);
  if (scenery) {
    // Layer 0 and no collider: scenery is only for the eye and cannot be hit by a road probe.
    engine::GameObject* object = AddChild(piece, "Scenery", 0);
    object->AddComponent<engine::MeshRenderer>(scenery, CarModelBuilder::PaintMaterial());
  }
}

// Boxes are laid along the local axes, so this relies on the road running along the piece's local
// z, which is why it takes a straight piece.
void RoadMeshBuilder::BuildFinishLine(StraightRoadEntity& piece, float percent) {
  const engine::Transform& root = piece.CachedTransform();
  const Vector3 at = root.InverseTransformPoint(piece.GetRoadCenterPositionAlongRoadPercent(percent));
  const RoadLook& look = piece.Look();
  const float half = RoadEntity::RoadHalfWidth();
  MeshBuilder mesh;
  // Two rows of chequers across the asphalt, just above it.
  constexpr int Columns = 10;
  const float cell = half * 2.0f / Columns;
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < Columns; ++column) {
      const bool dark = (row + column) % 2 == 0;
      // With a half width of 6 a cell is 1.2, column 0 is centred at -5.4 and column 9 at 5.4. The
      // rows lie 0.6 before and behind the line, and the tiles float from 0.01 to 0.03 above the
      // road to avoid flicker.
      const Vector3 centre = at + Vector3(-half + cell * (static_cast<float>(column) + 0.5f), 0.02f,
                                          cell * (static_cast<float>(row) - 0.5f));
      mesh.AddBox(centre, Vector3(cell, 0.02f, cell), dark ? engine::Colors::Black : engine::Colors::White);
    }
  // The arch: two posts beside the kerbs and a banner over the road.
  const float postX = half + look.kerbWidth + 0.5f;
  const Color post = look.kerbColor;
  for (float side : {-1.0f, 1.0f}) mesh.AddBox(at + Vector3(side * postX, 3.0f, 0), Vector3(0.6f, 6.0f, 0.6f), post);
  // The banner spans 5.8 to 7.0 in height, overlapping the 6-unit posts by 0.2, and its width ends
  // flush with their outer faces.
  mesh.AddBox(at + Vector3(0, 6.4f, 0), Vector3(postX * 2.0f + 0.6f, 1.2f, 0.5f), look.kerbAltColor, post);
  engine::GameObject* arch = AddChild(piece, "FinishArch", 0);
  arch->AddComponent<engine::MeshRenderer>(mesh.Build("FinishArch"), CarModelBuilder::PaintMaterial());
}

}  // namespace game

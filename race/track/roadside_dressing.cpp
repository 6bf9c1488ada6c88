/*
 * Appends roadside objects, made of a few boxes, cylinders and quads, to a mesh that the caller
 * owns and finishes. AddLandObject picks an object by the look's scenery kind and hands larger
 * ones to the helpers above it; the other entry points add a single lamp post, billboard, fence
 * span or stretch of snowbank. Nothing is kept between calls except the state of the caller's
 * random stream. The number and order of draws therefore decide the look of everything placed
 * later from the same stream.
 */
#include "race/track/roadside_dressing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/vector_math.h"
#include "art/mesh_builder.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector3;

// Scales the colour but leaves alpha alone. Nothing is clamped, so factors should stay at or below
// 1.
Color Shaded(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Relies on the integer Range leaving out its upper bound, and on a list that is not empty.
Color Pick(std::span<const Color> colors, engine::Random& random) {
  return colors[static_cast<std::size_t>(random.Range(0, static_cast<int>(colors.size())))];
}

/** A quad from four corners in order, facing outward. */
void Quad(MeshBuilder& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color, Vector3 outward) {
  const std::array<Vector3, 4> q{a, b, c, d};
  mesh.AddFace(q, color, outward);
}

/** Rows of windows on the walls of a box standing at its foot that the race sees: the one
 *  facing the road and the one facing the oncoming traffic (the camera looks along +z). */
void AddWindows(MeshBuilder& mesh, Vector3 foot, Vector3 size, float firstFloor, float floorHeight, Color glass,
                Color lit, Vector3 toRoad, engine::Random& random) {
  // Whole floors that fit between the first floor and 0.6 below the top: a height of 18 with 2.8
  // and 2.6 gives 14.6 / 2.6, so 5. Low houses would come out at 0 and are raised to 1.
  const int floors = std::max(1, static_cast<int>((size.y - firstFloor - 0.6f) / floorHeight));
  // Walls 0 and 1 look along +z and -z, walls 2 and 3 along +x and -x.
  for (int wall = 0; wall < 4; ++wall) {
    const bool alongX = wall < 2;
    const float sign = wall % 2 == 0 ? 1.0f : -1.0f;
    const Vector3 normal = alongX ? Vector3(0, 0, sign) : Vector3(sign, 0, 0);
    // For a unit toRoad, above 0.5 means within 60 degrees. On a bend the road may lie diagonally
    // to the box, and then two walls pass this test.
    const bool facesRoad = glm::dot(normal, toRoad) > 0.5f, facesTraffic = normal.z < -0.5f;
    if (!facesRoad && !facesTraffic) continue;
    const Vector3 across = alongX ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
    const float width = alongX ? size.x : size.z;
    // Panes stand 0.03 in front of the wall; at the same depth the two would flicker.
    const float depth = (alongX ? size.z : size.x) * 0.5f + 0.03f;
    // About one column per 1.8 units, from 1 to 4: a wall of 5 gets 2 and a wall of 8 gets 4.
    const int columns = std::clamp(static_cast<int>(width / 1.8f), 1, 4);
    const float pitch = width / static_cast<float>(columns);
    const float w = pitch * 0.5f, h = floorHeight * 0.5f;
    for (int f = 0; f < floors; ++f) {
      const float y = firstFloor + floorHeight * (static_cast<float>(f) + 0.5f);
      for (int k = 0; k < columns; ++k) {
        // Columns are centred on the wall. For a width of 8 with 4 columns they stand at -3, -1, 1
        // and 3, each pane 1 wide.
        const float x = -width * 0.5f + pitch * (static_cast<float>(k) + 0.5f);
        const Vector3 centre = foot + normal * depth + across * x + Vector3(0, y, 0);
        // One draw per pane, so the number of draws changes with the size of the box and the walls
        // that are shown.
        const Color pane = random.Value() < 0.3f ? lit : glass;
        Quad(mesh, centre - across * (w / 2) - Vector3(0, h / 2, 0), centre + across * (w / 2) - Vector3(0, h / 2, 0),
             centre + across * (w / 2) + Vector3(0, h / 2, 0), centre - across * (w / 2) + Vector3(0, h / 2, 0), pane,
             normal);
      }
    }
  }
}

// Here at is the foot of the block. The box stays aligned to the mesh axes whatever the road's
// direction; toRoad only chooses which walls get windows.
void AddCityBlock(MeshBuilder& mesh, Vector3 at, Vector3 toRoad, engine::Random& random) {
  static constexpr std::array<Color, 7> walls{{{0.70f, 0.33f, 0.27f, 1},
                                               {0.86f, 0.78f, 0.62f, 1},
                                               {0.45f, 0.55f, 0.68f, 1},
                                               {0.30f, 0.60f, 0.58f, 1},
                                               {0.93f, 0.90f, 0.82f, 1},
                                               {0.62f, 0.62f, 0.66f, 1},
                                               {0.85f, 0.58f, 0.35f, 1}}};
  const Color wall = Pick(walls, random);
  const float height = random.Range(6.0f, 18.0f);
  const Vector3 size(random.Range(5.0f, 8.0f), height, random.Range(5.0f, 8.0f));
  mesh.AddBox(at + Vector3(0, height * 0.5f, 0), size, wall, Shaded(wall, 0.55f));
  // A shop front's dark band at street level, then windows floor by floor.
  mesh.AddBox(at + Vector3(0, 1.2f, 0), Vector3(size.x + 0.06f, 2.4f, size.z + 0.06f), Shaded(wall, 0.45f));
  // Windows begin at 2.8, clear of the dark band, which ends at 2.4.
  AddWindows(mesh, at, size, 2.8f, 2.6f, {0.16f, 0.22f, 0.32f, 1}, {1.0f, 0.86f, 0.5f, 1}, toRoad, random);
  // Roofs: a parapet rim, and a water tank or a plant room on some.
  mesh.AddBox(at + Vector3(0, height + 0.25f, 0), Vector3(size.x, 0.5f, size.z),
              Shaded(wall, 0.8f), {0.28f, 0.28f, 0.3f, 1});
  // The tank's underside is at height + 0.5, exactly on top of the parapet. The plant room starts
  // at height + 0.25 and so is sunk halfway into it.
  if (random.Value() < 0.5f)
    mesh.AddCylinderY(at + Vector3(size.x * 0.2f, height + 1.5f, -size.z * 0.15f), 0.9f, 2.0f, 8,
                      {0.45f, 0.32f, 0.22f, 1}, {0.35f, 0.25f, 0.18f, 1});
  else
    mesh.AddBox(at + Vector3(-size.x * 0.15f, height + 1.0f, size.z * 0.1f), Vector3(2.2f, 1.5f, 1.8f),
                {0.55f, 0.55f, 0.58f, 1});
}

void AddAdobeHouse(MeshBuilder& mesh, Vector3 at, Vector3 toRoad, engine::Random& random) {
  static constexpr std::array<Color, 4> walls{{{0.86f, 0.66f, 0.45f, 1},
                                               {0.80f, 0.52f, 0.36f, 1},
                                               {0.93f, 0.82f, 0.64f, 1},
                                               {0.72f, 0.45f, 0.32f, 1}}};
  const Color wall = Pick(walls, random);
  const float height = random.Range(3.0f, 4.5f);
  const Vector3 size(random.Range(4.0f, 6.5f), height, random.Range(4.0f, 6.5f));
  mesh.AddBox(at + Vector3(0, height * 0.5f, 0), size, wall, Shaded(wall, 0.85f));
  // Over the whole height range of 3.0 to 4.5 these figures give a single row of windows.
  AddWindows(mesh, at, size, 0.9f, 2.2f, {0.25f, 0.16f, 0.1f, 1}, {0.2f, 0.35f, 0.45f, 1}, toRoad, random);
  // Roof beams sticking out of the wall, the desert's way.
  for (int k = -1; k <= 1; ++k)
    mesh.AddBox(at + Vector3(static_cast<float>(k) * size.x * 0.3f, height - 0.4f, size.z * 0.5f + 0.3f),
                Vector3(0.2f, 0.2f, 0.6f), {0.42f, 0.28f, 0.16f, 1});
}

// Two overlapping boxes scaled by one number. The lower reaches 0.05 s below the foot and up to
// 0.85 s; the upper starts at 0.6 s, off to one side, so the rock looks uneven.
void AddRock(MeshBuilder& mesh, Vector3 at, engine::Random& random) {
  const float s = random.Range(0.8f, 2.2f);
  const Color rock{0.62f, 0.42f, 0.3f, 1};
  mesh.AddBox(at + Vector3(0, s * 0.4f, 0), Vector3(s * 1.6f, s * 0.9f, s * 1.2f), Shaded(rock, 0.8f), rock);
  mesh.AddBox(at + Vector3(s * 0.5f, s * 0.9f, 0.1f), Vector3(s * 0.8f, s * 0.6f, s * 0.7f), Shaded(rock, 0.9f), rock);
}

void AddSnowPine(MeshBuilder& mesh, Vector3 at, float size, Color leaf, Color trunk) {
  const Color shade = Shaded(leaf, 0.8f);
  const Color snow{0.96f, 0.97f, 1.0f, 1};
  mesh.AddCylinderY(at + Vector3(0, 0.6f * size, 0), 0.2f * size, 1.2f * size, 6, trunk, trunk);
  // Three boxes that shrink upwards: at size 1 they are 2.6, 1.85 and 1.1 wide, centred at 1.6,
  // 2.7 and 3.8. The trunk ends at 1.2, just inside the lowest one.
  for (int tier = 0; tier < 3; ++tier) {
    const float width = (2.6f - 0.75f * static_cast<float>(tier)) * size;
    const float y = (1.6f + 1.1f * static_cast<float>(tier)) * size;
    mesh.AddBox(at + Vector3(0, y, 0), Vector3(width, 1.0f * size, width), shade, snow);
  }
  mesh.AddBox(at + Vector3(0, 4.8f * size, 0), Vector3(0.5f, 0.6f, 0.5f) * size, snow);
}

void AddCabin(MeshBuilder& mesh, Vector3 at, Vector3 toRoad, engine::Random& random) {
  static constexpr std::array<Color, 3> walls{{{0.55f, 0.32f, 0.2f, 1}, {0.62f, 0.18f, 0.16f, 1}, {0.3f, 0.38f, 0.5f, 1}}};
  const Color wall = Pick(walls, random);
  const Vector3 size(random.Range(4.0f, 6.0f), 3.0f, random.Range(4.0f, 5.5f));
  mesh.AddBox(at + Vector3(0, size.y * 0.5f, 0), size, wall);
  AddWindows(mesh, at, size, 0.8f, 1.8f, {0.2f, 0.2f, 0.25f, 1}, {1.0f, 0.82f, 0.45f, 1}, toRoad, random);
  // A pitched roof under snow.
  const float half = size.z * 0.5f + 0.4f;
  // The gable as (z, y) points round the origin: eaves 0.4 beyond the walls and a ridge 2 units
  // above them.
  const std::array<engine::Vector2, 3> profile{{{-half, 0}, {half, 0}, {0, 2.0f}}};
  // The roof is made in a builder of its own because its profile is laid out round the origin;
  // Append then lifts it to the top of the walls.
  MeshBuilder roof;
  const std::array<Color, 3> sides{{{0.95f, 0.96f, 1.0f, 1}, {0.95f, 0.96f, 1.0f, 1}, {0.95f, 0.96f, 1.0f, 1}}};
  roof.AddExtrusionX(profile, -size.x * 0.5f - 0.3f, size.x * 0.5f + 0.3f, Shaded(wall, 0.8f), sides);
  mesh.Append(roof, at + Vector3(0, size.y, 0));
}

}  // namespace

void RoadsideDressing::AddLandObject(MeshBuilder& mesh, const RoadLook& look, Vector3 at, Vector3 toRoad,
                                     engine::Random& random) {
  const Color leaf = look.sceneryColor;
  const Color trunk = look.sceneryTrunkColor;
  const Color shade = Shaded(leaf, 0.8f);
  // Drawn for every kind, also for those that ignore it, such as city blocks and rocks. Moving it
  // into the cases would shift all later draws.
  const float size = random.Range(0.8f, 1.3f);
  switch (look.sceneryKind) {
    case RoadSceneryKind::None: break;
    case RoadSceneryKind::Trees:
      mesh.AddCylinderY(at + Vector3(0, 1.0f * size, 0), 0.25f * size, 2.0f * size, 6, trunk, trunk);
      // The crown spans 1.8 to 3.8 at size 1 and swallows the top of the 2-unit trunk, so no gap
      // can open between them.
      mesh.AddBox(at + Vector3(0, 2.8f * size, 0), Vector3(2.2f, 2.0f, 2.2f) * size, shade, leaf);
      break;
    case RoadSceneryKind::Pines:
      if (random.Value() < 0.15f)
        AddCabin(mesh, at, toRoad, random);
      else
        AddSnowPine(mesh, at, size, leaf, trunk);
      break;
    case RoadSceneryKind::Cacti: {
      // One roll shared by three outcomes: below 0.2 a house, from there to 0.45 a rock (a quarter
      // of cases), and otherwise a cactus (a bit over half).
      const float roll = random.Value();
      if (roll < 0.2f) {
        AddAdobeHouse(mesh, at, toRoad, random);
      } else if (roll < 0.45f) {
        AddRock(mesh, at, random);
      } else {
        mesh.AddCylinderY(at + Vector3(0, 1.3f * size, 0), 0.3f * size, 2.6f * size, 8, leaf, shade);
        mesh.AddCylinderY(at + Vector3(0.55f * size, 1.6f * size, 0), 0.18f * size, 1.0f * size, 6, leaf, shade);
        // A short bar joining the column to the raised arm, which stands 0.55 to the side and
        // would otherwise float.
        mesh.AddBox(at + Vector3(0.3f * size, 1.2f * size, 0), Vector3(0.6f, 0.3f, 0.3f) * size, leaf);
        if (random.Value() < 0.5f)
          mesh.AddCylinderY(at + Vector3(-0.5f * size, 2.0f * size, 0), 0.15f * size, 0.8f * size, 6, leaf, shade);
      }
      break;
    }
    case RoadSceneryKind::Buildings:
      if (random.Value() < 0.12f) {
        // A street tree between the blocks.
        mesh.AddCylinderY(at + Vector3(0, 1.0f, 0), 0.2f, 2.0f, 6, trunk, trunk);
        // The greens are fixed here and do not come from the look's scenery colour.
        mesh.AddBox(at + Vector3(0, 2.8f, 0), Vector3(2.0f, 1.8f, 2.0f), {0.22f, 0.5f, 0.24f, 1}, {0.3f, 0.62f, 0.3f, 1});
      } else {
        AddCityBlock(mesh, at, toRoad, random);
      }
      break;
  }
}

// The foot is at ground level and toRoad needs a horizontal part, because the arm's direction is
// normalized from it.
void RoadsideDressing::AddLampPost(MeshBuilder& mesh, Vector3 foot, Vector3 toRoad, Vector3 up) {
  const Color pole{0.22f, 0.24f, 0.27f, 1};
  constexpr float kHeight = 6.5f;
  mesh.AddCylinderY(foot + up * (kHeight * 0.5f), 0.12f, kHeight, 6, pole, pole);
  // The height is removed so that the arm stays level on a sloping road.
  const Vector3 flat = engine::Normalized(Vector3(toRoad.x, 0, toRoad.z));
  const Vector3 arm = foot + up * kHeight + flat * 0.9f;
  // A box cannot be turned here, so its sides are stretched by the direction's components:
  // pointing along x it measures 1.95 by 0.15 by 0.15.
  mesh.AddBox(arm, Vector3(std::abs(flat.x) * 1.8f + 0.15f, 0.15f, std::abs(flat.z) * 1.8f + 0.15f), pole);
  // The lamp head hangs at the arm's far end, 1.8 from the pole and 0.2 below the arm.
  mesh.AddBox(arm + flat * 0.9f - up * 0.2f, Vector3(0.6f, 0.25f, 0.6f), {1.0f, 0.92f, 0.65f, 1}, pole);
}

// The directions along, toRoad and up are multiplied by sizes in units, so they should have unit
// length and stand at right angles to each other.
void RoadsideDressing::AddBillboard(MeshBuilder& mesh, Vector3 foot, Vector3 along, Vector3 toRoad, Vector3 up,
                                    engine::Random& random) {
  static constexpr std::array<std::array<Color, 2>, 5> colourings{{{{{0.95f, 0.78f, 0.1f, 1}, {0.85f, 0.15f, 0.12f, 1}}},
                                                                    {{{0.1f, 0.55f, 0.9f, 1}, {0.98f, 0.98f, 0.98f, 1}}},
                                                                    {{{0.9f, 0.3f, 0.55f, 1}, {0.2f, 0.15f, 0.35f, 1}}},
                                                                    {{{0.2f, 0.75f, 0.35f, 1}, {0.98f, 0.9f, 0.3f, 1}}},
                                                                    {{{0.98f, 0.55f, 0.1f, 1}, {0.12f, 0.12f, 0.14f, 1}}}}};
  const auto& colours = colourings[static_cast<std::size_t>(random.Range(0, static_cast<int>(colourings.size())))];
  const Color leg{0.3f, 0.3f, 0.32f, 1};
  constexpr float kWidth = 7.0f, kHeight = 3.5f, kLift = 3.0f;
  // Legs stand 2.45 to each side of the middle and reach up to the board's lower edge at 3; the
  // board itself ends at 6.5.
  for (float s : {-0.35f, 0.35f}) mesh.AddCylinderY(foot + along * (s * kWidth) + up * (kLift * 0.5f), 0.15f, kLift, 6, leg, leg);
  const Vector3 bottom = foot + up * kLift, top = bottom + up * kHeight;
  const Vector3 l = -along * (kWidth * 0.5f), r = along * (kWidth * 0.5f);
  const Vector3 front = toRoad * 0.05f;
  // Front and back are two separate quads 0.1 apart, each facing outwards, the back in the plain
  // colour of the legs.
  Quad(mesh, bottom + l + front, bottom + r + front, top + r + front, top + l + front, colours[0], toRoad);
  Quad(mesh, bottom + l - front, bottom + r - front, top + r - front, top + l - front, leg, -toRoad);
  // A band across the face and a block of the second colour: an advertisement seen at speed.
  const Vector3 face = toRoad * 0.1f;
  // The band covers 15 to 40 percent of the board's height and 85 percent of its width. Its offset
  // of 0.1 puts it 0.05 before the front quad, so the two do not fight for the same depth.
  const Vector3 b0 = bottom + up * (kHeight * 0.15f), b1 = bottom + up * (kHeight * 0.4f);
  Quad(mesh, b0 + l * 0.85f + face, b0 + r * 0.85f + face, b1 + r * 0.85f + face, b1 + l * 0.85f + face, colours[1],
       toRoad);
  const Vector3 c0 = bottom + up * (kHeight * 0.55f), c1 = bottom + up * (kHeight * 0.85f);
  // The block runs from 80 percent of the way to one edge as far as the middle, leaving the other
  // half of the face in the first colour.
  Quad(mesh, c0 + l * 0.8f + face, c0 + face, c1 + face, c1 + l * 0.8f + face, colours[1], toRoad);
}

// Sets a post at from only. In a run of spans the next call supplies the post at to, which avoids
// doubled posts at the joints.
void RoadsideDressing::AddFenceSpan(MeshBuilder& mesh, Vector3 from, Vector3 to, Vector3 up, Vector3 toRoad,
                                    Color color) {
  mesh.AddBox(from + up * 0.6f, Vector3(0.15f, 1.2f, 0.15f), color);
  // An offset of 0.08 puts the rails just in front of the post, whose half thickness is 0.075.
  const Vector3 side = engine::Normalized(toRoad) * 0.08f;
  // One face of each rail, towards the road: the other side is never seen from the race.
  for (float h : {0.45f, 0.95f}) {
    const Vector3 a = from + up * h, b = to + up * h, lift = up * 0.12f;
    Quad(mesh, a + side, b + side, b + side + lift, a + side + lift, color, side);
  }
}

// A ridge of two slopes, 1.4 wide at the base, with its crest above the line between from and to.
// It has no end faces, so spans must meet end to end to look closed.
void RoadsideDressing::AddSnowbank(MeshBuilder& mesh, Vector3 from, Vector3 to, Vector3 outward, Vector3 up,
                                   float height) {
  const Color snow{0.93f, 0.95f, 1.0f, 1}, shade{0.8f, 0.85f, 0.95f, 1};
  const Vector3 in = -outward * 0.7f, out = outward * 0.7f, h = up * height;
  // The slope towards the road gets the darker tone and the far slope the lighter one, which makes
  // the crest readable.
  Quad(mesh, from + in, to + in, to + h, from + h, shade, -outward + up);
  Quad(mesh, from + h, to + h, to + out, from + out, snow, outward + up);
}

}  // namespace game

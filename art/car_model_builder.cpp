/*
 * Turns a car style into geometry and then into scene objects. CarAssembler derives the car's
 * measures once in ComputeFrame; its Add methods read them to fill MeshBuilders, which AddPart
 * recentres and stores in a CarBlueprint. CarModelBuilder keeps one blueprint per level, and Build
 * makes a GameObject for each part, reusing the stored meshes for further cars of that level.
 * Since z points forward, front values are the larger ones, and side-view profiles hold (z, y).
 * Some measures, such as deck and stripe heights, are written out in more than one method and have
 * to agree.
 */
#include "art/car_model_builder.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <stdexcept>

#include "engine/render/texture.h"
#include "art/mesh_builder.h"

namespace game {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Color Tyre{0.13f, 0.13f, 0.15f, 1};
constexpr Color Headlight{1.0f, 0.96f, 0.78f, 1};
constexpr Color Taillight{0.9f, 0.1f, 0.14f, 1};
constexpr Color Chrome{0.86f, 0.89f, 0.93f, 1};
constexpr Color Lamp{1.0f, 0.86f, 0.35f, 1};
/** Lifts decals (stripes, windows) off the surface they lie on, so they never flicker into it. */
constexpr float Decal = 0.006f;

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

/** The proportions of a body shape before the style's size scales them. */
struct ShapeDims {
  // Lengths are for a style of size 1. DimsOf fills the fields by position, so their order here
  // must match its rows.
  float length, width, chassisHeight, hoodLength, cabinLength, cabinHeight, slopeFront, slopeRear;
  float clearanceFactor;  // ground clearance as a share of the wheel radius
  float cabinInset;       // how much narrower the cabin is than the body, per side
};

ShapeDims DimsOf(CarBodyShape shape) {
  switch (shape) {
    case CarBodyShape::Hatchback: return {2.5f, 1.3f, 0.42f, 0.5f, 1.62f, 0.46f, 0.45f, 0.12f, 0.55f, 0.08f};
    case CarBodyShape::Sedan: return {3.0f, 1.34f, 0.38f, 0.8f, 1.3f, 0.42f, 0.5f, 0.38f, 0.55f, 0.08f};
    case CarBodyShape::Pickup: return {3.2f, 1.42f, 0.44f, 0.8f, 0.95f, 0.5f, 0.3f, 0.04f, 0.7f, 0.06f};
    case CarBodyShape::Sports: return {3.0f, 1.46f, 0.3f, 1.05f, 1.1f, 0.32f, 0.55f, 0.45f, 0.45f, 0.12f};
    case CarBodyShape::Truck: return {3.3f, 1.62f, 0.5f, 0.85f, 0.95f, 0.62f, 0.2f, 0.0f, 0.8f, 0.06f};
    case CarBodyShape::Tracked: return {3.3f, 1.75f, 0.42f, 0.6f, 1.0f, 0.34f, 0.0f, 0.0f, 1.1f, 0.0f};
    case CarBodyShape::Futuristic: return {3.3f, 1.5f, 0.28f, 1.2f, 1.1f, 0.34f, 0.6f, 0.6f, 0.5f, 0.14f};
  }
  // Catches a value without a case above and gives it hatchback proportions with a shorter cabin,
  // 1.5 instead of 1.62.
  return {2.5f, 1.3f, 0.42f, 0.5f, 1.5f, 0.46f, 0.45f, 0.12f, 0.55f, 0.08f};
}

/** Every measure of one car, in model units. */
struct Frame {
  // y0 and y1 are the underside and the top of the lower body, zf and zr the front and rear ends,
  // bd the bumper depth. The cabin's foot runs from zc0 back to zc1, with height hc and width wc;
  // slopeF and slopeR tell how far its front and rear lean inwards by the roof.
  float L, W, y0, y1, zf, zr, bd, zc0, zc1, hc, slopeF, slopeR, wc, chamfer;
  float wheelR, wheelW, zFrontAxle, zRearAxle;
  float RoofY() const { return y1 + hc; }
};

// Builds the blueprint of one style and is good for a single Run, which moves the result out. It
// keeps references to the style and its palette, so the style has to outlive it.
class CarAssembler {
 public:
  explicit CarAssembler(const CarStyle& s) : style(s), pal(s.palette) { ComputeFrame(); }

  // The call order sets the order of the parts. A tracked vehicle gets a sloped front, turret, gun
  // and armour plates from AddTankHull in place of the hood, cabin, rear section and doors.
  // Measure comes last because it needs the finished list.
  CarBlueprint Run() {
    blueprint.level = style.level;
    AddBody();
    AddBumpers();
    if (style.shape == CarBodyShape::Tracked) {
      AddTankHull();
    } else {
      AddHood();
      AddCabin();
      AddRearSection();
      AddDoors();
    }
    AddSpoiler();
    AddRoofExtra();
    if (style.sideSkirts) AddSkirts();
    if (style.bullBar) AddBullBar();
    AddExhausts();
    AddWheels();
    Measure();
    return std::move(blueprint);
  }

 private:
  // Converts proportions to model units. A sedan of size 1 with wheel radius 0.3 gets y0 = 0.3 *
  // 0.55 = 0.165, y1 = 0.545, zf = 1.5, zc0 = 1.5 - 0.06 - 0.8 = 0.64, zc1 = -0.66 and wc = 1.34 -
  // 2 * (0.07 + 0.08) = 1.04. The clearance builds on a wheel radius already scaled by size, so it
  // takes no second factor.
  void ComputeFrame() {
    ShapeDims d = DimsOf(style.shape);
    float s = style.size;
    f.L = d.length * s;
    f.W = d.width * s;
    f.wheelR = style.wheelRadius * s;
    f.wheelW = style.wheelWidth * s;
    f.y0 = f.wheelR * d.clearanceFactor;
    f.y1 = f.y0 + d.chassisHeight * s;
    f.zf = f.L * 0.5f;
    f.zr = -f.L * 0.5f;
    f.bd = 0.12f * s;
    f.chamfer = 0.07f * s;
    f.hc = d.cabinHeight * s;
    f.slopeF = d.slopeFront * s;
    f.slopeR = d.slopeRear * s;
    f.zc0 = f.zf - f.bd * 0.5f - d.hoodLength * s;
    f.zc1 = f.zc0 - d.cabinLength * s;
    f.wc = f.W - 2 * (f.chamfer + d.cabinInset * s);
    // The roof keeps some length, so the windscreen and the rear window never cross.
    float slopes = f.slopeF + f.slopeR, room = 0.8f * (f.zc0 - f.zc1);
    // A sports car of size 1 leans 0.55 + 0.45 = 1.0 over a cabin 1.1 long, more than the 0.88
    // allowed, so both slopes shrink to 0.484 and 0.396 and the roof keeps 0.22. The roof stripes
    // need that length too, because StripesOnSlope normalizes it.
    if (slopes > room) {
      f.slopeF *= room / slopes;
      f.slopeR *= room / slopes;
    }
    // Keeps the tyre's outer edge 0.22 * size inside the car's end: at size 1, radius 0.3 puts the
    // axle 0.52 from it.
    float overhang = f.wheelR + 0.22f * s;
    f.zFrontAxle = f.zf - overhang;
    f.zRearAxle = f.zr + overhang;
  }

  /** Moves a part's faces around its pivot (the middle of its box unless given) and keeps it. */
  void AddPart(const std::string& name, CarPartRole role, const MeshBuilder& mb, const Vector3* pivot = nullptr) {
    // An empty builder adds no part, so callers needn't check whether they drew something.
    if (mb.Empty()) return;
    Vector3 c = pivot ? *pivot : mb.GetBounds().center;
    MeshBuilder centered;
    // Shifting by -c here and storing c as the position cancel out, so the part sits where it was
    // modelled while its mesh lies around its own origin.
    centered.Append(mb, -c);
    CarPartBlueprint part;
    part.name = name;
    part.role = role;
    part.localPosition = c;
    part.mesh = centered.Build(CarBlueprint::MeshName(style.level, name));
    blueprint.parts.push_back(std::move(part));
  }

  /** Stripes along a sloped top face from (za, ya) to (zb, yb) between the given x bands. */
  void StripesOnSlope(MeshBuilder& mb, float za, float ya, float zb, float yb, float halfWidth) {
    if (style.stripes == CarStripes::None || style.stripes == CarStripes::Side) return;
    // 2D vectors here are (z, y). The two ends must differ, or there is no direction to normalize.
    // The normal is turned upwards, so the ends may come in either order: the hood runs backwards,
    // dir is near (-1, 0), n comes out near (0, -1) and is flipped.
    Vector2 dir = glm::normalize(Vector2{zb - za, yb - ya});
    Vector2 n{-dir.y, dir.x};
    if (n.y < 0) n = -n;
    auto band = [&](float x0, float x1) {
      Vector3 q[4] = {{x0, ya + n.y * Decal, za + n.x * Decal},
                      {x1, ya + n.y * Decal, za + n.x * Decal},
                      {x1, yb + n.y * Decal, zb + n.x * Decal},
                      {x0, yb + n.y * Decal, zb + n.x * Decal}};
      mb.AddFace(q, pal.accent, Vector3{0, n.y, n.x});
    };
    if (style.stripes == CarStripes::Center) {
      band(-halfWidth * 0.22f, halfWidth * 0.22f);
    } else {
      band(-halfWidth * 0.34f, -halfWidth * 0.14f);
      band(halfWidth * 0.14f, halfWidth * 0.34f);
    }
  }

  // Draws for side stripes and also for glowing styles. h is half the height, so the band is 0.12
  // * size tall. The mirrored corners run the other way round when seen from outside, so the
  // direction given to AddFace is what tells the two sides apart.
  void SideStripe(MeshBuilder& mb, float x, float z0, float z1, float y) {
    if (style.stripes != CarStripes::Side && !style.glow) return;
    float h = 0.06f * style.size;
    for (float sx : {-1.0f, 1.0f}) {
      Vector3 q[4] = {{sx * x, y - h, z0}, {sx * x, y - h, z1}, {sx * x, y + h, z1}, {sx * x, y + h, z0}};
      mb.AddFace(q, pal.accent, {sx, 0, 0});
    }
  }

  void AddBody() {
    MeshBuilder mb;
    const float c = f.chamfer;
    // A tracked hull sits between its tracks; other bodies span the full width.
    float bodyW = style.shape == CarBodyShape::Tracked ? f.W - 2 * f.wheelW - 0.04f * style.size : f.W;
    // At size 1, a tracked car 1.75 wide with wheels 0.3 wide gets a hull of 1.75 - 0.6 - 0.04 =
    // 1.11. AddTankHull works out the same half width for the sloped front.
    float hw = bodyW * 0.5f;
    // The cross-section starts at the lower left, follows the bottom and comes back over the top.
    // edges[i] belongs to the stretch from point i to the next, so the two arrays have to change
    // together: 0 to 2 are the underside with its bevels, 5 is the deck.
    const Vector2 profile[8] = {{-hw, f.y0 + c * 0.5f}, {-hw + c * 0.5f, f.y0}, {hw - c * 0.5f, f.y0},
                                {hw, f.y0 + c * 0.5f},  {hw, f.y1 - c},       {hw - c, f.y1},
                                {-hw + c, f.y1},        {-hw, f.y1 - c}};
    Color p = pal.paint, under = Shade(pal.trim, 1.2f);
    const Color edges[8] = {under, under, under, p, Shade(p, 1.05f), p, Shade(p, 1.05f), p};
    float z0 = f.zr + f.bd * 0.5f, z1 = f.zf - f.bd * 0.5f;
    // The sloped front in AddTankHull starts at this z, so both places must use the same 0.6.
    if (style.shape == CarBodyShape::Tracked) z1 = f.zf - 0.6f * style.size;
    mb.AddExtrusionZ(profile, z0, z1, p, edges);
    // Wheel wells: dark patches behind the wheels so the tyres read as sunk into the body.
    if (style.shape != CarBodyShape::Tracked)
      for (float z : AxleZs())
        for (float sx : {-1.0f, 1.0f}) {
          float r = f.wheelR * 1.12f, x = sx * (hw + Decal);
          // Keeps the patch below the upper bevel. For the sedan worked out in ComputeFrame, r =
          // 0.336 would reach 0.569, but y1 - c = 0.475 is lower and wins.
          float top = std::min(f.y1 - c, f.wheelR + r * 0.8f);
          Vector3 q[4] = {{x, f.y0, z - r}, {x, f.y0, z + r}, {x, top, z + r * 0.7f}, {x, top, z - r * 0.7f}};
          mb.AddFace(q, Shade(pal.trim, 0.7f), {sx, 0, 0});
        }
    // Two decal steps out, because the wheel wells already lie one step out and the stripe crosses
    // them.
    SideStripe(mb, hw + Decal * 2, z0 + 0.1f, z1 - 0.1f, (f.y0 + f.y1) * 0.5f + 0.04f);
    if (style.glow) {
      for (float sx : {-1.0f, 1.0f}) {
        Vector3 q[4] = {{sx * (hw + Decal), f.y0 + 0.03f, z0 + 0.05f},
                        {sx * (hw + Decal), f.y0 + 0.03f, z1 - 0.05f},
                        {sx * (hw + Decal), f.y0 + 0.07f, z1 - 0.05f},
                        {sx * (hw + Decal), f.y0 + 0.07f, z0 + 0.05f}};
        mb.AddFace(q, pal.accent, {sx, 0, 0});
      }
    }
    if (style.shape == CarBodyShape::Pickup) {
      // The bed floor between the side walls.
      float bh = hw - c - 0.07f * style.size;
      // The floor ends at the inner faces of the bed walls, which AddRearSection makes 0.07 * size
      // thick.
      Vector3 q[4] = {{-bh, f.y1 + Decal, f.zc1}, {bh, f.y1 + Decal, f.zc1}, {bh, f.y1 + Decal, z0 + 0.1f},
                      {-bh, f.y1 + Decal, z0 + 0.1f}};
      mb.AddFace(q, Shade(pal.trim, 1.6f), {0, 1, 0});
    }
    AddPart("Body", CarPartRole::Part, mb);
  }

  // Returns the front axle first, the rear one second and extra ones last, so the list isn't
  // sorted by z. Six wheels give one extra axle and eight give two, placed forward from the rear
  // axle in steps of 2.25 wheel radii, which leaves a quarter radius between tyres.
  std::vector<float> AxleZs() const {
    std::vector<float> z = {f.zFrontAxle, f.zRearAxle};
    if (style.shape != CarBodyShape::Tracked && style.wheelCount >= 6) {
      // Extra axles close up behind the rear one, as on a lorry.
      for (int i = 1; i < style.wheelCount / 2 - 1; ++i) z.push_back(f.zRearAxle + 2.25f * f.wheelR * static_cast<float>(i));
    }
    return z;
  }

  void AddBumpers() {
    float s = style.size;
    float bw = f.W + 0.04f * s, bh = 0.17f * s;
    bool future = style.shape == CarBodyShape::Futuristic;
    float lightY = f.y1 - 0.1f * s;
    {
      MeshBuilder mb;
      mb.AddBox({0, f.y0 + bh * 0.5f, f.zf - f.bd * 0.5f}, {bw, bh, f.bd}, pal.trim);
      // This is the plane where an ordinary body ends, halfway into the bumper. The lamps stand
      // out from it and belong to the bumper part, so they come off with it.
      float zFace = f.zf - f.bd * 0.5f;
      if (style.shape == CarBodyShape::Tracked) {
        // Track guards and a tow bar instead of lamps.
        mb.AddBox({0, f.y0 + bh * 0.5f, f.zf - 0.02f}, {f.W * 0.3f, bh * 0.5f, 0.12f * s}, Chrome);
      } else if (future) {
        mb.AddBox({0, lightY, zFace + 0.015f}, {f.W * 0.8f, 0.05f * s, 0.04f * s}, pal.accent);
      } else {
        for (float sx : {-1.0f, 1.0f})
          mb.AddBox({sx * f.W * 0.32f, lightY, zFace + 0.015f}, {f.W * 0.22f, 0.08f * s, 0.04f * s}, Headlight);
        mb.AddBox({0, lightY - 0.02f * s, zFace + 0.01f}, {f.W * 0.3f, 0.1f * s, 0.03f * s}, Shade(pal.trim, 0.6f));
      }
      AddPart("FrontBumper", CarPartRole::Part, mb);
    }
    {
      MeshBuilder mb;
      mb.AddBox({0, f.y0 + bh * 0.5f, f.zr + f.bd * 0.5f}, {bw, bh, f.bd}, pal.trim);
      float zFace = f.zr + f.bd * 0.5f;
      Color tail = future ? pal.accent : Taillight;
      for (float sx : {-1.0f, 1.0f})
        mb.AddBox({sx * f.W * 0.34f, lightY, zFace - 0.015f}, {f.W * 0.2f, 0.07f * s, 0.04f * s}, tail);
      AddPart("RearBumper", CarPartRole::Part, mb);
    }
  }

  void AddHood() {
    MeshBuilder mb;
    float hw = f.W * 0.5f - f.chamfer;
    float s = style.size;
    float rise = style.shape == CarBodyShape::Sports || style.shape == CarBodyShape::Futuristic ? 0.12f * s : 0.07f * s;
    float zFront = f.zf - f.bd * 0.5f;
    // A wedge in (z, y), 0.02 * size high at the front and rise high at the cabin. The stripe call
    // repeats the two upper points, so a new shape has to be entered in both.
    const Vector2 profile[4] = {{f.zc0, f.y1}, {zFront, f.y1}, {zFront, f.y1 + 0.02f * s}, {f.zc0, f.y1 + rise}};
    mb.AddExtrusionX(profile, -hw, hw, pal.paint);
    StripesOnSlope(mb, zFront, f.y1 + 0.02f * s, f.zc0, f.y1 + rise, hw);
    if (style.glow) {
      for (float sx : {-1.0f, 1.0f}) {
        Vector3 q[4] = {{sx * hw * 0.8f, f.y1 + 0.02f * s + Decal * 2, zFront - 0.02f},
                        {sx * hw * 0.7f, f.y1 + 0.02f * s + Decal * 2, zFront - 0.02f},
                        {sx * hw * 0.3f, f.y1 + rise + Decal * 2, f.zc0 + 0.05f},
                        {sx * hw * 0.4f, f.y1 + rise + Decal * 2, f.zc0 + 0.05f}};
        mb.AddFace(q, pal.accent, {0, 1, 0});
      }
    }
    AddPart("Hood", CarPartRole::Part, mb);
  }

  // Gives the z of the cabin's front face at height y: zc0 at the deck, zc0 - slopeF at the roof,
  // linear in between. RearAt does the same for the rear face, which leans forwards.
  float FrontAt(float y) const { return f.zc0 - f.slopeF * (y - f.y1) / f.hc; }
  float RearAt(float y) const { return f.zc1 + f.slopeR * (y - f.y1) / f.hc; }

  void AddCabin() {
    MeshBuilder mb;
    bool canopy = style.shape == CarBodyShape::Futuristic;
    float hw = f.wc * 0.5f, s = style.size;
    // The side outline in (z, y): foot and top of the windscreen, then top and foot of the rear
    // window. The edge colours follow this order, so the second is the roof and the last the
    // floor.
    Vector2 bf{f.zc0, f.y1}, tf{f.zc0 - f.slopeF, f.RoofY()}, tr{f.zc1 + f.slopeR, f.RoofY()}, br{f.zc1, f.y1};
    const Vector2 profile[4] = {bf, tf, tr, br};
    Color body = canopy ? pal.glass : pal.paint;
    const Color edges[4] = {body, canopy ? pal.glass : Shade(pal.paint, 1.04f), body, pal.trim};
    mb.AddExtrusionX(profile, -hw, hw, body, edges);
    // Windscreen and rear window: inset glass on the sloped faces.
    auto glassOnEdge = [&](Vector2 a, Vector2 b, float t0, float t1) {
      Vector2 d = b - a;
      Vector2 n = glm::normalize(Vector2{d.y, -d.x});
      Vector2 mid = (a + b) * 0.5f, centre = (bf + tf + tr + br) * 0.25f;
      // Compares the perpendicular with the direction from the cabin's centre, so the pane is
      // lifted outwards whichever way the edge is passed. An inward normal would sink the glass
      // into the cabin.
      if (glm::dot(n, mid - centre) < 0) n = -n;
      Vector2 p0 = a + d * t0 + n * Decal, p1 = a + d * t1 + n * Decal;
      float m = 0.07f * s;
      Vector3 q[4] = {{-hw + m, p0.y, p0.x}, {hw - m, p0.y, p0.x}, {hw - m, p1.y, p1.x}, {-hw + m, p1.y, p1.x}};
      mb.AddFace(q, pal.glass, {0, n.y, n.x});
    };
    if (!canopy) {
      glassOnEdge(bf, tf, 0.12f, 0.9f);
      glassOnEdge(tr, br, 0.1f, 0.85f);
      // Side windows split by the middle pillar.
      float yb = f.y1 + f.hc * 0.25f, yt = f.RoofY() - 0.05f * s, m = 0.06f * s;
      float zFrontB = FrontAt(yb) - m, zFrontT = FrontAt(yt) - m, zRearB = RearAt(yb) + m, zRearT = RearAt(yt) + m;
      float zMid = (std::min(zFrontB, zFrontT) + std::max(zRearB, zRearT)) * 0.5f, pillar = 0.04f * s;
      for (float sx : {-1.0f, 1.0f}) {
        float x = sx * (hw + Decal);
        Vector3 front[4] = {{x, yb, zMid + pillar}, {x, yt, zMid + pillar}, {x, yt, zFrontT}, {x, yb, zFrontB}};
        Vector3 rear[4] = {{x, yb, zRearB}, {x, yt, zRearT}, {x, yt, zMid - pillar}, {x, yb, zMid - pillar}};
        // A window squeezed by steep pillars would fold over itself; leave it out instead.
        if (std::min(zFrontB, zFrontT) - (zMid + pillar) > 0.08f * s) mb.AddFace(front, pal.glass, {sx, 0, 0});
        // Both tests measure the window's narrower edge. A sedan of size 1 leaves about 0.16 and
        // gets its windows; a sports car leaves 0.079, just under the 0.08 needed, and goes
        // without.
        if (zMid - pillar - std::max(zRearB, zRearT) > 0.08f * s) mb.AddFace(rear, pal.glass, {sx, 0, 0});
      }
      StripesOnSlope(mb, tf.x, tf.y, tr.x, tr.y, hw);
    } else {
      // The canopy's frame: an accent band where the glass meets the body.
      mb.AddBox({0, f.y1 + 0.02f * s, (f.zc0 + f.zc1) * 0.5f}, {f.wc + 0.02f * s, 0.04f * s, f.zc0 - f.zc1}, pal.accent);
    }
    AddPart("Cabin", CarPartRole::Part, mb);
  }

  // Fills the stretch from the cabin's foot back to the rear bumper. Its heights, 0.26 for the
  // pickup, 0.8 for the truck and 0.18, 0.08 or 0.12 for the trunks, appear again in RearDeck;
  // changing one place alone would leave the spoiler floating or buried.
  void AddRearSection() {
    float s = style.size, hw = f.W * 0.5f - f.chamfer;
    float z0 = f.zr + f.bd * 0.5f;
    switch (style.shape) {
      case CarBodyShape::Hatchback: return;  // the cabin runs to the back
      case CarBodyShape::Pickup: {
        MeshBuilder walls, gate;
        float wallH = 0.26f * s, t = 0.07f * s;
        for (float sx : {-1.0f, 1.0f})
          walls.AddBox({sx * (hw - t * 0.5f), f.y1 + wallH * 0.5f, (f.zc1 + z0) * 0.5f}, {t, wallH, f.zc1 - z0},
                       pal.paint, Shade(pal.paint, 1.08f));
        StripesOnSlope(walls, f.zc1, f.y1 + wallH, z0, f.y1 + wallH, hw);
        AddPart("BedWalls", CarPartRole::Part, walls);
        gate.AddBox({0, f.y1 + wallH * 0.5f, z0 + t * 0.5f}, {hw * 2 - 2 * t, wallH, t}, pal.paint);
        gate.AddBox({0, f.y1 + wallH * 0.6f, z0 - Decal}, {hw * 0.6f, 0.05f * s, Decal}, pal.accent);
        AddPart("Tailgate", CarPartRole::Part, gate);
        return;
      }
      case CarBodyShape::Truck: {
        MeshBuilder cargo;
        float h = 0.8f * s, gap = 0.08f * s;
        // The gap separates the container from the cab. AddExhausts centres the truck's stacks in
        // it, 0.04 * size behind the cab.
        float zTop = f.zc1 - gap;
        cargo.AddBox({0, f.y1 + h * 0.5f, (zTop + z0) * 0.5f}, {f.W - 0.02f * s, h, zTop - z0}, pal.accent,
                     Shade(pal.accent, 1.1f));
        // Ribs on the container's sides.
        for (int i = 1; i < 5; ++i) {
          float z = z0 + (zTop - z0) * static_cast<float>(i) / 5.0f;
          for (float sx : {-1.0f, 1.0f})
            cargo.AddBox({sx * (f.W * 0.5f), f.y1 + h * 0.5f, z}, {0.03f * s, h * 0.92f, 0.05f * s},
                         Shade(pal.accent, 0.8f));
        }
        for (float sx : {-1.0f, 1.0f})
          cargo.AddBox({sx * (f.W * 0.5f + Decal), f.y1 + h * 0.55f, (zTop + z0) * 0.5f},
                       {Decal, 0.14f * s, (zTop - z0) * 0.8f}, pal.paint);
        AddPart("Cargo", CarPartRole::Part, cargo);
        return;
      }
      default: {
        MeshBuilder trunk;
        float th = (style.shape == CarBodyShape::Sports ? 0.08f : 0.12f) * s;
        float top = style.shape == CarBodyShape::Futuristic ? 0.18f * s : th;
        const Vector2 profile[4] = {{f.zc1, f.y1}, {z0, f.y1}, {z0, f.y1 + top}, {f.zc1, f.y1 + th + 0.02f * s}};
        trunk.AddExtrusionX(profile, -hw, hw, pal.paint);
        StripesOnSlope(trunk, f.zc1, f.y1 + th + 0.02f * s, z0, f.y1 + top, hw);
        if (style.shape == CarBodyShape::Sports) {
          // Engine cover slats.
          for (int i = 0; i < 3; ++i) {
            float z = f.zc1 - (f.zc1 - z0) * (0.25f + 0.2f * static_cast<float>(i));
            trunk.AddBox({0, f.y1 + th + 0.03f * s, z}, {hw * 0.9f, 0.02f * s, 0.05f * s}, Shade(pal.trim, 1.3f));
          }
        }
        AddPart("Trunk", CarPartRole::Part, trunk);
        return;
      }
    }
  }

  void AddDoors() {
    float s = style.size;
    float z0 = f.zc1 + 0.05f * s, z1 = f.zc0 - 0.02f * s;
    float t = 0.024f * s, y0 = f.y0 + 0.08f * s, y1 = f.y1 - 0.04f * s;
    for (float sx : {-1.0f, 1.0f}) {
      MeshBuilder door;
      // Puts the plate's inner face exactly on the body side. At size 1 the plate is 0.024 thick
      // and covers the body's stripe, which lies 0.012 out, so the stripe is drawn again on the
      // door; its height must match the one in AddBody.
      float x = sx * (f.W * 0.5f + t * 0.5f);
      door.AddBox({x, (y0 + y1) * 0.5f, (z0 + z1) * 0.5f}, {t, y1 - y0, z1 - z0}, Shade(pal.paint, 0.96f));
      door.AddBox({x + sx * t * 0.6f, y1 - 0.07f * s, z0 + (z1 - z0) * 0.3f}, {0.02f * s, 0.03f * s, 0.1f * s},
                  Chrome);
      if (style.stripes == CarStripes::Side || style.glow) {
        float y = (f.y0 + f.y1) * 0.5f + 0.04f;
        float xs = x + sx * (t * 0.5f + Decal);
        Vector3 q[4] = {{xs, y - 0.06f * s, z0}, {xs, y - 0.06f * s, z1}, {xs, y + 0.06f * s, z1}, {xs, y + 0.06f * s, z0}};
        door.AddFace(q, pal.accent, {sx, 0, 0});
      }
      AddPart(sx < 0 ? "DoorLeft" : "DoorRight", CarPartRole::Part, door);
    }
  }

  // The sloped front and the turret take the part names Hood and Cabin, the same ones AddHood and
  // AddCabin use, so these names exist on tracked vehicles too.
  void AddTankHull() {
    float s = style.size;
    float hw = (f.W - 2 * f.wheelW) * 0.5f - 0.02f * s;
    {
      MeshBuilder glacis;
      float z = f.zf - 0.6f * s;
      // The first two points share their z with the shortened end of the body, which closes the
      // joint; the other two form the slope and the low nose.
      const Vector2 profile[4] = {{z, f.y0}, {z, f.y1}, {f.zf - 0.12f * s, f.y1 - 0.12f * s}, {f.zf - 0.02f * s, f.y0 + 0.12f * s}};
      glacis.AddExtrusionX(profile, -hw, hw, pal.paint);
      StripesOnSlope(glacis, f.zf - 0.12f * s, f.y1 - 0.12f * s, z, f.y1, hw);
      AddPart("Hood", CarPartRole::Part, glacis);
    }
    float turretZ = (f.zc0 + f.zc1) * 0.5f - 0.2f * s, turretR = f.W * 0.27f, turretH = f.hc;
    {
      MeshBuilder turret;
      turret.AddCylinderY({0, f.y1 + turretH * 0.5f, turretZ}, turretR, turretH, 8, pal.paint, Shade(pal.paint, 1.08f));
      turret.AddCylinderY({-turretR * 0.35f, f.y1 + turretH + 0.03f * s, turretZ - turretR * 0.2f}, turretR * 0.3f,
                          0.06f * s, 8, pal.trim, Shade(pal.trim, 1.4f));
      if (style.stripes != CarStripes::None)
        turret.AddBox({0, f.y1 + turretH * 0.55f, turretZ}, {turretR * 2.02f, 0.07f * s, turretR * 0.5f}, pal.accent);
      AddPart("Cabin", CarPartRole::Part, turret);
    }
    {
      MeshBuilder gun;
      float len = f.L * 0.42f;
      float y = f.y1 + turretH * 0.5f, zStart = turretZ + turretR * 0.8f;
      gun.AddCylinderZ({0, y, zStart + len * 0.5f}, 0.065f * s, len, 8, pal.trim, pal.trim);
      gun.AddCylinderZ({0, y, zStart + len}, 0.1f * s, 0.16f * s, 8, Shade(pal.trim, 0.8f), Shade(pal.trim, 0.6f));
      AddPart("Cannon", CarPartRole::Part, gun);
    }
    // Armour plates over the tracks stand in for doors.
    for (float sx : {-1.0f, 1.0f}) {
      MeshBuilder plate;
      float x = sx * (f.W * 0.5f - f.wheelW * 0.5f);
      float zLen = f.zFrontAxle - f.zRearAxle + 2 * f.wheelR;
      // The height 2 * wheelR + 0.1 * size is the top of the band that AddTracks builds with
      // radius wheelR + 0.05 * size, so the plate lies on the tread.
      plate.AddBox({x, f.wheelR * 2 + 0.1f * s, (f.zFrontAxle + f.zRearAxle) * 0.5f},
                   {f.wheelW + 0.08f * s, 0.05f * s, zLen + 0.2f * s}, Shade(pal.paint, 0.92f));
      if (style.stripes == CarStripes::Side)
        plate.AddBox({x + sx * (f.wheelW * 0.5f + 0.04f * s), f.wheelR * 2 + 0.1f * s, (f.zFrontAxle + f.zRearAxle) * 0.5f},
                     {Decal, 0.05f * s, zLen}, pal.accent);
      AddPart(sx < 0 ? "ArmourLeft" : "ArmourRight", CarPartRole::Part, plate);
    }
  }

  /** The height and z of the rear deck a spoiler stands on. */
  std::pair<float, float> RearDeck() const {
    float s = style.size, z = f.zr + f.bd * 0.5f + 0.12f * s;
    switch (style.shape) {
      case CarBodyShape::Hatchback: return {f.RoofY(), f.zc1 + f.slopeR + 0.08f * s};
      case CarBodyShape::Pickup: return {f.y1 + 0.26f * s, z};
      case CarBodyShape::Truck: return {f.y1 + 0.8f * s, z};
      case CarBodyShape::Tracked: return {f.y1, z};
      case CarBodyShape::Futuristic: return {f.y1 + 0.18f * s, z};
      case CarBodyShape::Sports: return {f.y1 + 0.08f * s, z};
      default: return {f.y1 + 0.12f * s, z};
    }
  }

  void AddSpoiler() {
    if (style.spoiler == CarSpoiler::None) return;
    float s = style.size;
    auto [deckY, z] = RearDeck();
    MeshBuilder mb;
    float hw = f.W * 0.5f - f.chamfer;
    if (style.spoiler == CarSpoiler::Lip) {
      const Vector2 profile[3] = {{z + 0.1f * s, deckY}, {z - 0.08f * s, deckY}, {z - 0.08f * s, deckY + 0.07f * s}};
      mb.AddExtrusionX(profile, -hw, hw, pal.accent);
    } else {
      bool big = style.spoiler == CarSpoiler::BigWing;
      float postH = (big ? 0.3f : 0.18f) * s, span = big ? f.W * 0.52f : hw * 0.95f, chord = (big ? 0.3f : 0.22f) * s;
      for (float sx : {-1.0f, 1.0f})
        mb.AddBox({sx * span * 0.6f, deckY + postH * 0.5f, z}, {0.04f * s, postH, 0.08f * s}, pal.trim);
      const Vector2 wing[4] = {{z + chord * 0.5f, deckY + postH},
                               {z - chord * 0.5f, deckY + postH + 0.02f * s},
                               {z - chord * 0.5f, deckY + postH + 0.06f * s},
                               {z + chord * 0.3f, deckY + postH + 0.04f * s}};
      mb.AddExtrusionX(wing, -span, span, pal.accent);
      if (big)
        for (float sx : {-1.0f, 1.0f})
          mb.AddBox({sx * (span + 0.015f * s), deckY + postH + 0.02f * s, z}, {0.03f * s, 0.16f * s, chord * 1.1f},
                    pal.paint);
    }
    AddPart("Spoiler", CarPartRole::Part, mb);
  }

  void AddRoofExtra() {
    float s = style.size;
    float roofY = style.shape == CarBodyShape::Tracked ? f.y1 + f.hc : f.RoofY();
    float zFront = style.shape == CarBodyShape::Tracked ? f.zc0 : f.zc0 - f.slopeF;
    float zRear = style.shape == CarBodyShape::Tracked ? f.zc1 : f.zc1 + f.slopeR;
    float zMid = (zFront + zRear) * 0.5f, hw = f.wc * 0.5f;
    // The turret is narrower than wc, so the extras are fitted to it instead: 0.2 of the width
    // against a turret radius of 0.27.
    if (style.shape == CarBodyShape::Tracked) hw = f.W * 0.2f;
    MeshBuilder mb;
    const char* name = nullptr;
    switch (style.roof) {
      case CarRoof::Plain: return;
      case CarRoof::Rack: {
        name = "RoofRack";
        float len = (zFront - zRear) * 0.8f;
        for (float sx : {-1.0f, 1.0f})
          mb.AddBox({sx * hw * 0.8f, roofY + 0.05f * s, zMid}, {0.04f * s, 0.04f * s, len}, pal.trim);
        for (int i = 0; i < 3; ++i)
          mb.AddBox({0, roofY + 0.08f * s, zMid + len * (static_cast<float>(i) - 1) * 0.4f},
                    {hw * 1.7f, 0.03f * s, 0.04f * s}, Chrome);
        break;
      }
      case CarRoof::LightBar: {
        name = "LightBar";
        float z = zFront - 0.08f * s;
        mb.AddBox({0, roofY + 0.06f * s, z}, {hw * 1.8f, 0.08f * s, 0.1f * s}, pal.trim);
        for (int i = 0; i < 4; ++i) {
          // Centres four equal slots over the bar: x comes to -0.675, -0.225, 0.225 and 0.675 of
          // hw.
          float x = hw * 1.8f * (static_cast<float>(i) + 0.5f) / 4.0f - hw * 0.9f;
          mb.AddBox({x, roofY + 0.06f * s, z + 0.055f * s}, {hw * 0.32f, 0.06f * s, 0.02f * s}, Lamp);
        }
        break;
      }
      case CarRoof::Scoop: {
        name = "Scoop";
        const Vector2 profile[3] = {{zFront - 0.05f * s, roofY}, {zRear + 0.1f * s, roofY}, {zRear + 0.1f * s, roofY + 0.12f * s}};
        mb.AddExtrusionX(profile, -hw * 0.3f, hw * 0.3f, pal.accent);
        mb.AddBox({0, roofY + 0.06f * s, zRear + 0.1f * s + Decal}, {hw * 0.45f, 0.08f * s, Decal}, pal.trim);
        break;
      }
      case CarRoof::Fin: {
        name = "Fin";
        float zFin0 = zRear + (zFront - zRear) * 0.3f, zFin1 = f.zr + f.bd + 0.2f * s;
        const Vector2 profile[3] = {{zFin0, roofY}, {zFin1, roofY - 0.15f * s}, {zFin1, roofY + 0.3f * s}};
        mb.AddExtrusionX(profile, -0.03f * s, 0.03f * s, pal.accent);
        break;
      }
    }
    AddPart(name, CarPartRole::Part, mb);
  }

  void AddSkirts() {
    float s = style.size;
    for (float sx : {-1.0f, 1.0f}) {
      MeshBuilder mb;
      // The skirt fills the space between the wheels and stops 1.15 radii from the axle centres,
      // clear of the tyres.
      float z0 = f.zRearAxle + f.wheelR * 1.15f, z1 = f.zFrontAxle - f.wheelR * 1.15f;
      // back() is the extra axle nearest the front, since AxleZs adds extras last and moves them
      // forwards. Starting from the rear axle would run the skirt across those wheels.
      if (style.shape == CarBodyShape::Truck && style.wheelCount >= 6) z0 = AxleZs().back() + f.wheelR * 1.15f;
      if (style.shape == CarBodyShape::Tracked) continue;
      mb.AddBox({sx * (f.W * 0.5f + 0.02f * s), f.y0 + 0.035f * s, (z0 + z1) * 0.5f}, {0.06f * s, 0.09f * s, z1 - z0},
                style.glow ? pal.accent : pal.trim);
      AddPart(sx < 0 ? "SkirtLeft" : "SkirtRight", CarPartRole::Part, mb);
    }
  }

  void AddBullBar() {
    float s = style.size, z = f.zf + 0.06f * s;
    MeshBuilder mb;
    float hw = f.W * 0.36f, top = f.y1 + 0.02f * s;
    for (float sx : {-1.0f, 1.0f}) mb.AddBox({sx * hw, (f.y0 + top) * 0.5f, z}, {0.06f * s, top - f.y0, 0.06f * s}, Chrome);
    mb.AddBox({0, top, z}, {hw * 2 + 0.06f * s, 0.06f * s, 0.06f * s}, Chrome);
    mb.AddBox({0, (f.y0 + top) * 0.5f, z}, {hw * 2, 0.05f * s, 0.05f * s}, Chrome);
    AddPart("BullBar", CarPartRole::Part, mb);
  }

  void AddExhausts() {
    float s = style.size;
    int n = style.exhausts;
    if (n == 0) return;
    MeshBuilder mb;
    if (style.shape == CarBodyShape::Truck || style.shape == CarBodyShape::Tracked) {
      // Upright stacks behind the cab.
      float zStack = style.shape == CarBodyShape::Truck ? f.zc1 - 0.04f * s : f.zr + 0.35f * s;
      float h = f.hc + 0.45f * s;
      for (int i = 0; i < std::min(n, 2); ++i) {
        float sx = i == 0 ? -1.0f : 1.0f;
        mb.AddCylinderY({sx * (f.W * 0.5f - 0.08f * s), f.y1 + h * 0.5f, zStack}, 0.05f * s, h, 8, Chrome, Shade(pal.trim, 0.5f));
      }
    } else {
      Color tip = style.shape == CarBodyShape::Futuristic ? pal.accent : Shade(pal.trim, 0.4f);
      float r = (style.shape == CarBodyShape::Futuristic ? 0.08f : 0.045f) * s;
      for (int i = 0; i < n; ++i) {
        float x;
        if (n == 1) x = f.W * 0.3f;
        else {
          // Even indexes go left and odd ones right, moving outwards in pairs: four pipes sit at
          // -0.28, 0.28, -0.38 and 0.38 of the width.
          int side = i % 2 == 0 ? -1 : 1;
          int rank = i / 2;
          x = static_cast<float>(side) * f.W * (0.28f + 0.1f * static_cast<float>(rank));
        }
        mb.AddCylinderZ({x, f.y0 + 0.07f * s, f.zr + 0.02f * s}, r, 0.22f * s, 8, Chrome, tip);
      }
    }
    AddPart(style.shape == CarBodyShape::Futuristic ? "Thrusters" : "Exhausts", CarPartRole::Part, mb);
  }

  // Builds the wheel around the origin from nested cylinders along x. The smaller ones are wider,
  // so rim and hub stand out from the tyre. The spoke bar is 0.03 * size wider than the tyre,
  // which puts it above the rim (0.02) and below the hub (0.05).
  MeshBuilder WheelMesh(float width) const {
    MeshBuilder mb;
    float r = f.wheelR;
    Color rim = style.glow ? pal.accent : pal.rim;
    mb.AddCylinderX({0, 0, 0}, r, width, 12, Tyre, Shade(Tyre, 1.3f));
    mb.AddCylinderX({0, 0, 0}, r * 0.62f, width + 0.02f * style.size, 10, rim, rim);
    mb.AddCylinderX({0, 0, 0}, r * 0.2f, width + 0.05f * style.size, 6, pal.trim, Shade(pal.trim, 1.4f));
    // A spoke bar on each side makes the spin visible.
    mb.AddBox({0, 0, 0}, {width + 0.03f * style.size, r * 1.1f, r * 0.14f}, Shade(rim, 0.75f));
    return mb;
  }

  void AddWheels() {
    std::vector<std::pair<float, bool>> axles;  // z, front
    if (style.shape == CarBodyShape::Tracked) {
      int perSide = style.wheelCount / 2;
      for (int i = 0; i < perSide; ++i) {
        float t = perSide == 1 ? 0 : static_cast<float>(i) / static_cast<float>(perSide - 1);
        float z = f.zFrontAxle + (f.zRearAxle - f.zFrontAxle) * t;
        // The front half counts as front wheels, rounded down: with five per side, two are front
        // and three rear. A single wheel per side counts as rear.
        axles.push_back({z, i < perSide / 2});
      }
      AddTracks();
    } else {
      std::vector<float> zs = AxleZs();
      for (std::size_t i = 0; i < zs.size(); ++i) axles.push_back({zs[i], i == 0});
      // Makes the wheel numbers run from front to back. On a six-wheeler the extra axle moves to
      // second place; the front flag was paired with its z beforehand, so it stays with the right
      // axle.
      std::sort(axles.begin(), axles.end(), [](auto a, auto b) { return a.first > b.first; });
    }
    // Road wheels stick out 0.03 * size on both sides of the band; at the band's own width their
    // faces would coincide with its side caps.
    float width = style.shape == CarBodyShape::Tracked ? f.wheelW + 0.06f * style.size : f.wheelW;
    MeshBuilder wheel = WheelMesh(width);
    // Without tracks the tyres stand out from the body side by 0.2 of their width; road wheels are
    // centred in the band.
    float x = style.shape == CarBodyShape::Tracked ? f.W * 0.5f - f.wheelW * 0.5f : f.W * 0.5f - f.wheelW * 0.3f;
    for (std::size_t i = 0; i < axles.size(); ++i)
      for (float sx : {-1.0f, 1.0f}) {
        MeshBuilder placed;
        Vector3 c{sx * x, f.wheelR, axles[i].first};
        placed.Append(wheel, c);
        // The hub is passed as the pivot, so the wheel turns exactly about its axle. Names count
        // from 1: WheelL1 and WheelR1 are the front pair.
        AddPart(fmt::format("Wheel{0}{1}", sx < 0 ? "L" : "R", i + 1),
                axles[i].second ? CarPartRole::FrontWheel : CarPartRole::RearWheel, placed, &c);
      }
  }

  void AddTracks() {
    float s = style.size;
    float r = f.wheelR + 0.05f * s;
    float zA = f.zFrontAxle + 0.05f * s, zB = f.zRearAxle - 0.05f * s;
    // The band's loop in (z, y): a half circle round each end wheel.
    std::vector<Vector2> loop;
    const int arc = 6;
    for (int i = 0; i <= arc; ++i) {
      float a = -std::numbers::pi_v<float> * 0.5f + std::numbers::pi_v<float> * static_cast<float>(i) / arc;
      // The angle runs from -90 to 90 degrees round the front end, bottom to top; the next loop
      // goes from 90 to 270 round the rear, top to bottom. With the centre at height r the lowest
      // point is y = 0. The 14 points leave two long edges, the upper one between the arcs and the
      // lower one that closes the loop.
      loop.push_back({zA + std::cos(a) * r, r + std::sin(a) * r});
    }
    for (int i = 0; i <= arc; ++i) {
      float a = std::numbers::pi_v<float> * 0.5f + std::numbers::pi_v<float> * static_cast<float>(i) / arc;
      loop.push_back({zB + std::cos(a) * r, r + std::sin(a) * r});
    }
    for (float sx : {-1.0f, 1.0f}) {
      MeshBuilder mb;
      float xc = sx * (f.W * 0.5f - f.wheelW * 0.5f), hw = f.wheelW * 0.5f;
      // One texture repeat per 0.25 units of tread, counted round the loop.
      float u = 0;
      Color band{0.42f, 0.42f, 0.45f, 1};
      for (std::size_t i = 0; i < loop.size(); ++i) {
        Vector2 a = loop[i], b = loop[(i + 1) % loop.size()];
        // At size 1 an edge 1 unit long advances u by 4. u grows past 1, so the tread texture has
        // to repeat.
        float len = glm::length(b - a) / (0.25f * s);
        Vector3 q[4] = {{xc - hw, a.y, a.x}, {xc + hw, a.y, a.x}, {xc + hw, b.y, b.x}, {xc - hw, b.y, b.x}};
        const Vector2 uv[4] = {{u, 0}, {u, 1}, {u + len, 1}, {u + len, 0}};
        Vector2 mid = (a + b) * 0.5f - Vector2{(zA + zB) * 0.5f, r};
        mb.AddFace(q, band, {0, mid.y, mid.x}, uv);
        u += len;
      }
      std::vector<Vector3> capL, capR;
      for (Vector2 p : loop) {
        capL.push_back({xc - hw, p.y, p.x});
        capR.push_back({xc + hw, p.y, p.x});
      }
      std::vector<Vector2> capUv(loop.size(), Vector2{0.25f, 0.5f});
      mb.AddFace(capL, Shade(pal.trim, 1.2f), {-1, 0, 0}, capUv);
      mb.AddFace(capR, Shade(pal.trim, 1.2f), {1, 0, 0}, capUv);
      AddPart(sx < 0 ? "TrackLeft" : "TrackRight", CarPartRole::Track, mb);
    }
  }

  void Measure() {
    // Starts from an inverted box so that the first part sets both corners. Mesh bounds are
    // relative to the part's pivot, hence the added position. Gun, wing and bull bar count too, so
    // the result can exceed L and W.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const CarPartBlueprint& p : blueprint.parts) {
      const engine::Bounds& b = p.mesh->GetBounds();
      lo = glm::min(lo, b.Min() + p.localPosition);
      hi = glm::max(hi, b.Max() + p.localPosition);
    }
    blueprint.centerOffset = (lo + hi) * 0.5f;
    blueprint.width = hi.x - lo.x;
    blueprint.length = hi.z - lo.z;
    blueprint.height = hi.y - lo.y;
  }

  const CarStyle& style;
  const CarPalette& pal;
  Frame f{};
  CarBlueprint blueprint;
};

std::shared_ptr<engine::Texture> MakeTreadTexture() {
  auto texture = std::make_shared<engine::Texture>(16, 16);
  texture->name = "Art/Tread";
  std::vector<std::uint8_t> px(16 * 16 * 4);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Cleats across the band: a dark bar over a quarter of each repeat.
      bool cleat = x < 5;
      // Columns 0 to 4 of 16 are dark in every row. The texture's x runs along the band as u, so
      // these columns become bars across the tread; rows 0 and 8 add a thin, slightly darker line
      // between them.
      std::uint8_t v = cleat ? 60 : (y % 8 == 0 ? 150 : 185);
      std::size_t o = static_cast<std::size_t>(y * 16 + x) * 4;
      px[o] = px[o + 1] = px[o + 2] = v;
      px[o + 3] = 255;
    }
  texture->SetPixels32(std::move(px));
  // AddTracks counts u far beyond 1; clamping would smear the edge column along the band.
  texture->SetWrapMode(engine::WrapMode::Repeat);
  return texture;
}

}  // namespace

CarModelBuilder::CarModelBuilder(CarStyleSet s) : styles(std::move(s)) {}

// Describes a level on its first request and hands out the stored blueprint after that. ForLevel
// is evaluated before emplace, so a level it rejects by throwing leaves no entry behind.
const CarBlueprint& CarModelBuilder::Blueprint(int level) {
  auto it = blueprints.find(level);
  if (it != blueprints.end()) return it->second;
  return blueprints.emplace(level, Describe(styles.ForLevel(level))).first->second;
}

CarBlueprint CarModelBuilder::Describe(const CarStyle& style) { return CarAssembler(style).Run(); }

std::shared_ptr<engine::Material> CarModelBuilder::PaintMaterial() {
  static const std::shared_ptr<engine::Material> material = [] {
    auto m = std::make_shared<engine::Material>("Art/CarPaint", "Standard");
    m->SetColor(engine::Colors::White);
    return m;
  }();
  return material;
}

std::shared_ptr<engine::Material> CarModelBuilder::TreadMaterial() {
  static const std::shared_ptr<engine::Material> material = [] {
    auto m = std::make_shared<engine::Material>("Art/CarTread", "Standard");
    m->SetColor(engine::Colors::White);
    m->SetMainTexture(MakeTreadTexture());
    return m;
  }();
  return material;
}

CarModel CarModelBuilder::Build(int level, engine::Transform* parent) {
  // Fetched before an object is created, so a level without a style throws and leaves the scene
  // untouched.
  const CarBlueprint& bp = Blueprint(level);
  CarModel model;
  model.root = engine::GameObject::Create(fmt::format("Car{0:02}", level), parent);
  model.partsParent = &engine::GameObject::Create("Parts", &model.root->GetTransform())->GetTransform();
  engine::Transform* wheels = &engine::GameObject::Create("Wheels", &model.root->GetTransform())->GetTransform();
  for (const CarPartBlueprint& part : bp.parts) {
    // Body parts and running gear hang under separate parents, so a caller can handle the body
    // through partsParent without touching wheels or tracks.
    engine::Transform* holder = part.role == CarPartRole::Part ? model.partsParent : wheels;
    engine::GameObject* object = engine::GameObject::Create(part.name, holder);
    object->GetTransform().SetLocalPosition(part.localPosition);
    auto& renderer = object->AddComponent<engine::MeshRenderer>(
        part.mesh, part.role == CarPartRole::Track ? TreadMaterial() : PaintMaterial());
    switch (part.role) {
      case CarPartRole::Part: {
        model.parts.push_back(object);
        auto& collider = object->AddComponent<engine::MeshCollider>(part.mesh);
        collider.convex = true;
        // Starts disabled, so the parts of an intact car don't collide on their own. parts and
        // partColliders grow together: the same index means the same part.
        collider.SetEnabled(false);
        model.partColliders.push_back(&collider);
        break;
      }
      case CarPartRole::FrontWheel: model.frontWheels.push_back(&object->GetTransform()); break;
      case CarPartRole::RearWheel: model.rearWheels.push_back(&object->GetTransform()); break;
      // Bands are kept as renderers rather than transforms, because a tread moves by scrolling its
      // texture and not by turning.
      case CarPartRole::Track: model.caterpillarBands.push_back(&renderer); break;
    }
  }
  model.centerOffset = bp.centerOffset;
  model.width = bp.width;
  model.length = bp.length;
  return model;
}

}  // namespace game

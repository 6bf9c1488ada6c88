/*
 * Paints the interface's images in code, so no picture files are read here. Each function makes a
 * canvas, layers shapes from back to front and lets Make wrap the result as a named sprite. Most
 * depth effects come from painting a shape dark and slightly larger or lower, then again in its
 * own colour on top, so the order of fills is part of the drawing. Coordinates are in pixels with
 * y growing upwards. All() lists the functions by sprite name and paints nothing until an entry is
 * called.
 */
#include "art/ui_sprite_painter.h"

#include <cmath>
#include <numbers>

#include "art/vector_canvas.h"

namespace game {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector4;

namespace {

// The packed number has no alpha, so that is passed separately; 0xFFB800 gives about 1, 0.72, 0.
Color Hex(unsigned rgb, float a = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

constexpr Color WhiteColor{1, 1, 1, 1};
const Color Outline = Hex(0x1B1F3B);
const Color GoldDark = Hex(0xC97A00);
const Color Gold = Hex(0xFFB800);
const Color GoldLight = Hex(0xFFE27A);

// The images that pass a border make it wider than their corner radius, 32 for 28, 44 for 40 and
// 32 for 26, so the rounded corners lie within it.
std::shared_ptr<engine::Sprite> Make(const std::string& name, const VectorCanvas& canvas, Vector4 border = {0, 0, 0, 0}) {
  auto texture = canvas.ToTexture(name);
  Rect whole{0, 0, static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height())};
  return engine::Sprite::Create(name, std::move(texture), whole, {0.5f, 0.5f}, 100.0f, border);
}

std::shared_ptr<engine::Sprite> White() {
  VectorCanvas c(4, 4);
  c.FillRoundedRect({0, 0, 4, 4}, 0, WhiteColor);
  return Make("UI/White", c);
}

std::shared_ptr<engine::Sprite> Circle() {
  VectorCanvas c(128, 128);
  c.FillCircle({64, 64}, 62, WhiteColor);
  return Make("UI/Circle", c);
}

std::shared_ptr<engine::Sprite> RoundedPanel() {
  VectorCanvas c(96, 96);
  c.FillRoundedRect({0, 0, 96, 96}, 28, Hex(0xD5DBE6));
  // Inset by 3 at the sides and top but 5 at the bottom, so the grey below shows as a thin rim
  // with a heavier lower edge.
  c.FillRoundedRect({3, 5, 90, 88}, 25, Paint::Vertical(Hex(0xF3F6FA), WhiteColor, 5, 93));
  return Make("UI/RoundedPanel", c, {32, 32, 32, 32});
}

/** A raised, rounded button: a darker lip under a gradient face and a soft shine on top. */
std::shared_ptr<engine::Sprite> Button(const std::string& name, Color top, Color bottom, Color lip) {
  VectorCanvas c(128, 128);
  c.FillRoundedRect({0, 0, 128, 124}, 40, lip);
  // Starts 10 higher than the lip, which leaves that much of it showing at the bottom. The lip
  // ends at 124 and the face at 128, so no lip shows above the face.
  c.FillRoundedRect({0, 10, 128, 118}, 40, Paint::Vertical(bottom, top, 10, 128));
  c.FillRoundedRect({12, 72, 104, 46}, 24, Color{1, 1, 1, 0.22f});
  return Make(name, c, {44, 48, 44, 44});
}

std::shared_ptr<engine::Sprite> Coin() {
  VectorCanvas c(128, 128);
  Vector2 m{64, 64};
  c.FillCircle(m, 62, GoldDark);
  // Centred 3 above the dark disc and 6 smaller: the rim is 9 thick at the bottom and 3 at the
  // top, as if the coin stood up from the page.
  c.FillCircle({64, 67}, 56, Paint::Vertical(Gold, GoldLight, 10, 122));
  c.FillRing({64, 67}, 42, 5, GoldDark);
  c.FillStar({64, 66}, 28, 12, 5, GoldDark);
  // Smaller and 2 higher than the dark star, which remains as its shadow.
  c.FillStar({64, 68}, 26, 11, 5, Hex(0xFFF4C4));
  c.FillCapsule({34, 96}, {46, 108}, 5, Color{1, 1, 1, 0.6f});
  return Make("UI/Coin", c);
}

std::shared_ptr<engine::Sprite> Diamond() {
  VectorCanvas c(128, 128);
  const Vector2 outline[5] = {{14, 84}, {38, 110}, {90, 110}, {114, 84}, {64, 14}};
  // The facets below cover this whole shape between them, so the extra 4 is what stays visible as
  // the dark edge.
  c.FillPolygon(outline, Hex(0x0D3B8C), 4);
  const Vector2 crown[4] = {{14, 84}, {38, 110}, {90, 110}, {114, 84}};
  c.FillPolygon(crown, Hex(0x8FE3FF));
  const Vector2 left[3] = {{14, 84}, {64, 84}, {64, 14}};
  c.FillPolygon(left, Hex(0x36B7F0));
  const Vector2 right[3] = {{64, 84}, {114, 84}, {64, 14}};
  c.FillPolygon(right, Hex(0x1E7FD8));
  // Its lower tip meets the two lower facets at (64, 84), so the stone seems to have one ridge
  // down the middle.
  const Vector2 table[3] = {{38, 110}, {64, 84}, {90, 110}};
  c.FillPolygon(table, Hex(0xD8F7FF));
  const Vector2 shine[3] = {{30, 88}, {44, 88}, {56, 60}};
  c.FillPolygon(shine, Color{1, 1, 1, 0.55f});
  return Make("UI/Diamond", c);
}

std::shared_ptr<engine::Sprite> GiftBox() {
  VectorCanvas c(128, 128);
  Color ribbon = Hex(0xFFD23F), ribbonDark = Hex(0xE0A800);
  // Box and lid are each painted twice, dark and then 4 smaller on every side, which leaves an
  // even outline.
  c.FillRoundedRect({18, 6, 92, 70}, 8, Outline);
  c.FillRoundedRect({22, 10, 84, 62}, 6, Paint::Vertical(Hex(0xC81D3A), Hex(0xF0445A), 10, 72));
  // The lid comes after the box and covers its top edge, from y 64 to 76.
  c.FillRoundedRect({10, 64, 108, 30}, 8, Outline);
  c.FillRoundedRect({14, 68, 100, 22}, 6, Paint::Vertical(Hex(0xE0364E), Hex(0xFF6B7D), 68, 90));
  c.FillRoundedRect({56, 10, 16, 80}, 2, Paint::Vertical(ribbonDark, ribbon, 10, 90));
  // The bow: two loops and a knot.
  const Vector2 loopL[4] = {{62, 92}, {34, 118}, {24, 104}, {40, 92}};
  const Vector2 loopR[4] = {{66, 92}, {94, 118}, {104, 104}, {88, 92}};
  // Both dark loops go down before either coloured one, so no outline cuts across a finished loop.
  c.FillPolygon(loopL, Outline, 3);
  c.FillPolygon(loopR, Outline, 3);
  c.FillPolygon(loopL, ribbon);
  c.FillPolygon(loopR, ribbon);
  // The knot is last because it hides the inner ends of both loops.
  c.FillCircle({64, 94}, 10, Outline);
  c.FillCircle({64, 94}, 7, ribbonDark);
  return Make("UI/GiftBox", c);
}

std::shared_ptr<engine::Sprite> Parachute() {
  VectorCanvas c(128, 128);
  Vector2 top{64, 70};
  // The upper half disc; the six coloured sectors are 4 smaller, so it shows as a rim round the
  // canopy.
  c.FillSector(top, 56, 0, 180, Outline);
  for (int i = 0; i < 6; ++i)
    c.FillSector(top, 52, static_cast<float>(i) * 30.0f, static_cast<float>(i + 1) * 30.0f,
                 i % 2 == 0 ? Hex(0xFF5A5F) : WhiteColor);
  const float xs[4] = {14, 40, 88, 114}, ends[4] = {50, 58, 70, 78};
  // The cords run from the canopy's lower edge to y 36, which is inside the crate's outline, and
  // the crate painted next hides their ends.
  for (int i = 0; i < 4; ++i) c.FillCapsule({xs[i], 70}, {ends[i], 36}, 1.4f, Outline);
  c.FillRoundedRect({42, 6, 44, 32}, 4, Outline);
  c.FillRoundedRect({45, 9, 38, 26}, 3, Paint::Vertical(Hex(0xA8662C), Hex(0xD08A45), 9, 35));
  c.FillCapsule({48, 12}, {80, 32}, 2.5f, Hex(0x7A4A1E));
  c.FillCapsule({48, 32}, {80, 12}, 2.5f, Hex(0x7A4A1E));
  return Make("UI/Parachute", c);
}

std::shared_ptr<engine::Sprite> Slot() {
  VectorCanvas c(192, 160);
  c.FillRoundedRect({0, 0, 192, 160}, 26, Hex(0x222C42));
  // Raised by 8, so the darker base shows as a lip along the bottom.
  c.FillRoundedRect({0, 8, 192, 152}, 26, Paint::Vertical(Hex(0x3A4A6B), Hex(0x4E6290), 8, 160));
  c.FillRoundedRect({12, 20, 168, 128}, 18, Paint::Vertical(Hex(0x32405E), Hex(0x3E5078), 20, 148));
  // Parking lines and the wheel stop the car stands against.
  c.FillRoundedRect({24, 34, 8, 100}, 4, Color{1, 1, 1, 0.28f});
  c.FillRoundedRect({160, 34, 8, 100}, 4, Color{1, 1, 1, 0.28f});
  c.FillRoundedRect({70, 28, 52, 10}, 5, Color{1, 0.8f, 0.2f, 0.6f});
  return Make("UI/Slot", c, {32, 32, 32, 32});
}

void TrashBody(VectorCanvas& c) {
  const Vector2 body[4] = {{32, 8}, {96, 8}, {104, 86}, {24, 86}};
  c.FillPolygon(body, Outline, 4);
  c.FillPolygon(body, Paint::Vertical(Hex(0x8A96A3), Hex(0xC9D1D9), 8, 86));
  // The ribs lean outwards with the can's sides: the left one goes from 46 to 44.2, the middle one
  // stays upright.
  for (float x : {46.0f, 64.0f, 82.0f}) c.FillCapsule({x, 20}, {x + (x - 64) * 0.1f, 74}, 3, Hex(0x6B7785));
}

// Both states share the body and differ only in the lid and handle, so swapping one image for the
// other does not make the can jump.
std::shared_ptr<engine::Sprite> Trash(bool open) {
  VectorCanvas c(128, 128);
  TrashBody(c);
  Vector2 lid[4] = {{14, 90}, {114, 90}, {114, 104}, {14, 104}};
  Vector2 handle[4] = {{50, 104}, {78, 104}, {78, 114}, {50, 114}};
  if (open) {
    // The lid swings up about its left end.
    float a = glm::radians(28.0f);
    auto turn = [&](Vector2 p) {
      // Turns about the lid's own lower left corner, which therefore stays put. The angle is
      // positive and y grows upwards, so the right end lifts: the handle's corner (50, 104) moves
      // to about (39, 119).
      Vector2 d = p - Vector2{14, 90};
      return Vector2{14, 90} + Vector2{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
    };
    for (auto& p : lid) p = turn(p);
    for (auto& p : handle) p = turn(p);
  }
  // Before the lid, whose outline then covers the handle's foot.
  c.FillPolygon(handle, Outline, 3);
  c.FillPolygon(handle, Hex(0x7B8794));
  c.FillPolygon(lid, Outline, 3);
  c.FillPolygon(lid, Paint::Vertical(Hex(0x6B7785), Hex(0x9AA5B1), 90, 120));
  return Make(open ? "UI/TrashOpen" : "UI/Trash", c);
}

std::shared_ptr<engine::Sprite> Star() {
  VectorCanvas c(128, 128);
  c.FillStar({64, 60}, 60, 27, 5, GoldDark);
  // Smaller and 2 higher than the dark star, which leaves a border that is heavier below.
  c.FillStar({64, 62}, 52, 23, 5, Paint::Vertical(Gold, GoldLight, 10, 118));
  return Make("UI/Star", c);
}

std::shared_ptr<engine::Sprite> Lock() {
  VectorCanvas c(128, 128);
  // The broad dark ring under a narrower light one leaves an edge on both sides of the shackle.
  c.FillRing({64, 78}, 28, 18, Outline);
  c.FillRing({64, 78}, 28, 11, Hex(0xB8C2CC));
  // Reaches up to y 78, the ring's centre, so the body hides the lower half of the ring and an
  // arch remains.
  c.FillRoundedRect({20, 4, 88, 74}, 14, Outline);
  c.FillRoundedRect({24, 8, 80, 66}, 11, Paint::Vertical(Gold, GoldLight, 8, 74));
  c.FillCircle({64, 46}, 10, Outline);
  c.FillRoundedRect({59, 20, 10, 26}, 4, Outline);
  return Make("UI/Lock", c);
}

std::shared_ptr<engine::Sprite> Arrow() {
  VectorCanvas c(128, 128);
  const Vector2 arrow[7] = {{14, 50}, {66, 50}, {66, 22}, {114, 64}, {66, 106}, {66, 78}, {14, 78}};
  c.FillPolygon(arrow, WhiteColor, 2);
  return Make("UI/Arrow", c);
}

// A gloved hand pointing up, its fingertip at the top centre-left of the image; the tutorial's
// lessons tap and drag with it.
std::shared_ptr<engine::Sprite> Hand() {
  VectorCanvas c(128, 176);
  const Paint glove = Paint::Vertical(Hex(0xDDE4EE), WhiteColor, 10, 170);
  // Paints a shape twice, 7 larger in the outline colour and then in the glove's. Doing this part
  // by part lays each new outline over the glove already there, which is what separates the
  // fingers; the pointing finger comes last and lies on top.
  auto part = [&](auto&& draw) {
    draw(7.0f, Paint(Outline));
    draw(0.0f, glove);
  };
  // Moving the corner by grow, widening by twice that and adding it to the radius keeps the rim
  // equally thick all round, corners included.
  part([&](float grow, const Paint& p) { c.FillRoundedRect({28 - grow, 12 - grow, 70 + 2 * grow, 84 + 2 * grow}, 26 + grow, p); });
  part([&](float grow, const Paint& p) { c.FillCapsule({38, 58}, {18, 86}, 12 + grow, p); });
  part([&](float grow, const Paint& p) { c.FillCapsule({70, 40}, {92, 40}, 12 + grow, p); });
  part([&](float grow, const Paint& p) { c.FillCapsule({70, 62}, {96, 62}, 13 + grow, p); });
  part([&](float grow, const Paint& p) { c.FillCapsule({68, 86}, {94, 86}, 13 + grow, p); });
  part([&](float grow, const Paint& p) { c.FillCapsule({48, 92}, {48, 152}, 15 + grow, p); });
  return Make("UI/Hand", c);
}

std::shared_ptr<engine::Sprite> Gear() {
  VectorCanvas c(128, 128);
  std::vector<Vector2> pts;
  const int teeth = 8;
  for (int i = 0; i < teeth; ++i) {
    float base = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / teeth;
    float step = 2 * std::numbers::pi_v<float> / teeth;
    // Shares of one tooth's 45 degrees: it leaves the root circle at 0, reaches the tip at 8.1,
    // holds it to 22.5 and is back down at 30.6. The rest is the gap to the next tooth.
    const float spans[4] = {0.0f, 0.18f, 0.5f, 0.68f};
    const float radii[4] = {44, 58, 58, 44};
    for (int k = 0; k < 4; ++k) {
      float a = base + spans[k] * step;
      pts.push_back(Vector2{64, 64} + Vector2{std::cos(a), std::sin(a)} * radii[k]);
    }
  }
  c.FillPolygon(pts, Hex(0x5B6577), 3);
  c.FillPolygon(pts, Paint::Vertical(Hex(0xC9D1D9), Hex(0xF2F5F8), 6, 122));
  c.FillCircle({64, 64}, 24, Hex(0x5B6577));
  // Cuts a real hole, so it must follow the fills; a dark ring from radius 17 to 24 remains.
  c.ClearCircle({64, 64}, 17);
  return Make("UI/Gear", c);
}

std::shared_ptr<engine::Sprite> LuckyWheel() {
  VectorCanvas c(256, 256);
  Vector2 m{128, 128};
  c.FillCircle(m, 126, Hex(0x2A1F5C));
  c.FillCircle(m, 118, Hex(0x4B3A9A));
  const unsigned colours[8] = {0xFF5A5F, 0xFFC93C, 0x3DDC97, 0x3FA9F5, 0x8E5CF7, 0xFF8C1A, 0xFF77C8, 0x12D6DF};
  // The sectors go anticlockwise from the top, 45 degrees each, so a boundary, not a sector's
  // middle, points straight up. The first covers 90 to 135 degrees.
  for (int i = 0; i < 8; ++i)
    c.FillSector(m, 106, 90.0f + 45.0f * static_cast<float>(i), 90.0f + 45.0f * static_cast<float>(i + 1), Hex(colours[i]));
  // The dividers follow the sectors so that they cover the joins.
  for (int i = 0; i < 8; ++i) {
    float a = glm::radians(90.0f + 45.0f * static_cast<float>(i));
    c.FillCapsule(m, m + Vector2{std::cos(a), std::sin(a)} * 106.0f, 2, WhiteColor);
  }
  for (int i = 0; i < 16; ++i) {
    // The 11.25 degree shift is half a step, which keeps the bulbs off the dividers. At radius 112
    // they reach from 107.5 to 116.5, inside the rim between 106 and 118.
    float a = glm::radians(22.5f * static_cast<float>(i) + 11.25f);
    c.FillCircle(m + Vector2{std::cos(a), std::sin(a)} * 112.0f, 4.5f, i % 2 == 0 ? GoldLight : WhiteColor);
  }
  // Covers the point where the dividers meet.
  c.FillCircle(m, 22, GoldDark);
  c.FillCircle(m, 17, Paint::Vertical(Gold, GoldLight, 111, 145));
  return Make("UI/Wheel", c);
}

std::shared_ptr<engine::Sprite> PrizeWheel() {
  // Six sectors with their boundaries 30 degrees either side of the top.
  VectorCanvas c(256, 256);
  Vector2 m{128, 128};
  c.FillCircle(m, 126, Hex(0x2A1F5C));
  c.FillCircle(m, 118, Hex(0x4B3A9A));
  const unsigned colours[6] = {0xFFC93C, 0xFF5A5F, 0x3DDC97, 0x3FA9F5, 0xFF8C1A, 0x8E5CF7};
  // Starting at 0 puts the second sector, 60 to 120 degrees, squarely at the top, unlike
  // LuckyWheel, where a boundary is there.
  for (int i = 0; i < 6; ++i)
    c.FillSector(m, 108, 60.0f * static_cast<float>(i), 60.0f * static_cast<float>(i + 1), Hex(colours[i]));
  for (int i = 0; i < 6; ++i) {
    float a = glm::radians(60.0f * static_cast<float>(i));
    c.FillCapsule(m, m + Vector2{std::cos(a), std::sin(a)} * 108.0f, 2.5f, WhiteColor);
  }
  c.FillCircle(m, 24, GoldDark);
  c.FillCircle(m, 18, Paint::Vertical(Gold, GoldLight, 110, 146));
  return Make("UI/PrizeWheel", c);
}

/** Glyph strokes of the logo's letters in a box 0.7 wide and 1 high. */
std::vector<std::vector<Vector2>> Glyph(char letter) {
  // The first point is repeated at the end, since a stroke is drawn only between neighbouring
  // points and the ring would stay open otherwise.
  const std::vector<Vector2> ring = {{0.15f, 0}, {0.55f, 0}, {0.7f, 0.2f}, {0.7f, 0.8f}, {0.55f, 1},
                                     {0.15f, 1}, {0, 0.8f},  {0, 0.2f},    {0.15f, 0}};
  switch (letter) {
    case 'T': return {{{0, 1}, {0.7f, 1}}, {{0.35f, 1}, {0.35f, 0}}};
    case 'O': return {ring};
    case 'R': return {{{0, 0}, {0, 1}, {0.5f, 1}, {0.7f, 0.85f}, {0.7f, 0.65f}, {0.5f, 0.5f}, {0, 0.5f}}, {{0.38f, 0.5f}, {0.7f, 0}}};
    case 'Q': return {ring, {{0.42f, 0.22f}, {0.74f, -0.06f}}};
    case 'U': return {{{0, 1}, {0, 0.2f}, {0.15f, 0}, {0.55f, 0}, {0.7f, 0.2f}, {0.7f, 1}}};
    case 'E': return {{{0.7f, 1}, {0, 1}, {0, 0}, {0.7f, 0}}, {{0, 0.5f}, {0.52f, 0.5f}}};
    case 'Y': return {{{0, 1}, {0.35f, 0.5f}, {0.7f, 1}}, {{0.35f, 0.5f}, {0.35f, 0}}};
    case 'A': return {{{0, 0}, {0.35f, 1}, {0.7f, 0}}, {{0.14f, 0.38f}, {0.56f, 0.38f}}};
    case 'D': return {{{0, 0}, {0, 1}, {0.42f, 1}, {0.7f, 0.75f}, {0.7f, 0.25f}, {0.42f, 0}, {0, 0}}};
    // A character without strokes draws nothing, but StrokeText still moves on by a letter's
    // width, so it acts as a space.
    default: return {};
  }
}

void StrokeText(VectorCanvas& c, const std::string& text, Vector2 origin, float height, float spacing, float radius,
                const Paint& paint, Vector2 offset = {0, 0}) {
  // Only x advances; multiplying origin by (0, 1) in the loop keeps its height and drops its
  // starting x, which this variable already holds.
  float x = origin.x;
  for (char ch : text) {
    for (const auto& line : Glyph(ch))
      for (std::size_t i = 0; i + 1 < line.size(); ++i)
        c.FillCapsule(origin * Vector2{0, 1} + Vector2{x, 0} + line[i] * height + offset,
                      origin * Vector2{0, 1} + Vector2{x, 0} + line[i + 1] * height + offset, radius, paint);
    // A letter is 0.7 of the height wide: at height 86 and spacing 20 the next one starts 80.2
    // further on.
    x += 0.7f * height + spacing;
  }
}

std::shared_ptr<engine::Sprite> Logo() {
  VectorCanvas c(512, 256);
  struct Line {
    std::string text;
    float y, height;
  };
  const Line lines[2] = {{"TORQUE", 146, 86}, {"YARD", 26, 86}};
  for (const Line& line : lines) {
    // There is one gap fewer than letters: TORQUE is 6 x 60.2 + 5 x 20 = 461.2 wide and so starts
    // at x 25.4. The text must not be empty, as size() - 1 is unsigned and would wrap.
    float spacing = 20, width = static_cast<float>(line.text.size()) * 0.7f * line.height +
                                 static_cast<float>(line.text.size() - 1) * spacing;
    Vector2 origin{(512 - width) * 0.5f, line.y};
    // Back to front: shadow, outline, face, shine. Each pass covers the whole word, because an
    // outline reaches 15 into a gap of 20 and, drawn letter by letter, would cut into the face of
    // the letter before it.
    StrokeText(c, line.text, origin, line.height, spacing, 16, Hex(0xE8452C), {4, -7});
    StrokeText(c, line.text, origin, line.height, spacing, 15, Outline);
    StrokeText(c, line.text, origin, line.height, spacing, 9,
               Paint::Vertical(Hex(0xFF8C1A), Hex(0xFFE27A), line.y, line.y + line.height));
    StrokeText(c, line.text, origin, line.height, spacing, 2.5f, Color{1, 1, 1, 0.55f}, {-2, 3});
  }
  return Make("UI/Logo", c);
}

std::shared_ptr<engine::Sprite> LoadingCar() {
  VectorCanvas c(256, 128);
  const Vector2 body[10] = {{14, 30}, {14, 56}, {38, 64}, {78, 98}, {166, 98},
                            {204, 66}, {238, 60}, {244, 40}, {236, 30}, {120, 26}};
  c.FillPolygon(body, WhiteColor, 2);
  for (float x : {66.0f, 192.0f}) {
    // The three circles must keep this order: clear the wheel arch, fill a wheel 5 smaller so a
    // see-through gap surrounds it, then clear the hub.
    c.ClearCircle({x, 30}, 29);
    c.FillCircle({x, 30}, 24, WhiteColor);
    c.ClearCircle({x, 30}, 9);
  }
  return Make("UI/LoadingCar", c);
}

/** The garage behind the grid, stretched over the whole screen: a blue wall with panel seams,
 *  a floor whose tile seams run towards a vanishing point, and a soft pool of light where the
 *  cars stand. Opaque everywhere, so it hides the cameras behind it. */
std::shared_ptr<engine::Sprite> GarageBackdrop() {
  // The vanishing point lies above the wall's base, so the floor seams stop at the wall before
  // they meet.
  constexpr float w = 270, h = 480, wallBase = 298, vanishY = 380, cx = w / 2;
  VectorCanvas c(static_cast<int>(w), static_cast<int>(h));
  c.FillRoundedRect({0, wallBase, w, h - wallBase}, 0, Paint::Vertical(Hex(0x3C7FE0), Hex(0x4A8CEA), wallBase, h));
  for (float x = 22; x < w; x += 45) c.FillRoundedRect({x, wallBase, 1.5f, h - wallBase}, 0, Color{0, 0, 0, 0.06f});
  c.FillRoundedRect({0, 0, w, wallBase}, 0, Paint::Vertical(Hex(0x1D4A92), Hex(0x3169C2), 0, wallBase));
  // Seams across the floor, closer together towards the wall as they recede.
  for (float z : {1.25f, 1.6f, 2.0f, 2.6f, 3.4f}) {
    // Height after perspective, with z as distance: 1.25 gives 76, 2 gives 190 and 3.4 about 268.
    // It nears vanishY as z grows, and z has to stay below about 4.6 for the seam to remain on the
    // floor.
    const float y = vanishY - vanishY / z;
    c.FillRoundedRect({0, y - 0.6f, w, 1.2f}, 0, Color{1, 1, 1, 0.07f});
  }
  // Seams along the floor, all heading for the vanishing point above the wall's base.
  for (int k = -6; k <= 6; ++k) {
    const float atBase = cx + static_cast<float>(k) * 30.0f;
    // Ratio of the distances from the vanishing point to the wall's base and to the image's
    // bottom, about 0.216. Dividing by it extends the line: a seam 30 from the centre at the wall
    // is 139 away at the bottom.
    const float t = (vanishY - wallBase) / vanishY;
    const Vector2 far{atBase, wallBase}, near{cx + (atBase - cx) / t, 0};
    c.FillCapsule(far, near, 0.7f, Color{1, 1, 1, 0.07f});
  }
  // Fourteen faint discs from radius 150 down to 33. The centre lies under all of them and the
  // edge under one, so the light fades in small steps.
  for (int i = 0; i < 14; ++i) c.FillCircle({cx, 175}, 150.0f - static_cast<float>(i) * 9.0f, Color{0.75f, 0.88f, 1, 0.018f});
  // The skirting where the wall meets the floor.
  c.FillRoundedRect({0, wallBase - 2, w, 6}, 0, Hex(0x24508F));
  c.FillRoundedRect({0, wallBase + 4, w, 1.5f}, 0, Color{1, 1, 1, 0.12f});
  return Make("UI/GarageBackdrop", c);
}

std::shared_ptr<engine::Sprite> Spark() {
  VectorCanvas c(64, 64);
  // Eight discs from radius 30 down to 5.5 add up to a glow that is strongest in the middle.
  for (int i = 0; i < 8; ++i) c.FillCircle({32, 32}, 30.0f - static_cast<float>(i) * 3.5f, Color{1, 1, 1, 0.14f});
  return Make("Fx/Spark", c);
}

std::shared_ptr<engine::Sprite> Twinkle() {
  VectorCanvas c(64, 64);
  // A faint halo behind the thin four-pointed star.
  c.FillCircle({32, 32}, 14, Color{1, 1, 1, 0.25f});
  c.FillStar({32, 32}, 30, 5, 4, WhiteColor);
  return Make("Fx/Star", c);
}

}  // namespace

const std::vector<UiSpritePainter::Entry>& UiSpritePainter::All() {
  // Built on the first call and kept. Each name stands here and again in the function that makes
  // the sprite, so change both together. The lambdas supply arguments to the functions that need
  // them.
  static const std::vector<Entry> all = {
      {"UI/White", White},
      {"UI/Circle", Circle},
      {"UI/RoundedPanel", RoundedPanel},
      {"UI/Button", [] { return Button("UI/Button", WhiteColor, Hex(0xDCE2EA), Hex(0xA9B3C1)); }},
      {"UI/ButtonGreen", [] { return Button("UI/ButtonGreen", Hex(0x8BE66F), Hex(0x2FB344), Hex(0x1E7F30)); }},
      {"UI/ButtonOrange", [] { return Button("UI/ButtonOrange", Hex(0xFFC15C), Hex(0xFF7B1C), Hex(0xB85000)); }},
      {"UI/ButtonBlue", [] { return Button("UI/ButtonBlue", Hex(0x7DD3FF), Hex(0x2D8CF0), Hex(0x1A58A8)); }},
      {"UI/Coin", Coin},
      {"UI/Diamond", Diamond},
      {"UI/GiftBox", GiftBox},
      {"UI/Parachute", Parachute},
      {"UI/Slot", Slot},
      {"UI/Trash", [] { return Trash(false); }},
      {"UI/TrashOpen", [] { return Trash(true); }},
      {"UI/Star", Star},
      {"UI/Lock", Lock},
      {"UI/Arrow", Arrow},
      {"UI/Hand", Hand},
      {"UI/Gear", Gear},
      {"UI/Wheel", LuckyWheel},
      {"UI/PrizeWheel", PrizeWheel},
      {"UI/Logo", Logo},
      {"UI/LoadingCar", LoadingCar},
      {"UI/GarageBackdrop", GarageBackdrop},
      {"Fx/Spark", Spark},
      {"Fx/Star", Twinkle},
  };
  return all;
}

}  // namespace game

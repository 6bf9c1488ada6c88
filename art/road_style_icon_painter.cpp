/*
 * Paints three square badge icons in code, one for each road style. A style function makes a 128 x
 * 128 canvas, has PaintBadge lay the backdrop, adds its own scenery, cuts the corners with Round
 * and hands the canvas to Make, which turns it into a sprite. The order counts: later fills cover
 * earlier ones, and the corner cut has to follow the last fill. All() lists the functions by name
 * and paints nothing itself.
 */
#include "art/road_style_icon_painter.h"

#include "art/vector_canvas.h"

namespace game {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// Splits 0xRRGGBB into channels from 0 to 1: 0xE53935 becomes 229, 57 and 53 over 255.
Color Hex(unsigned rgb, float a = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

constexpr float Size = 128;
constexpr float Horizon = 70;

struct StyleLook {
  Color skyLow, skyHigh, verge, road, kerb;
};

/** The badge all styles share: sky over verge, the road narrowing to the horizon, a kerb on each
 *  side and the centre dashes; the scenery is painted on top by the style. */
void PaintBadge(VectorCanvas& c, const StyleLook& look) {
  c.FillRoundedRect({0, 0, Size, Size}, 0, look.verge);
  c.FillRoundedRect({0, Horizon, Size, Size - Horizon}, 0, Paint::Vertical(look.skyLow, look.skyHigh, Horizon, Size));
  // The kerb is a wider shape under the road, so only its edges show: 8 wide at the bottom and 1.5
  // at the horizon.
  const Vector2 kerb[4] = {{14, 0}, {114, 0}, {68, Horizon}, {60, Horizon}};
  c.FillPolygon(kerb, look.kerb);
  const Vector2 road[4] = {{22, 0}, {106, 0}, {66.5f, Horizon}, {61.5f, Horizon}};
  c.FillPolygon(road, look.road);
  for (float y : {8.0f, 30.0f, 48.0f}) {
    // Dashes shrink with distance: at y 8 one is about 15.4 long, at y 48 only 7.4, so each ends
    // before the next begins.
    const float t = y / Horizon, half = 3.0f * (1 - t) + 0.6f, len = 14.0f * (1 - t) + 3;
    const Vector2 dash[4] = {{64 - half, y}, {64 + half, y}, {64 + half * 0.8f, y + len}, {64 - half * 0.8f, y + len}};
    c.FillPolygon(dash, Color{1, 1, 1, 0.9f});
  }
}

/** The badge's rounded corners, cut once the scenery is on. */
void Round(VectorCanvas& c) { c.MaskRoundedRect({0, 0, Size, Size}, 24); }

std::shared_ptr<engine::Sprite> Make(const std::string& name, const VectorCanvas& canvas) {
  Rect whole{0, 0, static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height())};
  return engine::Sprite::Create(name, canvas.ToTexture(name), whole, {0.5f, 0.5f}, 100.0f);
}

std::shared_ptr<engine::Sprite> City() {
  VectorCanvas c(static_cast<int>(Size), static_cast<int>(Size));
  PaintBadge(c, {Hex(0xBFE3FF), Hex(0x5AA9F0), Hex(0x5E9E4A), Hex(0x4A4F5A), Hex(0xE53935)});
  // Towers on both sides of the road, with lit windows.
  const struct { float x, w, h; unsigned colour; } towers[] = {
      {10, 16, 40, 0x7A8799}, {27, 12, 28, 0x93A1B5}, {86, 14, 34, 0x93A1B5}, {101, 17, 46, 0x6C788A}};
  for (const auto& t : towers) {
    // The foot starts 2 below the horizon so that no strip of sky shows under the tower.
    c.FillRoundedRect({t.x, Horizon - 2, t.w, t.h}, 1.5f, Hex(t.colour));
    // Windows stay inside the walls: the first tower, 16 x 40, gets two columns and five rows.
    for (float wy = Horizon + 4; wy < Horizon + t.h - 5; wy += 7)
      for (float wx = t.x + 3; wx < t.x + t.w - 4; wx += 5) c.FillRoundedRect({wx, wy, 2.5f, 3.5f}, 0.5f, Hex(0xFFE27A));
  }
  Round(c);
  return Make("RoadStyle/City", c);
}

std::shared_ptr<engine::Sprite> Desert() {
  VectorCanvas c(static_cast<int>(Size), static_cast<int>(Size));
  PaintBadge(c, {Hex(0xFFE0A3), Hex(0xF59E42), Hex(0xE2B86B), Hex(0x8A6B4E), Hex(0xFFFFFF)});
  c.FillCircle({96, 100}, 12, Hex(0xFFF3C4));
  // The dunes are circles centred below the horizon; this one rises to y 64 + 22 = 86.
  c.FillCircle({22, Horizon - 6}, 22, Hex(0xD9A95A));
  c.FillCircle({110, Horizon - 10}, 24, Hex(0xCF9D4E));
  // A cactus beside the road.
  c.FillCapsule({26, 30}, {26, 62}, 4.5f, Hex(0x3E8E41));
  c.FillCapsule({19, 46}, {19, 56}, 3, Hex(0x3E8E41));
  c.FillCapsule({19, 46}, {26, 46}, 3, Hex(0x3E8E41));
  c.FillCapsule({33, 42}, {33, 54}, 3, Hex(0x3E8E41));
  c.FillCapsule({33, 42}, {26, 42}, 3, Hex(0x3E8E41));
  Round(c);
  return Make("RoadStyle/Desert", c);
}

std::shared_ptr<engine::Sprite> Snow() {
  VectorCanvas c(static_cast<int>(Size), static_cast<int>(Size));
  PaintBadge(c, {Hex(0xE8F4FF), Hex(0x8EC5F5), Hex(0xF4F8FC), Hex(0x5B6C82), Hex(0x2D8CF0)});
  // Snowy mountains on the horizon and pines beside the road.
  const Vector2 peak[3] = {{70, Horizon}, {124, Horizon}, {100, Horizon + 34}};
  c.FillPolygon(peak, Hex(0xB8C7DA));
  // The cap shares the mountain's tip and stays within its slopes, which span about 90 to 108 at
  // this height.
  const Vector2 cap[3] = {{93, Horizon + 23}, {107, Horizon + 23}, {100, Horizon + 34}};
  c.FillPolygon(cap, Hex(0xFFFFFF));
  for (const Vector2 base : {Vector2{18, 40}, Vector2{108, 30}, Vector2{32, 58}}) {
    c.FillRoundedRect({base.x - 2, base.y - 6, 4, 8}, 1, Hex(0x6D4C41));
    for (int tier = 0; tier < 3; ++tier) {
      // Each tier is 12 high but starts 8 above the last, so tiers overlap by 4 while half shrinks
      // from 11 to 8 to 5.
      const float y = base.y + static_cast<float>(tier) * 8, half = 11.0f - static_cast<float>(tier) * 3;
      const Vector2 tri[3] = {{base.x - half, y}, {base.x + half, y}, {base.x, y + 12}};
      c.FillPolygon(tri, Hex(0x2E7D5B));
    }
    const Vector2 top[3] = {{base.x - 3, base.y + 20}, {base.x + 3, base.y + 20}, {base.x, base.y + 28}};
    c.FillPolygon(top, Hex(0xFFFFFF));
  }
  Round(c);
  return Make("RoadStyle/Snow", c);
}

}  // namespace

const std::vector<UiSpritePainter::Entry>& RoadStyleIconPainter::All() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<UiSpritePainter::Entry> entries{{"RoadStyle/City", City}, {"RoadStyle/Desert", Desert}, {"RoadStyle/Snow", Snow}};
  return entries;
}

}  // namespace game

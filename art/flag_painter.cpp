/*
 * Turns authored flag layers into a small texture in two stages. Parse reads the JSON into
 * FlagDesign values and rejects layers that Paint could not index or divide by, so Paint carries
 * no checks of its own and relies on its input having passed Parse. Paint converts each layer's
 * area to canvas pixels, then draws the layers in list order, which makes that order the stacking
 * order. The diagonal bands of a saltire are cut to the area by ClipToRect, and the rounded
 * corners are masked once at the end.
 */
#include "art/flag_painter.h"

#include <algorithm>
#include <fmt/format.h>
#include <numeric>
#include <set>
#include <stdexcept>

#include "art/vector_canvas.h"

namespace game {

using engine::Vector2;

std::span<const framework::EnumName<FlagLayerType>> EnumNames(FlagLayerType) {
  // Static storage keeps the table alive after the return; the span only points at it.
  static constexpr framework::EnumName<FlagLayerType> names[] = {
      {FlagLayerType::Rect, "rect"},       {FlagLayerType::HStripes, "hstripes"}, {FlagLayerType::VStripes, "vstripes"},
      {FlagLayerType::Cross, "cross"},     {FlagLayerType::Saltire, "saltire"},   {FlagLayerType::Disc, "disc"},
      {FlagLayerType::Ring, "ring"},       {FlagLayerType::Star, "star"},         {FlagLayerType::Sector, "sector"},
      {FlagLayerType::Diamond, "diamond"}, {FlagLayerType::Dots, "dots"}};
  return names;
}

void FlagLayer::Read(framework::JsonFieldReader& r) {
  // Only the type goes through Required. The rest are read the same way for every type, and which
  // of them matter is decided by the switch in Paint.
  r.Required("type", type);
  r.Field("color", color);
  r.Field("colors", colors);
  r.Field("weights", weights);
  r.Field("area", area);
  r.Field("center", center);
  r.Field("width", width);
  r.Field("radius", radius);
  r.Field("inner", inner);
  r.Field("points", points);
  r.Field("rotation", rotation);
  r.Field("from", from);
  r.Field("to", to);
  r.Field("inset", inset);
  r.Field("rows", rows);
  r.Field("cols", cols);
}

void FlagDesign::Read(framework::JsonFieldReader& r) {
  r.Required("code", code);
  r.Required("layers", layers);
}

namespace {
// Stands for the root object of the file, whose "flags" array holds the designs.
struct FlagsFile {
  std::vector<FlagDesign> flags;
  void Read(framework::JsonFieldReader& r) { r.Required("flags", flags); }
};

/** Keeps the part of a convex polygon inside an axis-aligned rectangle. */
std::vector<Vector2> ClipToRect(std::vector<Vector2> poly, Vector2 lo, Vector2 hi) {
  // Cuts by one side per pass: left, bottom, right, then top. Even passes work on x and odd ones
  // on y, and the first two keep what lies above the limit. Each pass feeds its result to the
  // next, so the order of the points around the polygon is kept.
  for (int edge = 0; edge < 4; ++edge) {
    int axis = edge % 2;
    bool keepAbove = edge < 2;
    float limit = keepAbove ? lo[axis] : hi[axis];
    auto inside = [&](Vector2 p) { return keepAbove ? p[axis] >= limit : p[axis] <= limit; };
    std::vector<Vector2> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
      if (inside(a)) out.push_back(a);
      // An edge that crosses the limit adds the crossing point. Its two ends lie on different
      // sides, so the divisor below cannot be zero. With a at 10, b at -10 and a limit of 0, t is
      // 0.5.
      if (inside(a) != inside(b)) {
        float t = (limit - a[axis]) / (b[axis] - a[axis]);
        out.push_back(a + (b - a) * t);
      }
    }
    poly = std::move(out);
    // Fewer than three points enclose no area, so the caller gets an empty list and draws nothing.
    if (poly.size() < 3) return {};
  }
  return poly;
}
}  // namespace

std::vector<FlagDesign> FlagPainter::Parse(std::span<const std::uint8_t> bytes, const std::string& file) {
  FlagsFile data;
  framework::ReadJsonObject(framework::ParseJsonFile(bytes, file), file, data);
  std::set<std::string> codes;
  for (const FlagDesign& flag : data.flags) {
    // insert reports false in second when the code is already in the set, so one call both tests
    // and records it.
    if (flag.code.empty() || !codes.insert(flag.code).second)
      throw std::invalid_argument(fmt::format("{0}: flag code '{1}' is empty or given twice", file, flag.code));
    for (const FlagLayer& layer : flag.layers) {
      bool stripes = layer.type == FlagLayerType::HStripes || layer.type == FlagLayerType::VStripes;
      // Missing weights are fine and mean equal stripes. A list of another length is refused
      // because Paint walks colors and weights with the same index.
      if (stripes && (layer.colors.empty() || (!layer.weights.empty() && layer.weights.size() != layer.colors.size())))
        throw std::invalid_argument(
            fmt::format("{0}: flag '{1}' has stripes without colours or with weights that do not match", file, flag.code));
      // Checked for every layer type, even those that ignore these fields; the defaults of 1, 1
      // and 5 pass. Paint divides by rows and cols when it lays out dots.
      if (layer.rows < 1 || layer.cols < 1 || layer.points < 2)
        throw std::invalid_argument(fmt::format("{0}: flag '{1}' has a layer with too few rows, columns or points", file,
                                                flag.code));
    }
  }
  return data.flags;
}

std::shared_ptr<engine::Texture> FlagPainter::Paint(const FlagDesign& flag) {
  VectorCanvas canvas(Width, Height);
  const float W = Width, H = Height;
  // Authored y runs down the flag; the canvas's runs up.
  auto at = [&](Vector2 p) { return Vector2{p.x * W, (1 - p.y) * H}; };
  for (const FlagLayer& l : flag.layers) {
    // The flip in at swaps top and bottom, so the low corner comes from the area's lower authored
    // edge, y + height. For area {0, 0, 0.5, 0.5}, lo is (0, 32) and hi is (48, 64): the top left
    // quarter of the flag.
    Vector2 lo = at({l.area.x, l.area.y + l.area.w}), hi = at({l.area.x + l.area.z, l.area.y});
    engine::Rect area{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    switch (l.type) {
      case FlagLayerType::Rect: canvas.FillRoundedRect(area, 0, l.color); break;
      case FlagLayerType::HStripes:
      case FlagLayerType::VStripes: {
        std::vector<float> w = l.weights.empty() ? std::vector<float>(l.colors.size(), 1.0f) : l.weights;
        // Weights are relative and need not add up to 1. Weights 1, 2, 1 over the full height of
        // 64 give stripes of 16, 32 and 16 pixels.
        float total = std::accumulate(w.begin(), w.end(), 0.0f), pos = 0;
        for (std::size_t i = 0; i < l.colors.size(); ++i) {
          float a = pos / total, b = (pos + w[i]) / total;
          pos += w[i];
          // Horizontal stripes are measured down from YMax so the first colour ends up on top;
          // vertical ones start at the left.
          if (l.type == FlagLayerType::HStripes)
            canvas.FillRoundedRect({area.x, area.YMax() - b * area.height, area.width, (b - a) * area.height}, 0, l.colors[i]);
          else
            canvas.FillRoundedRect({area.x + a * area.width, area.y, (b - a) * area.width, area.height}, 0, l.colors[i]);
        }
        break;
      }
      case FlagLayerType::Cross: {
        Vector2 c = at(l.center);
        // Both bars take their thickness from the height, so they come out equally thick on a flag
        // that is wider than tall. The default 0.2 gives 12.8 pixels. The centre is in whole-flag
        // coordinates, while the area sets how long the bars are.
        float half = l.width * H * 0.5f;
        canvas.FillRoundedRect({c.x - half, area.y, half * 2, area.height}, 0, l.color);
        canvas.FillRoundedRect({area.x, c.y - half, area.width, half * 2}, 0, l.color);
        break;
      }
      case FlagLayerType::Saltire: {
        float half = l.width * H * 0.5f;
        // The first band climbs from bottom left to top right, the second falls from top left to
        // bottom right.
        for (int d = 0; d < 2; ++d) {
          Vector2 a = d == 0 ? Vector2{area.x, area.y} : Vector2{area.x, area.YMax()};
          Vector2 b = d == 0 ? Vector2{area.XMax(), area.YMax()} : Vector2{area.XMax(), area.y};
          // n is the direction turned by a quarter and scaled to half the band's width, so adding
          // and subtracting it gives the two long edges.
          Vector2 dir = glm::normalize(b - a), n{-dir.y * half, dir.x * half};
          // Run the band past the corners so clipping leaves it full width at the edges.
          a -= dir * half * 2.0f;
          b += dir * half * 2.0f;
          auto band = ClipToRect({a + n, b + n, b - n, a - n}, {area.x, area.y}, {area.XMax(), area.YMax()});
          if (!band.empty()) canvas.FillPolygon(band, l.color);
        }
        break;
      }
      case FlagLayerType::Disc: canvas.FillCircle(at(l.center), l.radius * H, l.color); break;
      case FlagLayerType::Ring: canvas.FillRing(at(l.center), l.radius * H, l.width * H, l.color); break;
      case FlagLayerType::Star:
        // Without an inner radius, the default radius of 0.3 gives 19.2 pixels outside and 7.68
        // inside.
        canvas.FillStar(at(l.center), l.radius * H, (l.inner > 0 ? l.inner : l.radius * 0.4f) * H, l.points, l.color,
                        l.rotation);
        break;
      case FlagLayerType::Sector: canvas.FillSector(at(l.center), l.radius * H, l.from, l.to, l.color); break;
      case FlagLayerType::Diamond: {
        // Insets are shares of the area's own width and height, unlike radius and width, which are
        // shares of the flag's height. The default 0.1 on the whole flag puts the tips 9.6 pixels
        // from the sides and 6.4 from top and bottom.
        float ix = l.inset.x * area.width, iy = l.inset.y * area.height;
        Vector2 c = area.Center();
        const Vector2 pts[4] = {{area.x + ix, c.y}, {c.x, area.y + iy}, {area.XMax() - ix, c.y}, {c.x, area.YMax() - iy}};
        canvas.FillPolygon(pts, l.color);
        break;
      }
      case FlagLayerType::Dots:
        for (int r = 0; r < l.rows; ++r)
          for (int c = 0; c < l.cols; ++c) {
            // Alternate rows shift by half a step, as stars on a canton do.
            float fx = (static_cast<float>(c) + (r % 2 == 0 ? 0.5f : 0.75f)) / static_cast<float>(l.cols);
            // Dots sit in the middle of their row, counted down from the top: two rows land at
            // 0.25 and 0.75 of the height.
            float fy = (static_cast<float>(r) + 0.5f) / static_cast<float>(l.rows);
            canvas.FillCircle({area.x + fx * area.width * 0.95f, area.YMax() - fy * area.height}, l.radius * H, l.color);
          }
        break;
    }
  }
  // Has to follow the layers, since it must cut the corners out of everything drawn so far.
  canvas.MaskRoundedRect({0, 0, W, H}, 6);
  return canvas.ToTexture("Flag/" + flag.code);
}

}  // namespace game

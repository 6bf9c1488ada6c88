/*
 * Rasterises shapes on the CPU: most Fill methods hand Shade a bounding box and a distance
 * function, and Shade turns the distance at each pixel centre into coverage, looks up the paint
 * for that height and lets Blend composite the result. Stars and sectors first become point lists
 * and go through FillPolygon. All of them work on the same pixel array, so call order is stacking
 * order, and the clearing and masking methods affect only what was drawn before them. ToTexture
 * copies the current state into bytes, leaving the canvas usable.
 */
#include "art/vector_canvas.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <stdexcept>

namespace game {

using engine::Color;
using engine::Vector2;

namespace {

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 pa = p - a, ba = b - a;
  // The tiny floor keeps the division finite when a equals b; h is then 0 and the result is the
  // distance to a, so a zero-length capsule is drawn as a circle.
  float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-12f), 0.0f, 1.0f);
  return glm::length(pa - ba * h);
}

/** Signed distance to a simple polygon: negative inside (winding crossings decide the sign). */
float PolygonDistance(Vector2 p, std::span<const Vector2> v) {
  // Distances stay squared through the loop, so a single square root at the end is enough.
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    Vector2 e = v[j] - v[i], w = p - v[i];
    Vector2 b = w - e * std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-12f), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // An edge counts as crossed only if it spans p.y and p lies on the matching side of it.
    // Pairing >= with < makes a vertex exactly at p.y count once, not twice, and points may run in
    // either direction.
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}
}  // namespace

Color Paint::At(float y) const {
  // Equal heights mean a solid paint, and returning here also avoids dividing by zero below.
  if (y1 == y0) return bottom;
  float t = std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f);
  return bottom + (top - bottom) * t;
}

VectorCanvas::VectorCanvas(int w, int h) : width(w), height(h) {
  if (w < 1 || h < 1) throw std::invalid_argument(fmt::format("canvas size {0}x{1} is not positive", w, h));
  // Both factors are widened before multiplying, so the product cannot overflow int.
  pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), Color{0, 0, 0, 0});
}

void VectorCanvas::Blend(int x, int y, Color c, float coverage) {
  Color& dst = pixels[Index(x, y)];
  float a = c.a * coverage;
  float outA = a + dst.a * (1 - a);
  if (outA <= 0) {
    dst = Color{0, 0, 0, 0};
    return;
  }
  // Colours are weighted by alpha, then divided by the combined alpha to stay straight. White at
  // half coverage over an empty pixel gives 1 * 0.5 / 0.5, still white with alpha 0.5, so edges
  // get no dark fringe.
  engine::Vector3 rgb = (engine::Vector3(c) * a + engine::Vector3(dst) * dst.a * (1 - a)) / outA;
  dst = Color{rgb, outA};
}

template <typename Distance>
void VectorCanvas::Shade(float x0, float y0, float x1, float y1, const Paint& paint, Distance distance) {
  // The extra pixel on each side leaves room for the soft edge; clipping to the canvas keeps Index
  // in range, and a shape wholly outside gives an empty loop.
  int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1), ix1 = std::min(width - 1, static_cast<int>(std::ceil(x1)) + 1);
  int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1), iy1 = std::min(height - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // The edge ramp is one pixel wide: distance -0.5 gives 1, 0 gives 0.5, and 0.5 or more gives
      // 0.
      float coverage = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, paint.At(p.y), coverage);
    }
}

void VectorCanvas::FillCircle(Vector2 c, float r, const Paint& paint) {
  Shade(c.x - r, c.y - r, c.x + r, c.y + r, paint, [&](Vector2 p) { return glm::length(p - c) - r; });
}

void VectorCanvas::FillRing(Vector2 c, float r, float t, const Paint& paint) {
  float o = r + t * 0.5f;
  // Thickness is centred on the radius: r = 10 and t = 4 paint from 8 to 12.
  Shade(c.x - o, c.y - o, c.x + o, c.y + o, paint, [&](Vector2 p) { return std::abs(glm::length(p - c) - r) - t * 0.5f; });
}

void VectorCanvas::FillRoundedRect(engine::Rect rect, float radius, const Paint& paint) {
  Vector2 centre = rect.Center(), half = rect.Size() * 0.5f;
  // A radius above half the shorter side is cut down, so a 40x10 rectangle asked for 20 gets 5 and
  // becomes a pill.
  float r = std::min({radius, half.x, half.y});
  Shade(rect.x, rect.y, rect.XMax(), rect.YMax(), paint, [&](Vector2 p) {
    // Symmetry folds the point into one quadrant. Both parts of q are positive only in the corner
    // zone, where the length measures to the arc's centre; elsewhere the straight sides decide.
    Vector2 q = glm::abs(p - centre) - half + Vector2{r, r};
    return glm::length(glm::max(q, Vector2{0, 0})) + std::min(std::max(q.x, q.y), 0.0f) - r;
  });
}

void VectorCanvas::FillPolygon(std::span<const Vector2> points, const Paint& paint, float grow) {
  if (points.size() < 3) throw std::invalid_argument(fmt::format("a polygon needs 3 points, got {0}", points.size()));
  Vector2 lo = points[0], hi = points[0];
  for (Vector2 p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Subtracting grow moves the outline outwards and rounds its convex corners; the box widens
  // equally so the added rim is not cut off.
  Shade(lo.x - grow, lo.y - grow, hi.x + grow, hi.y + grow, paint,
        [&](Vector2 p) { return PolygonDistance(p, points) - grow; });
}

void VectorCanvas::FillCapsule(Vector2 a, Vector2 b, float r, const Paint& paint) {
  Vector2 lo = glm::min(a, b) - Vector2{r, r}, hi = glm::max(a, b) + Vector2{r, r};
  Shade(lo.x, lo.y, hi.x, hi.y, paint, [&](Vector2 p) { return SegmentDistance(p, a, b) - r; });
}

void VectorCanvas::FillStar(Vector2 c, float outer, float inner, int points, const Paint& paint, float rotation) {
  if (points < 2) throw std::invalid_argument(fmt::format("a star needs 2 points, got {0}", points));
  std::vector<Vector2> v;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate every pi / points radians: 5 points give 10 vertices, 36 degrees
    // apart, starting at 90.
    float a = glm::radians(90.0f + rotation) + std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
    float r = i % 2 == 0 ? outer : inner;
    v.push_back(c + Vector2{std::cos(a), std::sin(a)} * r);
  }
  FillPolygon(v, paint);
}

void VectorCanvas::FillSector(Vector2 c, float r, float a0, float a1, const Paint& paint) {
  std::vector<Vector2> v{c};
  // About one step per 4 degrees, so a 90 degree slice gets 22 steps. The minimum of 2 gives
  // narrow slices at least four points with the centre, enough for FillPolygon.
  int steps = std::max(2, static_cast<int>(std::abs(a1 - a0) / 4.0f));
  for (int i = 0; i <= steps; ++i) {
    float a = glm::radians(a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps));
    v.push_back(c + Vector2{std::cos(a), std::sin(a)} * r);
  }
  FillPolygon(v, paint);
}

void VectorCanvas::ClearCircle(Vector2 c, float r) {
  int x0 = std::max(0, static_cast<int>(c.x - r) - 1), x1 = std::min(width - 1, static_cast<int>(c.x + r) + 1);
  int y0 = std::max(0, static_cast<int>(c.y - r) - 1), y1 = std::min(height - 1, static_cast<int>(c.y + r) + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float d = glm::length(Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - c) - r;
      // The complement of the fill ramp: 0 well inside, 0.5 on the edge, 1 outside. Only alpha
      // shrinks; the leftover colour of a fully erased pixel has no weight in a later Blend.
      float keep = std::clamp(0.5f + d, 0.0f, 1.0f);
      pixels[Index(x, y)].a *= keep;
    }
}

void VectorCanvas::MaskRoundedRect(engine::Rect rect, float radius) {
  Vector2 centre = rect.Center(), half = rect.Size() * 0.5f;
  float r = std::min({radius, half.x, half.y});
  // Every pixel is visited, not just the rectangle's box, because those outside it are the ones to
  // clear.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      Vector2 q = glm::abs(p - centre) - half + Vector2{r, r};
      float d = glm::length(glm::max(q, Vector2{0, 0})) + std::min(std::max(q.x, q.y), 0.0f) - r;
      pixels[Index(x, y)].a *= std::clamp(0.5f - d, 0.0f, 1.0f);
    }
}

std::shared_ptr<engine::Texture> VectorCanvas::ToTexture(std::string name) const {
  auto texture = std::make_shared<engine::Texture>(width, height);
  texture->name = std::move(name);
  std::vector<std::uint8_t> bytes(pixels.size() * 4);
  // Adding 0.5 before truncation rounds to nearest, so 0.5 becomes 128; clamping first keeps the
  // value within a byte.
  auto toByte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    bytes[i * 4] = toByte(pixels[i].r);
    bytes[i * 4 + 1] = toByte(pixels[i].g);
    bytes[i * 4 + 2] = toByte(pixels[i].b);
    bytes[i * 4 + 3] = toByte(pixels[i].a);
  }
  texture->SetPixels32(std::move(bytes));
  return texture;
}

}  // namespace game

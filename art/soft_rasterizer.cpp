/*
 * Draws lit meshes into a pixel canvas on the CPU and reduces it to RGBA bytes. DrawMesh
 * transforms, culls and shades, and Triangle fills two arrays of equal size, color and depth.
 * Depth doubles as the coverage mask: a pixel still at Far has no mesh on it, which is what
 * FillEllipse and Outline test. Neither of those writes depth, so an ellipse drawn after the
 * outline would replace outline pixels. Downsample only reads, so it comes last.
 */
#include "art/soft_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace game {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {
// Clamps first, because converting an out-of-range float to a byte is undefined; adding 0.5 rounds
// to nearest, so 0.5 becomes 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

SoftRasterizer::SoftRasterizer(int w, int h) : width(w), height(h) {
  // Checked before the casts below, where a negative size would turn into a huge one.
  if (w < 1 || h < 1) throw std::invalid_argument(fmt::format("canvas size {0}x{1} is not positive", w, h));
  color.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), Color{0, 0, 0, 0});
  depth.assign(color.size(), Far);
}

void SoftRasterizer::Triangle(Vector3 a, Vector3 b, Vector3 c, Color shade) {
  // Twice the signed area. Its sign carries into inv, so points inside get positive weights for
  // either winding.
  float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  // A triangle seen edge-on covers nothing and would make inv blow up.
  if (std::abs(area) < 1e-8f) return;
  int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  // The clamped box is empty when the triangle lies wholly off the canvas.
  if (x0 > x1 || y0 > y1) return;
  float inv = 1.0f / area;
  // Barycentric weights are linear in the pixel position, so each row steps them by a constant.
  auto weight = [inv](Vector3 p, Vector3 q, float px, float py) { return ((p.x - px) * (q.y - py) - (p.y - py) * (q.x - px)) * inv; };
  const float dw0 = (b.y - c.y) * inv, dw1 = (c.y - a.y) * inv;
  for (int y = y0; y <= y1; ++y) {
    // Samples are taken at pixel centres, hence the half.
    float px = static_cast<float>(x0) + 0.5f, py = static_cast<float>(y) + 0.5f;
    float w0 = weight(b, c, px, py), w1 = weight(c, a, px, py);
    bool entered = false;
    for (int x = x0; x <= x1; ++x, w0 += dw0, w1 += dw1) {
      float w2 = 1 - w0 - w1;
      if (w0 < 0 || w1 < 0 || w2 < 0) {
        if (entered) break;  // a triangle covers one run of each row
        continue;
      }
      entered = true;
      float z = w0 * a.z + w1 * b.z + w2 * c.z;
      std::size_t i = Index(x, y);
      // On equal depth the triangle drawn first keeps the pixel.
      if (z >= depth[i]) continue;
      depth[i] = z;
      color[i] = shade;
    }
  }
}

void SoftRasterizer::DrawMesh(const engine::Mesh& mesh, const engine::Matrix4& toScreen,
                              const engine::Matrix4& normalToView, Vector3 lightDir, float ambient) {
  const auto& pos = mesh.Positions();
  const auto& nrm = mesh.Normals();
  const auto& col = mesh.Colors();
  std::vector<Vector3> screen(pos.size());
  // The w component is dropped without a divide, so toScreen has to be an affine transform.
  for (std::size_t i = 0; i < pos.size(); ++i) screen[i] = Vector3(toScreen * engine::Vector4(pos[i], 1));
  // lightDir must not be zero, as it cannot be normalised then.
  Vector3 toLight = -glm::normalize(lightDir);
  for (int s = 0; s < mesh.SubMeshCount(); ++s) {
    const auto& tris = mesh.Indices(s);
    // One or two leftover indices at the end are ignored.
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
      std::uint32_t ia = tris[t], ib = tris[t + 1], ic = tris[t + 2];
      // Flat shading takes the first corner's normal and colour for the whole triangle. A mesh
      // without normals counts as facing the viewer, so none of it is culled.
      Vector3 n = nrm.empty() ? Vector3{0, 0, -1}
                              : glm::normalize(Vector3(normalToView * engine::Vector4(nrm[ia], 0)));
      if (n.z > 0.02f) continue;  // facing away from the viewer
      // Runs from ambient up to 1: with ambient 0.4 and a dot product of 0.5 the light is 0.7.
      float light = ambient + (1 - ambient) * std::max(0.0f, glm::dot(n, toLight));
      Color base = col.empty() ? engine::Colors::White : col[ia];
      Color shade{std::min(1.0f, base.r * light), std::min(1.0f, base.g * light), std::min(1.0f, base.b * light), 1};
      Triangle(screen[ia], screen[ib], screen[ic], shade);
    }
  }
}

void SoftRasterizer::FillEllipse(Vector2 center, Vector2 radius, Color c) {
  int x0 = std::max(0, static_cast<int>(center.x - radius.x)), x1 = std::min(width - 1, static_cast<int>(center.x + radius.x));
  int y0 = std::max(0, static_cast<int>(center.y - radius.y)), y1 = std::min(height - 1, static_cast<int>(center.y + radius.y));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Measured in radii, so the rim is at length 1 whatever the ellipse's shape.
      Vector2 d = (Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - center) / radius;
      float r = glm::dot(d, d);
      if (r > 1) continue;
      std::size_t i = Index(x, y);
      // Mesh pixels are left alone, even those drawn before the ellipse. Elsewhere the colour is
      // replaced, not blended.
      if (depth[i] < Far) continue;
      // Darkest in the middle, fading to nothing at the rim.
      color[i] = Color{c.r, c.g, c.b, c.a * (1 - r)};
    }
}

void SoftRasterizer::Outline(Color c, int thickness) {
  // Grow the silhouette by a square of thickness: a running count along each row, then along
  // each column, tells whether any covered pixel lies within reach.
  std::vector<int> prefix(static_cast<std::size_t>(std::max(width, height)) + 1);
  std::vector<std::uint8_t> grown(color.size());
  for (int y = 0; y < height; ++y) {
    // prefix[k] counts the covered pixels among the first k, so one subtraction counts any span.
    for (int x = 0; x < width; ++x) prefix[static_cast<std::size_t>(x) + 1] = prefix[static_cast<std::size_t>(x)] + (depth[Index(x, y)] < Far);
    for (int x = 0; x < width; ++x) {
      // With thickness 2, x 5 looks at pixels 3 to 7; hi is one past the last.
      int lo = std::max(0, x - thickness), hi = std::min(width, x + thickness + 1);
      grown[Index(x, y)] = prefix[static_cast<std::size_t>(hi)] - prefix[static_cast<std::size_t>(lo)] > 0;
    }
  }
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) prefix[static_cast<std::size_t>(y) + 1] = prefix[static_cast<std::size_t>(y)] + grown[Index(x, y)];
    for (int y = 0; y < height; ++y) {
      std::size_t i = Index(x, y);
      // The mesh keeps its own colour; only pixels around it are painted.
      if (depth[i] < Far) continue;
      int lo = std::max(0, y - thickness), hi = std::min(height, y + thickness + 1);
      if (prefix[static_cast<std::size_t>(hi)] - prefix[static_cast<std::size_t>(lo)] > 0) color[i] = c;
    }
  }
}

std::vector<std::uint8_t> SoftRasterizer::Downsample(int factor) const {
  if (factor < 1 || width % factor != 0 || height % factor != 0)
    throw std::invalid_argument(fmt::format("cannot downsample {0}x{1} by {2}", width, height, factor));
  int w = width / factor, h = height / factor;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  // Alpha is averaged over the whole block but colour only by its alpha: one opaque red sample
  // among four gives pure red at alpha 64.
  float n = static_cast<float>(factor * factor);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Average with premultiplied alpha so transparent neighbours do not darken the edge.
      engine::Vector3 rgb{0, 0, 0};
      float a = 0;
      for (int sy = 0; sy < factor; ++sy)
        for (int sx = 0; sx < factor; ++sx) {
          const Color& p = color[Index(x * factor + sx, y * factor + sy)];
          rgb += engine::Vector3(p) * p.a;
          a += p.a;
        }
      std::size_t o = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
      engine::Vector3 c = a > 0 ? rgb / a : engine::Vector3{0, 0, 0};
      out[o] = ToByte(c.r);
      out[o + 1] = ToByte(c.g);
      out[o + 2] = ToByte(c.b);
      out[o + 3] = ToByte(a / n);
    }
  return out;
}

}  // namespace game

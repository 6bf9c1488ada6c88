#pragma once
// A small CPU rasteriser for icons: flat-shaded triangles with a depth buffer into an RGBA
// canvas, a dark outline round the silhouette, and a box-filtered downsample for smooth edges.
// It needs no graphics device, so icons are made the same way in tools, tests and the game.
#include <cstdint>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/mesh.h"

namespace game {

class SoftRasterizer {
 public:
  /** A canvas of width x height pixels, cleared to transparent; sizes below 1 are an argument error. */
  SoftRasterizer(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }

  /** Draws a mesh. toScreen maps model positions to (pixel x, pixel y, depth), depth growing away
   *  from the viewer; normalToView turns normals into the same frame for lighting and culling.
   *  lightDir points from the light towards the scene, in that frame. */
  void DrawMesh(const engine::Mesh& mesh, const engine::Matrix4& toScreen, const engine::Matrix4& normalToView,
                engine::Vector3 lightDir, float ambient);
  /** A filled ellipse behind everything drawn later (a soft ground shadow). */
  void FillEllipse(engine::Vector2 center, engine::Vector2 radius, engine::Color color);
  /** Paints the transparent pixels within thickness pixels of a covered one. */
  void Outline(engine::Color color, int thickness);

  /** RGBA8 rows from the bottom up, each factor x factor block averaged into one pixel. */
  std::vector<std::uint8_t> Downsample(int factor) const;
  engine::Color PixelAt(int x, int y) const { return color[Index(x, y)]; }
  bool Covered(int x, int y) const { return depth[Index(x, y)] < Far; }

 private:
  static constexpr float Far = 1e30f;
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x); }
  void Triangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Color shade);

  int width;
  int height;
  std::vector<engine::Color> color;
  std::vector<float> depth;
};

}  // namespace game

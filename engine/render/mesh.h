#pragma once
// Mesh data as the renderer draws it: vertex streams of equal length and triangle lists, one per
// submesh (each submesh takes the material of the same index on its renderer). The renderer
// re-uploads when Version() changes, so the streams change only through the setters.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/bounds.h"

namespace engine {

class Mesh {
 public:
  Mesh() : id(NextId()) {}
  explicit Mesh(std::string meshName) : name(std::move(meshName)), id(NextId()) {}
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  std::uint64_t Id() const { return id; }
  std::uint64_t Version() const { return version; }

  const std::vector<Vector3>& Positions() const { return positions; }
  const std::vector<Vector3>& Normals() const { return normals; }
  const std::vector<Color>& Colors() const { return colors; }
  const std::vector<Vector2>& Uvs() const { return uvs; }
  int VertexCount() const { return static_cast<int>(positions.size()); }

  /** Setting positions keeps the other streams only while their length still matches. */
  void SetPositions(std::vector<Vector3> values);
  /** Normals, colours and uvs are empty or as long as the positions; otherwise an argument error. */
  void SetNormals(std::vector<Vector3> values);
  void SetColors(std::vector<Color> values);
  void SetUvs(std::vector<Vector2> values);

  /** Off (the default), each triangle shows one colour, its lowest-numbered vertex's lit and
   *  fogged colour: what flat-shaded faces of one colour each look like, for less work per pixel on
   *  a software rasteriser. On, colours blend across each triangle (a soft-rimmed shadow). */
  bool SmoothColors() const { return smoothColors; }
  void SetSmoothColors(bool on) {
    smoothColors = on;
    ++version;
  }

  int SubMeshCount() const { return static_cast<int>(submeshes.size()); }
  /** Sets the triangles of a submesh (three indices per triangle, each below VertexCount());
   *  the submesh count grows to hold it. */
  void SetIndices(std::vector<std::uint32_t> indices, int submesh = 0);
  const std::vector<std::uint32_t>& Indices(int submesh = 0) const;
  void SetSubMeshCount(int count);

  /** Smooth normals: each vertex gets the normalised sum of the area-weighted normals of its
   *  triangles, with triangles wound clockwise when seen from the front (left-handed axes). */
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& GetBounds() const { return bounds; }

  /** Removes all vertices and triangles. */
  void Clear();

  std::string name;

 private:
  static std::uint64_t NextId();
  void CheckStream(std::size_t size, const char* what) const;

  std::uint64_t id;
  bool smoothColors = false;
  std::uint64_t version = 1;
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  std::vector<std::vector<std::uint32_t>> submeshes;
  Bounds bounds;
};

}  // namespace engine

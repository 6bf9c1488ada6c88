#pragma once
// GPU copies of engine meshes, keyed by mesh id and re-uploaded when the mesh's version moves on.
// Streams a mesh lacks are left out of its vertex array; the drawer supplies constants for them.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sdl/gles/gl.h"

namespace engine {
class Mesh;
}

namespace platform {

/** Vertex attribute slots shared by every program. */
namespace Attribute {
inline constexpr GLuint Position = 0, Normal = 1, Color = 2, Uv = 3;
/** Per instance: four columns of the model-view-projection matrix, then three of the normal matrix. */
inline constexpr GLuint Mvp = 4, NormalMatrix = 8;
}

struct GpuMesh {
  GLuint vao = 0;
  GLuint buffers[5] = {};  // positions, normals, colours, uvs, indices
  bool hasNormals = false, hasColors = false, hasUvs = false;
  /** Colours blend across triangles (engine::Mesh::SmoothColors); otherwise one colour a triangle. */
  bool smoothColors = false;
  int vertexCount = 0;
  /** Offset (in indices) and count of each submesh in the index buffer. */
  std::vector<std::pair<std::uint32_t, std::uint32_t>> submeshes;
  std::uint64_t version = 0;
  long lastUsed = 0;
};

class MeshCache {
 public:
  MeshCache() = default;
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;
  ~MeshCache();

  /** The uploaded copy of a mesh (uploaded now if new or changed); null for an empty mesh. */
  const GpuMesh* Get(const engine::Mesh& mesh);
  /** Frees meshes not drawn during the last maxIdleFrames frames; call once per frame. */
  void EndFrame(int maxIdleFrames = 300);
  std::size_t Count() const { return entries.size(); }

 private:
  static void Release(GpuMesh& gpu);
  std::unordered_map<std::uint64_t, GpuMesh> entries;
  std::vector<std::uint32_t> indexScratch;
  long frame = 0;
};

}  // namespace platform

/*
 * Keeps one vertex array and five buffers for each mesh id and rebuilds them when the mesh reports
 * another version. Get stamps an entry with the current frame number, and EndFrame advances that
 * number and now and then frees entries whose stamp is too old. The pointer Get returns refers
 * into the map: adding other meshes leaves it valid, but an EndFrame that erases the entry does
 * not.
 */
#include "platform/sdl/gles/mesh_cache.h"

#include "engine/render/mesh.h"

namespace platform {
namespace {
// The target vertex array must already be bound, since it records both the enabled slot and the
// buffer behind it. T must be made of tightly packed floats, as its size is the stride.
template <typename T>
void Upload(GLuint buffer, GLuint slot, GLint components, const std::vector<T>& data) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(slot);
  glVertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, sizeof(T), nullptr);
}
}  // namespace

MeshCache::~MeshCache() {
  for (auto& [key, gpu] : entries) Release(gpu);
}

// GL ignores buffer name 0, so this also works on an entry that was never uploaded.
void MeshCache::Release(GpuMesh& gpu) {
  if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
  glDeleteBuffers(5, gpu.buffers);
  gpu = GpuMesh{};
}

const GpuMesh* MeshCache::Get(const engine::Mesh& mesh) {
  if (mesh.VertexCount() == 0) return nullptr;
  GpuMesh& gpu = entries[mesh.Id()];
  gpu.lastUsed = frame;
  // The vao test matters for a new entry, whose version 0 could equal the mesh's own.
  if (gpu.vao && gpu.version == mesh.Version()) return &gpu;
  Release(gpu);
  // Release reset the whole struct, including the stamp set above.
  gpu.lastUsed = frame;
  glGenVertexArrays(1, &gpu.vao);
  glGenBuffers(5, gpu.buffers);
  glBindVertexArray(gpu.vao);
  Upload(gpu.buffers[0], Attribute::Position, 3, mesh.Positions());
  gpu.hasNormals = !mesh.Normals().empty();
  gpu.hasColors = !mesh.Colors().empty();
  gpu.hasUvs = !mesh.Uvs().empty();
  gpu.smoothColors = mesh.SmoothColors();
  if (gpu.hasNormals) Upload(gpu.buffers[1], Attribute::Normal, 3, mesh.Normals());
  if (gpu.hasColors) Upload(gpu.buffers[2], Attribute::Color, 4, mesh.Colors());
  if (gpu.hasUvs) Upload(gpu.buffers[3], Attribute::Uv, 2, mesh.Uvs());
  indexScratch.clear();
  for (int s = 0; s < mesh.SubMeshCount(); ++s) {
    const auto& tris = mesh.Indices(s);
    gpu.submeshes.emplace_back(static_cast<std::uint32_t>(indexScratch.size()), static_cast<std::uint32_t>(tris.size()));
    // A triangle takes its flat colour from its last vertex: each is turned (its winding kept)
    // to end on its lowest-numbered one, so the triangles of a face, fanned from its first corner,
    // show that corner's colour and fog alike instead of meeting in a seam.
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
      const std::uint32_t a = tris[t], b = tris[t + 1], c = tris[t + 2];
      // Rotating keeps the cyclic order: 7, 2, 5 becomes 5, 7, 2 and ends on 2.
      if (a <= b && a <= c)
        indexScratch.insert(indexScratch.end(), {b, c, a});
      else if (b <= c)
        indexScratch.insert(indexScratch.end(), {c, a, b});
      else
        indexScratch.insert(indexScratch.end(), {a, b, c});
    }
  }
  // The index buffer binding belongs to the vertex array, so it has to happen before that is
  // unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[4]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexScratch.size() * sizeof(std::uint32_t)),
               indexScratch.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  gpu.vertexCount = mesh.VertexCount();
  gpu.version = mesh.Version();
  return &gpu;
}

// The sweep runs on every 60th frame only. With the default of 300, a mesh last used at frame 10
// survives frame 300 (290 idle) and goes at frame 360 (350 idle).
void MeshCache::EndFrame(int maxIdleFrames) {
  ++frame;
  if (frame % 60 != 0) return;
  for (auto it = entries.begin(); it != entries.end();) {
    if (frame - it->second.lastUsed > maxIdleFrames) {
      Release(it->second);
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform

#pragma once
// An off-screen target a camera can render into (screenshots, the car preview). The GPU side
// lives in the backend, keyed by Id(); Readback() is the CPU copy the backend fills when asked
// for the pixels.
#include <cstdint>
#include <memory>

#include "engine/render/texture.h"

namespace engine {

class RenderTexture {
 public:
  /** Sizes below 1 are an argument error. */
  RenderTexture(int width, int height);
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  std::uint64_t Id() const { return id; }
  /** Bumped when the size changes, so the backend recreates its target. */
  std::uint64_t Version() const { return version; }
  int Width() const { return width; }
  int Height() const { return height; }
  void Resize(int newWidth, int newHeight);

  /** The last pixels read back from the GPU (filled by the backend); same size as the target. */
  const std::shared_ptr<Texture>& Readback() const { return readback; }

 private:
  std::uint64_t id;
  std::uint64_t version = 1;
  int width;
  int height;
  std::shared_ptr<Texture> readback;
};

}  // namespace engine

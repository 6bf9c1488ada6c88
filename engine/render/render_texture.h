#pragma once
// An off-screen target a camera can render into (the car preview). The GPU side lives in the
// backend, keyed by Id(). Readback() is the texture that shows it: images drawing that texture
// sample the target itself, every frame's picture with no copy. Its CPU pixels are filled only
// after RequestReadback(), since reading a GPU picture back costs a stall and a copy.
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

  /** The texture standing for the target (same size); its pixels are the last ones read back. */
  const std::shared_ptr<Texture>& Readback() const { return readback; }
  /** Asks the backend to copy the target's pixels into Readback() after the next time a camera
   *  draws into it (tests, pictures of the preview). */
  void RequestReadback() { readbackRequested = true; }
  /** The backend takes the request as it copies the pixels. */
  bool TakeReadbackRequest() {
    bool requested = readbackRequested;
    readbackRequested = false;
    return requested;
  }

 private:
  std::uint64_t id;
  std::uint64_t version = 1;
  int width;
  int height;
  std::shared_ptr<Texture> readback;
  bool readbackRequested = false;
};

}  // namespace engine

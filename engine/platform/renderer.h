#pragma once
// What the engine needs from a renderer backend. The engine keeps all render data (cameras,
// meshes, materials, the UI canvas); a backend only reads it and draws.
#include <string>
#include <vector>

namespace engine {

class IRenderer {
 public:
  virtual ~IRenderer() = default;
  /** Draws one frame: every active camera in Camera::AllCameras() order over the World, then the
   *  UI canvases, then presents it. */
  virtual void Render() = 0;
  /** Writes the last drawn frame as a PNG; false (with a log line) when it could not. */
  virtual bool Screenshot(const std::string& pngPath) = 0;
  /** Writes what the first window camera sees, without the interface and with the background
   *  left transparent, at scale times the window's size; false (with a log line) when it could not. */
  virtual bool TransparentScreenshot(const std::string& pngPath, float scale) {
    (void)pngPath, (void)scale;
    return false;
  }
  /** The drawable area changed to width x height pixels. */
  virtual void Resize(int width, int height) = 0;
  /** Prepares the named shader programs now, so the first frame that uses them does not stall. */
  virtual void WarmUpShaders(const std::vector<std::string>& /*shaderNames*/) {}
};

}  // namespace engine

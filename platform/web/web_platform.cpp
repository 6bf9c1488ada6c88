#include "platform/web/web_platform.h"

namespace platform {

WebPlatform::WebPlatform(const WebPlatformOptions& options) {
  canvas = std::make_unique<WebCanvas>(options.canvas);
  GlesRendererOptions rendererOptions;
  rendererOptions.fontDir = options.fontDir;
  renderer = std::make_unique<GlesRenderer>(*canvas, rendererOptions);
  input = std::make_unique<WebInput>(*canvas);
  if (options.audio) audio.Start();
}

WebPlatform::~WebPlatform() {
  audio.Stop();
  input.reset();
  // The renderer's GL objects go while the context (owned by the canvas) still exists.
  renderer.reset();
  canvas.reset();
}

}  // namespace platform

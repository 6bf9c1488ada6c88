#include "platform/web/web_platform.h"

#include <emscripten/emscripten.h>

#include "engine/app/application.h"

namespace platform {
namespace {
// The page's own wish for less motion; a fresh record starts with it.
EM_JS(int, BrowserPrefersReducedMotion, (), {
  return typeof matchMedia === "function" && matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});
}  // namespace

WebPlatform::WebPlatform(const WebPlatformOptions& options) {
  canvas = std::make_unique<WebCanvas>(options.canvas);
  GlesRendererOptions rendererOptions;
  rendererOptions.fontDir = options.fontDir;
  renderer = std::make_unique<GlesRenderer>(*canvas, rendererOptions);
  input = std::make_unique<WebInput>(*canvas);
  if (options.audio) audio.Start();
  engine::Application::SetPrefersReducedMotion(BrowserPrefersReducedMotion() != 0);
}

WebPlatform::~WebPlatform() {
  audio.Stop();
  input.reset();
  // The renderer's GL objects go while the context (owned by the canvas) still exists.
  renderer.reset();
  canvas.reset();
}

}  // namespace platform

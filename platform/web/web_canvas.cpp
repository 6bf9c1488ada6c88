#include "platform/web/web_canvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/app/screen.h"
#include "engine/render/scene_resolution.h"

namespace platform {
namespace {
constexpr double MaxPixelRatio = 2.0;
constexpr double MaxBufferSide = 1920.0;
// The 3D scene needs fewer pixels than text does: it is drawn with at most this many pixels per
// CSS pixel and stretched over the buffer, and with fewer, down to the floor, while frames take
// longer than the budget (a software rasteriser on a phone's screen).
constexpr double MaxScenePixelRatio = 1.25;
constexpr double MinScenePixelRatio = 0.75;
constexpr float SceneFrameBudgetSeconds = 0.020f;
}  // namespace

WebCanvas::WebCanvas(std::string selectorText) : selector(std::move(selectorText)) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  // The renderer draws meshes into a target of its own with depth; the canvas needs none.
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle = emscripten_webgl_create_context(selector.c_str(), &attributes);
  if (handle <= 0) throw std::runtime_error("this browser offers no WebGL2 on " + selector);
  if (emscripten_webgl_make_context_current(handle) != EMSCRIPTEN_RESULT_SUCCESS) {
    emscripten_webgl_destroy_context(handle);
    throw std::runtime_error("the WebGL2 context on " + selector + " could not be made current");
  }
  context = static_cast<int>(handle);
  RefreshSize();
}

WebCanvas::~WebCanvas() {
  if (context > 0) emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context));
}

bool WebCanvas::RefreshSize() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(selector.c_str(), &cssWidth, &cssHeight);
  // A phone's full pixel ratio costs more to draw than it shows: the buffer keeps at most twice
  // the CSS pixels and a longer side of MaxBufferSide, and the page scales it up to the box.
  double ratio = std::min(emscripten_get_device_pixel_ratio(), MaxPixelRatio);
  const double longerSide = std::max(cssWidth, cssHeight);
  if (longerSide * ratio > MaxBufferSide) ratio = MaxBufferSide / longerSide;
  int width = static_cast<int>(std::lround(cssWidth * ratio));
  int height = static_cast<int>(std::lround(cssHeight * ratio));
  if (width < 1 || height < 1) {
    // A canvas with no box yet (hidden page): keep the buffer it has.
    emscripten_get_canvas_element_size(selector.c_str(), &width, &height);
    cssWidth = width;
    cssHeight = height;
  }
  pixelsPerCssX = cssWidth > 0 ? width / cssWidth : 1;
  pixelsPerCssY = cssHeight > 0 ? height / cssHeight : 1;
  if (width == drawableWidth && height == drawableHeight) return false;
  emscripten_set_canvas_element_size(selector.c_str(), width, height);
  drawableWidth = width;
  drawableHeight = height;
  engine::Screen::SetSize(width, height);
  const double bufferRatio = std::max(pixelsPerCssX, pixelsPerCssY);
  engine::SceneResolution::SetRange(static_cast<float>(MinScenePixelRatio / bufferRatio),
                                    static_cast<float>(MaxScenePixelRatio / bufferRatio));
  engine::SceneResolution::SetFrameBudget(SceneFrameBudgetSeconds);
  return true;
}

}  // namespace platform

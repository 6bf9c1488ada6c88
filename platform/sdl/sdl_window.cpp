#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "platform/sdl/gles/gl.h"

namespace platform {

SdlWindow::SdlWindow(const SdlWindowOptions& options) {
  // One shader dialect for desktop and phones: ask for OpenGL ES 3.0 everywhere.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // No depth or stencil on the window: llvmpipe's fast path for flat and textured quads needs a
  // colour-only target, which makes the interface several times cheaper. Cameras that draw meshes
  // get an off-screen depth target from the renderer instead.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, flags);
  if (!window) throw std::runtime_error(std::string("window could not be opened: ") + SDL_GetError());
  context = SDL_GL_CreateContext(window);
  if (!context) {
    std::string reason = SDL_GetError();
    SDL_DestroyWindow(window);
    window = nullptr;
    throw std::runtime_error("OpenGL ES 3.0 context could not be created: " + reason);
  }
  SDL_GL_MakeCurrent(window, context);
  vsyncOn = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  SDL_SetWindowMinimumSize(window, 160, 240);
  RefreshSize();
  if (options.vsync && !vsyncOn) engine::Log::Info("vsync is not available: the frame loop paces the frames by sleeping");
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  engine::Log::Info("window {0}x{1} pixels, {2} on {3}", drawableWidth, drawableHeight, version ? version : "?",
                    renderer ? renderer : "?");
}

SdlWindow::~SdlWindow() {
  if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
  if (window) SDL_DestroyWindow(window);
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window); }

void* SdlWindow::ProcAddress(const char* name) const { return SDL_GL_GetProcAddress(name); }

unsigned SdlWindow::WindowId() const { return SDL_GetWindowID(window); }

bool SdlWindow::RefreshSize() {
  int w = 0, h = 0, pointsW = 0, pointsH = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  SDL_GetWindowSize(window, &pointsW, &pointsH);
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) refreshRate = mode.refresh_rate > 0 ? mode.refresh_rate : 0;
  if (w < 1 || h < 1) return false;  // minimised windows report nothing useful
  pixelScaleX = pointsW > 0 ? static_cast<float>(w) / static_cast<float>(pointsW) : 1.0f;
  pixelScaleY = pointsH > 0 ? static_cast<float>(h) / static_cast<float>(pointsH) : 1.0f;
  bool changed = w != drawableWidth || h != drawableHeight;
  drawableWidth = w;
  drawableHeight = h;
  if (changed) engine::Screen::SetSize(w, h);  // also resets the safe area to the full window
  return changed;
}

}  // namespace platform

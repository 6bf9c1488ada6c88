#pragma once
// The OpenGL ES 3.0 renderer: every enabled camera in depth order (opaque meshes front to back,
// then transparent ones, particles, trails and world-space canvases), optional radial blur, then
// every screen-space canvas by sorting order in as few draw calls as batching allows. The window
// has no depth buffer (it makes every interface pixel dearer on a software rasteriser): when a
// camera has meshes to draw, the cameras draw into an off-screen target with depth, copied to the
// window once before the interface. A frame of interface only (a form's opaque backdrop hides
// every camera drawing into the window, or there is none) is kept in a picture of its own and
// redrawn only where it changed, then copied to the window. It needs a
// current context and a GlSurface and nothing else of SDL, so a phone port keeps it whole.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/types.h"
#include "engine/platform/renderer.h"
#include "engine/ui/canvas_draw_list.h"
#include "platform/sdl/gles/frame_buffer.h"
#include "platform/sdl/gles/frame_damage.h"
#include "platform/sdl/gles/gl_surface.h"
#include "platform/sdl/gles/mesh_cache.h"
#include "platform/sdl/gles/particle_drawer.h"
#include "platform/sdl/gles/radial_blur_pass.h"
#include "platform/sdl/gles/shader_library.h"
#include "platform/sdl/gles/sprite_batch.h"
#include "platform/sdl/gles/text_renderer.h"
#include "platform/sdl/gles/texture_cache.h"
#include "platform/sdl/gles/ui_batcher.h"
#include "platform/sdl/gles/window_copy_pass.h"

namespace engine {
class Camera;
class Material;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
class GameObject;
class Graphic;
}  // namespace engine

namespace platform {

struct GlesRendererOptions {
  /** Searched for fonts before the system font folders. */
  std::string fontDir;
};

/** What the last frame cost, for tests and the benchmark. */
struct FrameStats {
  int cameras = 0;
  int meshDrawCalls = 0;
  int culledMeshes = 0;
  int effectDrawCalls = 0;
  int uiDrawCalls = 0;
  int uiGraphics = 0;
  /** Screen-space graphics skipped because a later opaque image covers them. */
  int hiddenGraphics = 0;
  /** Plain-colour rectangles drawn as clears instead of quads. */
  int clearedGraphics = 0;
  /** Cameras skipped because an opaque image covers the whole screen. */
  int hiddenCameras = 0;
  /** 1 when the interface was drawn into the kept picture, redrawn only where it changed. */
  int keptInterface = 0;
  /** Rectangles of the kept picture redrawn, and their pixels (the whole screen when drawn whole). */
  int redrawnRegions = 0;
  long long redrawnPixels = 0;
};

class GlesRenderer : public engine::IRenderer {
 public:
  GlesRenderer(GlSurface& surface, GlesRendererOptions options = {});
  GlesRenderer(const GlesRenderer&) = delete;
  GlesRenderer& operator=(const GlesRenderer&) = delete;
  ~GlesRenderer() override;

  void Render() override;
  /** Draws the current world again and writes it, so the file matches the last presented frame. */
  bool Screenshot(const std::string& pngPath) override;
  bool TransparentScreenshot(const std::string& pngPath, float scale) override;
  /** Draws the first window camera alone into rgba (rows from the top), its background cleared
   *  to transparent; false when no camera draws the window or the picture could not be read. */
  bool RenderTransparent(float scale, std::vector<std::uint8_t>& rgba, int& width, int& height);
  void Resize(int width, int height) override;
  /** Compiles the programs these engine shader names use, before the first frame needs them. */
  void WarmUpShaders(const std::vector<std::string>& shaderNames) override;

  /** Writes the next rendered frame to pngPath just before it is presented (the screenshot key). */
  void RequestScreenshot(std::string pngPath) { pendingScreenshot = std::move(pngPath); }
  /** Draws a frame without presenting it. */
  void DrawFrame();
  /** The default framebuffer's pixels, rows from the top, four bytes each. */
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
  /** Waits until the GPU finished every command (benchmarks time whole frames with it). */
  void Finish();
  const FrameStats& LastFrameStats() const { return stats; }
  /** Whether interface-only frames are kept and redrawn where they changed (on by default); off
   *  draws every frame whole into the window. */
  void KeepInterface(bool on) {
    keepInterface = on;
    damage.Forget();
  }
  /** Whether pictures go to the window drawn as a full-screen triangle rather than blitted (on by
   *  default where the blit is no memory copy: no GL_MESA_framebuffer_flip_y). */
  void CopyByDrawing(bool on) { copyByDrawing = on ? 1 : 0; }
  /** The kept picture is no longer to be trusted (a lost and restored context): the next frame is drawn whole. */
  void ForgetKeptInterface() { damage.Forget(); }
  TextRenderer& Text() { return text; }

 private:
  struct MeshDraw {
    const engine::MeshRenderer* renderer;
    const engine::Material* material;
    engine::Matrix4 model;
    int submesh;
    float depth;
  };

  /** Draws of one mesh and material state, drawn as instances in one call. */
  struct MeshBatch {
    const MeshDraw* first;
    const GpuMesh* gpu;
    int start;
    int count;
  };
  struct BatchKey {
    const GpuMesh* gpu;
    const engine::Material* material;
    int submesh;
    bool operator==(const BatchKey&) const = default;
  };
  struct BatchKeyHash {
    std::size_t operator()(const BatchKey& k) const {
      std::size_t h = std::hash<const void*>()(k.gpu);
      h ^= std::hash<const void*>()(k.material) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
      return h ^ (static_cast<std::size_t>(k.submesh) * 0x9e3779b97f4a7c15ull);
    }
  };

  /** Groups draws into batches and fills the instance buffer; false when there is nothing to draw. */
  bool BatchMeshes(const std::vector<MeshDraw>& draws, const engine::Matrix4& viewProjection, bool transparent);
  bool FirstCameraClearsScreen() const;
  bool CameraDrawsMeshes(const engine::Camera& camera) const;
  bool AnyWindowCameraDrawsMeshes() const;
  void CollectScene();
  void CollectObject(const engine::GameObject& object);
  void DrawCamera(engine::Camera& camera);
  void DrawMeshes(const std::vector<MeshDraw>& draws, const engine::Matrix4& viewProjection, bool transparent);
  /** The sky behind a scene camera's picture: bands of colour from the zenith at the top of the
   *  view to the horizon colour where the horizon lies ahead, cleared band by band (a clear is the
   *  cheapest fill there is). */
  void DrawSky(const engine::Camera& camera, const engine::Matrix4& viewProjection, int vx, int vy, int vw, int vh,
               bool upsideDown);
  /** Whether the scene camera being drawn fogs its meshes. */
  bool fogOn = false;
  void DrawWorldCanvases(SpriteBatch& batch, const engine::Camera& camera, const engine::Matrix4& viewProjection,
                         float viewportHeight);
  /** Finds the screen-space graphics that later opaque images cover; true if one covers the screen. */
  bool FindHiddenGraphics();
  /** Turns the plain-colour rectangles the interface starts with into clears. */
  void FindSolidClears();
  /** Fills uiBatch with the screen-space interface, listing it in damage when record is set. */
  void BatchInterface(bool record);
  /** Draws the interface into the window. */
  void DrawScreenCanvases();
  /** Brings the kept picture of the interface up to date where it changed and copies it to the window. */
  void DrawKeptInterface(bool screenCovered);
  void ReadBackTarget(const engine::Camera& camera, FrameBuffer& target);
  bool CopiesByDrawing() const { return copyByDrawing < 0 ? keptSupportKnown && !keptFlipY : copyByDrawing == 1; }

  GlSurface& surface;
  ShaderLibrary shaders;
  TextureCache textures;
  MeshCache meshes;
  TextRenderer text;
  UiBatcher ui;
  ParticleDrawer particles;
  SpriteBatch uiBatch;
  SpriteBatch effectBatch;
  RadialBlurPass radialBlur;
  std::unordered_map<std::uint64_t, std::unique_ptr<FrameBuffer>> targets;
  // The window has no depth buffer; cameras drawing meshes into it draw here and are copied over.
  FrameBuffer sceneTarget;
  GLuint windowTarget = 0;
  // The interface of the last interface-only frame.
  FrameBuffer keptTarget;
  FramebufferParameterFunction keptFlipY = nullptr;
  bool keptSupportKnown = false;
  bool keptSupported = false;
  FrameDamage damage;
  // Pictures copied to the window (engine/render/scene_resolution.h): -1 follows the driver.
  WindowCopyPass windowCopy;
  int copyByDrawing = -1;
  bool keepInterface = true;
  std::uint32_t keptAtlasGeneration = 0;
  engine::CanvasDrawList drawList;

  std::vector<const engine::MeshRenderer*> sceneMeshes;
  std::vector<const engine::ParticleSystem*> sceneParticles;
  std::vector<const engine::TrailRenderer*> sceneTrails;
  struct ScreenItem {
    engine::Vector2 corners[4];
    bool onScreen = false;
    bool hidden = false;
    bool cleared = false;  // drawn as a clear before the interface
  };
  struct SolidClear {
    const void* key;
    ClipRect rect;
    engine::Color color;
  };
  /** Whether an on-screen graphic is an opaque rectangle of one colour (bounds and colour then set). */
  bool IsSolidRect(const engine::Graphic& graphic, const ScreenItem& placed, engine::Rect& bounds, engine::Color& color);
  std::vector<ScreenItem> screenItems;  // parallel to drawList.Items()
  std::vector<engine::Rect> occluders;
  std::vector<SolidClear> solidClears;
  std::vector<engine::Rect> drawnBounds;
  std::vector<MeshDraw> opaqueDraws;
  std::vector<MeshDraw> transparentDraws;
  std::vector<MeshBatch> meshBatches;
  std::vector<int> drawBatch;  // parallel to the draws being batched
  std::unordered_map<BatchKey, int, BatchKeyHash> batchIndex;
  std::vector<float> instanceData;
  GLuint instanceBuffer = 0;
  std::vector<std::uint8_t> readback;
  std::string pendingScreenshot;
  bool transparentClear = false;  // cameras clear to no colour at all (the transparent picture)
  FrameStats stats;
  int width = 0, height = 0;
};

}  // namespace platform

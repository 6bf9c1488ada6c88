#include "platform/sdl/gles/gles_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/scene_resolution.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "platform/sdl/gles/png_writer.h"

namespace platform {
namespace {

struct Frustum {
  engine::Vector4 planes[6];
  explicit Frustum(const engine::Matrix4& m) {
    auto row = [&](int i) { return engine::Vector4{m[0][i], m[1][i], m[2][i], m[3][i]}; };
    engine::Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    engine::Vector4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
      float len = glm::length(engine::Vector3(raw[i]));
      planes[i] = len > 0 ? raw[i] / len : raw[i];
    }
  }
  bool SphereVisible(engine::Vector3 c, float radius) const {
    for (const auto& p : planes)
      if (glm::dot(engine::Vector3(p), c) + p.w < -radius) return false;
    return true;
  }
};

engine::Vector2 FindVector(const std::vector<std::pair<int, engine::Vector2>>& list, int id, engine::Vector2 fallback) {
  for (const auto& [key, value] : list)
    if (key == id) return value;
  return fallback;
}

ClipRect ToClip(const engine::Rect& r) {
  int x0 = static_cast<int>(std::lround(r.XMin())), y0 = static_cast<int>(std::lround(r.YMin()));
  int x1 = static_cast<int>(std::lround(r.XMax())), y1 = static_cast<int>(std::lround(r.YMax()));
  return ClipRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

const engine::Material& DefaultMaterial() {
  static const engine::Material material("Default", "Standard");
  return material;
}

}  // namespace

GlesRenderer::GlesRenderer(GlSurface& s, GlesRendererOptions options)
    : surface(s), text(std::move(options.fontDir)), ui(textures, text), particles(textures) {
  width = surface.DrawableWidth();
  height = surface.DrawableHeight();
}

GlesRenderer::~GlesRenderer() {
  if (instanceBuffer) glDeleteBuffers(1, &instanceBuffer);
}

void GlesRenderer::Resize(int w, int h) {
  width = std::max(1, w);
  height = std::max(1, h);
}

void GlesRenderer::WarmUpShaders(const std::vector<std::string>& shaderNames) {
  shaders.WarmUp(shaderNames);
  if (CopiesByDrawing() || engine::SceneResolution::Floor() < 1) windowCopy.Prepare();
  // Text is almost always on screen; opening the fonts now keeps the first frame short too.
  text.Available();
}

void GlesRenderer::Render() {
  DrawFrame();
  if (!pendingScreenshot.empty()) {
    std::string path = std::move(pendingScreenshot);
    pendingScreenshot.clear();
    int w = 0, h = 0;
    if (ReadPixels(readback, w, h) && WritePng(path, w, h, readback)) engine::Log::Info("screenshot written to {0}", path);
  }
  surface.Present();
}

bool GlesRenderer::Screenshot(const std::string& pngPath) {
  DrawFrame();
  int w = 0, h = 0;
  if (!ReadPixels(readback, w, h)) {
    engine::Log::Error("screenshot {0}: the frame could not be read", pngPath);
    return false;
  }
  return WritePng(pngPath, w, h, readback);
}

bool GlesRenderer::TransparentScreenshot(const std::string& pngPath, float scale) {
  int w = 0, h = 0;
  if (!RenderTransparent(scale, readback, w, h)) {
    engine::Log::Error("transparent screenshot {0}: no camera draws the window, or its picture could not be read", pngPath);
    return false;
  }
  if (!WritePng(pngPath, w, h, readback)) return false;
  engine::Log::Info("transparent screenshot written to {0}", pngPath);
  return true;
}

bool GlesRenderer::RenderTransparent(float scale, std::vector<std::uint8_t>& rgba, int& w, int& h) {
  engine::Camera* camera = nullptr;
  for (engine::Camera* c : engine::Camera::AllCameras())
    if (!camera && c->IsActiveAndEnabled() && !c->targetTexture) camera = c;
  if (!camera) return false;
  w = std::max(1, static_cast<int>(std::lround(static_cast<float>(surface.DrawableWidth()) * scale)));
  h = std::max(1, static_cast<int>(std::lround(static_cast<float>(surface.DrawableHeight()) * scale)));
  // The camera draws once into a picture of its own, cleared to nothing, and gets its target back.
  const auto picture = std::make_shared<engine::RenderTexture>(w, h);
  const engine::Rect viewport = camera->rect;
  const engine::CameraClearFlags clearFlags = camera->clearFlags;
  camera->targetTexture = picture;
  camera->rect = {0, 0, 1, 1};
  if (clearFlags != engine::CameraClearFlags::Nothing) camera->clearFlags = engine::CameraClearFlags::SolidColor;
  stats = FrameStats{};
  width = w;
  height = h;
  CollectScene();
  transparentClear = true;
  DrawCamera(*camera);
  transparentClear = false;
  camera->targetTexture = nullptr;
  camera->rect = viewport;
  camera->clearFlags = clearFlags;
  auto slot = targets.find(picture->Id());
  bool ok = slot != targets.end() && slot->second;
  if (ok) {
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    rgba.resize(rowBytes * static_cast<std::size_t>(h));
    glBindFramebuffer(GL_FRAMEBUFFER, slot->second->Id());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    ok = glGetError() == GL_NO_ERROR;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL keeps rows from the bottom up; the picture is stored from the top.
    std::vector<std::uint8_t> row(rowBytes);
    for (int y = 0; ok && y < h / 2; ++y) {
      std::uint8_t* a = rgba.data() + static_cast<std::size_t>(y) * rowBytes;
      std::uint8_t* b = rgba.data() + static_cast<std::size_t>(h - 1 - y) * rowBytes;
      std::copy(a, a + rowBytes, row.data());
      std::copy(b, b + rowBytes, a);
      std::copy(row.data(), row.data() + rowBytes, b);
    }
    targets.erase(slot);
  }
  width = surface.DrawableWidth();
  height = surface.DrawableHeight();
  return ok;
}

bool GlesRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& w, int& h) {
  w = surface.DrawableWidth();
  h = surface.DrawableHeight();
  if (w < 1 || h < 1) return false;
  std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
  rgba.resize(rowBytes * static_cast<std::size_t>(h));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  if (glGetError() != GL_NO_ERROR) return false;
  // GL reads from the bottom row up; pictures are stored from the top.
  std::vector<std::uint8_t> row(rowBytes);
  for (int y = 0; y < h / 2; ++y) {
    std::uint8_t* a = rgba.data() + static_cast<std::size_t>(y) * rowBytes;
    std::uint8_t* b = rgba.data() + static_cast<std::size_t>(h - 1 - y) * rowBytes;
    std::copy(a, a + rowBytes, row.data());
    std::copy(b, b + rowBytes, a);
    std::copy(row.data(), row.data() + rowBytes, b);
  }
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window is opaque
  return true;
}

void GlesRenderer::Finish() { glFinish(); }

void GlesRenderer::CollectObject(const engine::GameObject& object) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  for (const auto& c : object.Components()) {
    if (!c->Enabled()) continue;
    if (auto* mr = dynamic_cast<const engine::MeshRenderer*>(c.get())) {
      if (mr->GetMesh()) sceneMeshes.push_back(mr);
    } else if (auto* ps = dynamic_cast<const engine::ParticleSystem*>(c.get())) {
      sceneParticles.push_back(ps);
    } else if (auto* tr = dynamic_cast<const engine::TrailRenderer*>(c.get())) {
      sceneTrails.push_back(tr);
    }
  }
  for (const engine::Transform* child : object.GetTransform().Children()) CollectObject(child->GetGameObject());
}

void GlesRenderer::CollectScene() {
  sceneMeshes.clear();
  sceneParticles.clear();
  sceneTrails.clear();
  for (const engine::GameObject* root : engine::World::Get().Roots()) CollectObject(*root);
}

void GlesRenderer::DrawFrame() {
  stats = FrameStats{};
  width = surface.DrawableWidth();
  height = surface.DrawableHeight();
  engine::Canvas::ForceUpdateCanvases();
  CollectScene();
  drawList.Build(false);

  // A full-screen opaque form background hides every camera and every graphic before it.
  const bool screenCovered = FindHiddenGraphics();
  // With nothing of a camera in the window the frame is interface only: it is kept and redrawn
  // where it changed. Cameras drawing into textures still run (their pictures may be on it).
  bool windowCameras = false;
  for (const engine::Camera* camera : engine::Camera::AllCameras())
    windowCameras = windowCameras || (camera->IsActiveAndEnabled() && !camera->targetTexture);
  if (!keptSupportKnown) {
    keptSupportKnown = true;
    // A blit cannot draw into a multisampled window (a browser canvas with antialiasing): such
    // a window is drawn whole every frame.
    GLint sampleBuffers = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    keptSupported = sampleBuffers == 0;
    if (HasGlExtension("GL_MESA_framebuffer_flip_y"))
      keptFlipY = reinterpret_cast<FramebufferParameterFunction>(surface.ProcAddress("glFramebufferParameteriMESA"));
  }
  const bool kept = keepInterface && keptSupported && (screenCovered || !windowCameras);
  windowTarget = 0;
  // The scene may be drawn with fewer pixels than the window's (engine/render/scene_resolution.h).
  const int sceneWidth = engine::SceneResolution::Scaled(width), sceneHeight = engine::SceneResolution::Scaled(height);
  if (!kept && !screenCovered && AnyWindowCameraDrawsMeshes() &&
      sceneTarget.Ensure(sceneWidth, sceneHeight, FrameBufferLayout{.windowOrder = true}))
    windowTarget = sceneTarget.Id();
  glBindFramebuffer(GL_FRAMEBUFFER, windowTarget);
  glViewport(0, 0, windowTarget ? sceneWidth : width, windowTarget ? sceneHeight : height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // A full-screen pass costs as much as a panel on a software rasteriser: skip this clear when
  // the first camera clears the whole screen anyway.
  if (!kept && !screenCovered && !FirstCameraClearsScreen()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | (windowTarget ? GL_DEPTH_BUFFER_BIT : 0));
  }

  for (engine::Camera* camera : engine::Camera::AllCameras()) {
    if (!camera->IsActiveAndEnabled()) continue;
    // Cameras drawing into textures still run: what they draw may be on the covering image.
    if (screenCovered && !camera->targetTexture) {
      ++stats.hiddenCameras;
      continue;
    }
    DrawCamera(*camera);
  }
  if (windowTarget) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, windowTarget);
    // The depth is not needed past the cameras: the driver may drop it rather than keep it.
    const GLenum depth = GL_DEPTH_ATTACHMENT;
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 1, &depth);
    // A scene drawn with fewer pixels, or a driver whose blit is no memory copy, is drawn over
    // the window (engine/render/scene_resolution.h, window_copy_pass.h).
    const bool stretched = sceneWidth != width || sceneHeight != height;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!((stretched || CopiesByDrawing()) && windowCopy.Draw(sceneTarget.ColorTexture(), width, height, true))) {
      // The cameras drew upside down: Mesa keeps the window's rows the other way round from an
      // off-screen target, so this flipping copy is a plain memory copy there instead of a shaded
      // full-screen quad (about 3 ms on two cores). Elsewhere it is an ordinary flip.
      glBindFramebuffer(GL_READ_FRAMEBUFFER, windowTarget);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      glBlitFramebuffer(0, sceneHeight, sceneWidth, 0, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                        stretched ? GL_LINEAR : GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  if (kept) {
    DrawKeptInterface(screenCovered);
  } else {
    // The window is drawn without the kept picture, which stays as it was but misses the
    // textures changed meanwhile: the next kept frame starts whole.
    damage.Forget();
    textures.ClearChanged();
    DrawScreenCanvases();
  }
  textures.EndFrame();
  meshes.EndFrame();
}

bool GlesRenderer::CameraDrawsMeshes(const engine::Camera& camera) const {
  engine::Rect pr = camera.PixelRect();
  if (pr.width < 1 || pr.height < 1) return false;
  const Frustum frustum(camera.ProjectionMatrix(pr.width / pr.height) * camera.ViewMatrix());
  for (const engine::MeshRenderer* mr : sceneMeshes) {
    const engine::GameObject& object = mr->GetGameObject();
    if (!camera.DrawsLayer(object.Layer()) || mr->GetMesh()->VertexCount() == 0) continue;
    engine::Matrix4 model = object.GetTransform().LocalToWorldMatrix();
    const engine::Bounds& b = mr->GetMesh()->GetBounds();
    engine::Vector3 center = engine::Vector3(model * engine::Vector4(b.center, 1));
    float scale = std::max({glm::length(engine::Vector3(model[0])), glm::length(engine::Vector3(model[1])),
                            glm::length(engine::Vector3(model[2]))});
    if (frustum.SphereVisible(center, glm::length(b.extents) * scale)) return true;
  }
  return false;
}

bool GlesRenderer::AnyWindowCameraDrawsMeshes() const {
  for (const engine::Camera* camera : engine::Camera::AllCameras())
    if (camera->IsActiveAndEnabled() && !camera->targetTexture && CameraDrawsMeshes(*camera)) return true;
  return false;
}

bool GlesRenderer::FirstCameraClearsScreen() const {
  for (const engine::Camera* camera : engine::Camera::AllCameras()) {
    if (!camera->IsActiveAndEnabled() || camera->targetTexture) continue;
    engine::Rect r = camera->PixelRect();
    bool clears = camera->clearFlags == engine::CameraClearFlags::SolidColor ||
                  camera->clearFlags == engine::CameraClearFlags::Skybox;
    return clears && r.x <= 0 && r.y <= 0 && r.XMax() >= static_cast<float>(width) &&
           r.YMax() >= static_cast<float>(height);
  }
  return false;
}

void GlesRenderer::DrawCamera(engine::Camera& camera) {
  FrameBuffer* target = nullptr;
  int targetWidth = width, targetHeight = height;
  if (camera.targetTexture) {
    auto& slot = targets[camera.targetTexture->Id()];
    if (!slot) slot = std::make_unique<FrameBuffer>();
    if (!slot->Ensure(camera.targetTexture->Width(), camera.targetTexture->Height())) return;
    target = slot.get();
    targetWidth = target->Width();
    targetHeight = target->Height();
  }
  engine::Rect pr = camera.PixelRect();
  if (!target && windowTarget != 0) {
    // The scene target may have fewer pixels than the window: the viewport shrinks with it.
    targetWidth = sceneTarget.Width();
    targetHeight = sceneTarget.Height();
    const float sx = static_cast<float>(targetWidth) / static_cast<float>(width);
    const float sy = static_cast<float>(targetHeight) / static_cast<float>(height);
    pr = engine::Rect{pr.x * sx, pr.y * sy, pr.width * sx, pr.height * sy};
  }
  int vx = static_cast<int>(std::lround(pr.x)), vy = static_cast<int>(std::lround(pr.y));
  int vw = static_cast<int>(std::lround(pr.width)), vh = static_cast<int>(std::lround(pr.height));
  vw = std::min(vw, targetWidth - vx);
  vh = std::min(vh, targetHeight - vy);
  if (vw <= 0 || vh <= 0) return;
  ++stats.cameras;

  GLuint targetFbo = target ? target->Id() : windowTarget;
  // Into the scene target everything is drawn upside down (see DrawFrame).
  const bool upsideDown = !target && windowTarget != 0;
  if (upsideDown) vy = targetHeight - vy - vh;
  bool blur = camera.radialBlur.IsVisible() && shaders.RadialBlur().id && radialBlur.Source().Ensure(vw, vh);
  if (blur) {
    radialBlur.Source().Bind();
    if (camera.clearFlags == engine::CameraClearFlags::Depth || camera.clearFlags == engine::CameraClearFlags::Nothing) {
      // The camera draws over what earlier cameras left, so the blur needs that picture too.
      glBindFramebuffer(GL_READ_FRAMEBUFFER, targetFbo);
      glBlitFramebuffer(vx, vy, vx + vw, vy + vh, 0, 0, vw, vh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      radialBlur.Source().Bind();
    }
    glViewport(0, 0, vw, vh);
    glScissor(0, 0, vw, vh);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, targetFbo);
    glViewport(vx, vy, vw, vh);
    glScissor(vx, vy, vw, vh);
  }

  const bool scene = !camera.orthographic && !camera.targetTexture;
  // The sky fills every colour pixel of the view itself: the camera's clear leaves them alone.
  const bool sky = scene && camera.clearFlags == engine::CameraClearFlags::Skybox && engine::RenderSettings::SkyEnabled();
  GLbitfield clearBits = 0;
  switch (camera.clearFlags) {
    case engine::CameraClearFlags::Skybox:
      clearBits = sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
      break;
    case engine::CameraClearFlags::SolidColor: clearBits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT; break;
    case engine::CameraClearFlags::Depth: clearBits = GL_DEPTH_BUFFER_BIT; break;
    case engine::CameraClearFlags::Nothing: break;
  }
  // A clear of depth alone waits for the first draw that tests depth: a camera with nothing of its
  // own to draw (the interface's camera over the race) then costs no full-screen pass.
  const bool depthOnly = clearBits == GL_DEPTH_BUFFER_BIT;
  const int scissorX = blur ? 0 : vx, scissorY = blur ? 0 : vy;
  bool depthOwed = depthOnly;
  auto clearOwedDepth = [&] {
    if (!depthOwed) return;
    depthOwed = false;
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissorX, scissorY, vw, vh);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  };
  if (clearBits && !depthOnly) {
    engine::Color bg = camera.backgroundColor;
    glEnable(GL_SCISSOR_TEST);
    if (transparentClear && (clearBits & GL_COLOR_BUFFER_BIT))
      glClearColor(0, 0, 0, 0);
    else
      glClearColor(bg.r, bg.g, bg.b, 1);
    glDepthMask(GL_TRUE);
    glClear(clearBits);
    glDisable(GL_SCISSOR_TEST);
  }

  const float aspect = static_cast<float>(vw) / static_cast<float>(vh);
  fogOn = scene && engine::RenderSettings::FogEnabled();
  engine::Matrix4 projection = camera.ProjectionMatrix(aspect);
  // What lies past the fog's end is all fog, the sky's horizon colour: it is left out of the
  // picture altogether, and the sky shows there instead.
  if (fogOn && engine::RenderSettings::FogEnd() < camera.farClipPlane)
    projection = glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClipPlane,
                                  std::max(camera.nearClipPlane + 1, engine::RenderSettings::FogEnd()));
  engine::Matrix4 viewProjection = projection * camera.ViewMatrix();
  if (upsideDown) viewProjection = glm::scale(engine::Matrix4(1.0f), engine::Vector3(1, -1, 1)) * viewProjection;
  if (sky)
    DrawSky(camera, viewProjection, blur ? 0 : vx, blur ? 0 : vy, vw, vh, upsideDown);
  const Frustum frustum(viewProjection);
  const engine::Transform& camTransform = camera.GetTransform();
  const engine::Vector3 eye = camTransform.Position(), forward = camTransform.Forward();

  opaqueDraws.clear();
  transparentDraws.clear();
  for (const engine::MeshRenderer* mr : sceneMeshes) {
    const engine::GameObject& object = mr->GetGameObject();
    if (!camera.DrawsLayer(object.Layer())) continue;
    const engine::Mesh& mesh = *mr->GetMesh();
    if (mesh.VertexCount() == 0) continue;
    engine::Matrix4 model = object.GetTransform().LocalToWorldMatrix();
    const engine::Bounds& b = mesh.GetBounds();
    engine::Vector3 center = engine::Vector3(model * engine::Vector4(b.center, 1));
    float scale = std::max({glm::length(engine::Vector3(model[0])), glm::length(engine::Vector3(model[1])),
                            glm::length(engine::Vector3(model[2]))});
    if (!frustum.SphereVisible(center, glm::length(b.extents) * scale)) {
      ++stats.culledMeshes;
      continue;
    }
    float depth = glm::dot(center - eye, forward);
    const auto& mats = mr->SharedMaterials();
    int submeshes = std::max(1, mesh.SubMeshCount());
    for (int s = 0; s < submeshes; ++s) {
      // Submeshes past the material list reuse the last material rather than vanish.
      const engine::Material* m = mats.empty() ? &DefaultMaterial()
                                               : mats[static_cast<std::size_t>(std::min<int>(s, static_cast<int>(mats.size()) - 1))].get();
      if (!m) m = &DefaultMaterial();
      MeshDraw d{mr, m, model, s, depth};
      (m->IsTransparent() ? transparentDraws : opaqueDraws).push_back(d);
    }
  }
  // Front to back lets the depth test reject hidden pixels before they are shaded.
  std::sort(opaqueDraws.begin(), opaqueDraws.end(), [](const MeshDraw& a, const MeshDraw& b) { return a.depth < b.depth; });
  std::sort(transparentDraws.begin(), transparentDraws.end(), [](const MeshDraw& a, const MeshDraw& b) {
    if (a.material->RenderQueue() != b.material->RenderQueue()) return a.material->RenderQueue() < b.material->RenderQueue();
    if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
    return a.depth > b.depth;
  });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Camera::ViewMatrix mirrors z, so the engine's clockwise front faces stay clockwise on screen.
  // Drawing upside down mirrors the winding too.
  glFrontFace(upsideDown ? GL_CCW : GL_CW);
  glCullFace(GL_BACK);
  if (!opaqueDraws.empty() || !transparentDraws.empty()) clearOwedDepth();
  DrawMeshes(opaqueDraws, viewProjection, false);
  DrawMeshes(transparentDraws, viewProjection, true);

  effectBatch.Begin();
  for (const engine::ParticleSystem* ps : sceneParticles)
    if (camera.DrawsLayer(ps->GetGameObject().Layer())) particles.AddParticles(effectBatch, *ps, camera);
  for (const engine::TrailRenderer* tr : sceneTrails)
    if (camera.DrawsLayer(tr->GetGameObject().Layer())) particles.AddTrail(effectBatch, *tr, camera);
  DrawWorldCanvases(effectBatch, camera, viewProjection, static_cast<float>(vh));
  if (!effectBatch.Empty()) {
    clearOwedDepth();
    glDisable(GL_CULL_FACE);
    text.Atlas().Texture();  // uploads glyphs the name billboards added
    effectBatch.End(shaders, viewProjection);
    stats.effectDrawCalls += effectBatch.LastDrawCalls();
  }
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);

  if (blur) {
    glBindFramebuffer(GL_FRAMEBUFFER, targetFbo);
    glViewport(vx, vy, vw, vh);
    radialBlur.Apply(shaders, camera.radialBlur, upsideDown);
  }
  if (target) {
    // A colour clear writes alpha 1 and every blend keeps it there: a camera that clears all of
    // its target leaves an opaque picture, which draws without blending.
    const bool clearsAll = (camera.clearFlags == engine::CameraClearFlags::SolidColor ||
                            camera.clearFlags == engine::CameraClearFlags::Skybox) &&
                           vx <= 0 && vy <= 0 && vw >= targetWidth && vh >= targetHeight;
    textures.SetRenderTarget(camera.targetTexture->Id(), target->ColorTexture(), clearsAll);
    if (camera.targetTexture->TakeReadbackRequest()) ReadBackTarget(camera, *target);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, windowTarget);
}

bool GlesRenderer::BatchMeshes(const std::vector<MeshDraw>& draws, const engine::Matrix4& viewProjection,
                               bool transparent) {
  constexpr int instanceFloats = 28;  // mat4, then mat3 as three padded columns
  meshBatches.clear();
  batchIndex.clear();
  drawBatch.assign(draws.size(), -1);
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const MeshDraw& d = draws[i];
    const GpuMesh* gpu = meshes.Get(*d.renderer->GetMesh());
    if (!gpu) continue;
    if (!gpu->submeshes.empty() &&
        (d.submesh >= static_cast<int>(gpu->submeshes.size()) || gpu->submeshes[static_cast<std::size_t>(d.submesh)].second == 0))
      continue;
    // A renderer's own property block makes its draw its own. Transparent draws keep their order,
    // so only neighbours join; opaque ones join the batch of the nearest draw like them, which
    // keeps each batch and the batches roughly front to back.
    const bool shareable = d.renderer->PropertyBlock().Properties().Empty();
    const BatchKey key{gpu, d.material, d.submesh};
    int batch = -1;
    if (shareable && transparent) {
      if (!meshBatches.empty() && i > 0 && drawBatch[i - 1] == static_cast<int>(meshBatches.size()) - 1) {
        const MeshBatch& last = meshBatches.back();
        if (last.gpu == gpu && last.first->material == d.material && last.first->submesh == d.submesh &&
            last.first->renderer->PropertyBlock().Properties().Empty())
          batch = static_cast<int>(meshBatches.size()) - 1;
      }
    } else if (shareable) {
      auto found = batchIndex.find(key);
      if (found != batchIndex.end()) batch = found->second;
    }
    if (batch < 0) {
      batch = static_cast<int>(meshBatches.size());
      meshBatches.push_back(MeshBatch{&d, gpu, 0, 0});
      if (shareable && !transparent) batchIndex.emplace(key, batch);
    }
    ++meshBatches[static_cast<std::size_t>(batch)].count;
    drawBatch[i] = batch;
  }
  if (meshBatches.empty()) return false;
  int next = 0;
  for (MeshBatch& b : meshBatches) {
    b.start = next;
    next += b.count;
    b.count = 0;
  }
  instanceData.resize(static_cast<std::size_t>(next) * instanceFloats);
  for (std::size_t i = 0; i < draws.size(); ++i) {
    if (drawBatch[i] < 0) continue;
    MeshBatch& b = meshBatches[static_cast<std::size_t>(drawBatch[i])];
    float* out = instanceData.data() + static_cast<std::size_t>(b.start + b.count++) * instanceFloats;
    const engine::Matrix4& model = draws[i].model;
    const engine::Matrix4 mvp = viewProjection * model;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    std::copy(&mvp[0][0], &mvp[0][0] + 16, out);
    for (int c = 0; c < 3; ++c) {
      out[16 + c * 4] = normalMatrix[c][0];
      out[17 + c * 4] = normalMatrix[c][1];
      out[18 + c * 4] = normalMatrix[c][2];
      out[19 + c * 4] = 0;
    }
  }
  if (!instanceBuffer) glGenBuffers(1, &instanceBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(float)), instanceData.data(),
               GL_STREAM_DRAW);
  return true;
}

void GlesRenderer::DrawSky(const engine::Camera& camera, const engine::Matrix4& viewProjection, int vx, int vy, int vw,
                           int vh, bool upsideDown) {
  const engine::Transform& t = camera.GetTransform();
  engine::Vector3 ahead = t.Forward();
  ahead.y = 0;
  if (glm::length(ahead) < 1e-3f) ahead = {0, 0, 1};
  const engine::Vector4 clip = viewProjection * engine::Vector4(t.Position() + glm::normalize(ahead) * 10000.0f, 1);
  const float ndcY = clip.w > 0 ? clip.y / clip.w : -1.0f;
  const float horizon = static_cast<float>(vy) + (ndcY * 0.5f + 0.5f) * static_cast<float>(vh);
  const float top = upsideDown ? static_cast<float>(vy) : static_cast<float>(vy + vh);
  const engine::Color zenith = engine::RenderSettings::SkyZenith(), low = engine::RenderSettings::SkyHorizon();
  glEnable(GL_SCISSOR_TEST);
  // Below the horizon its own colour, once; every pixel of the view is cleared exactly once.
  const int edge = static_cast<int>(
      std::lround(std::clamp(horizon, static_cast<float>(vy), static_cast<float>(vy + vh))));
  const int lowFrom = upsideDown ? edge : vy, lowTo = upsideDown ? vy + vh : edge;
  if (lowTo > lowFrom) {
    glScissor(vx, lowFrom, vw, lowTo - lowFrom);
    glClearColor(low.r, low.g, low.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  constexpr int kBands = 24;
  for (int i = 0; i < kBands; ++i) {
    const float f0 = static_cast<float>(i) / kBands, f1 = static_cast<float>(i + 1) / kBands;
    const float y0 = top + (horizon - top) * f0, y1 = top + (horizon - top) * f1;
    int a = static_cast<int>(std::lround(std::min(y0, y1))), b = static_cast<int>(std::lround(std::max(y0, y1)));
    a = std::max(a, vy);
    b = std::min(b, vy + vh);
    if (b <= a) continue;
    // Eased, so the colour changes fastest high up and settles towards the horizon.
    const float k = 1 - (1 - f0) * (1 - f0);
    glScissor(vx, a, vw, b - a);
    glClearColor(zenith.r + (low.r - zenith.r) * k, zenith.g + (low.g - zenith.g) * k, zenith.b + (low.b - zenith.b) * k, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glScissor(vx, vy, vw, vh);
  glDisable(GL_SCISSOR_TEST);
}

void GlesRenderer::DrawMeshes(const std::vector<MeshDraw>& draws, const engine::Matrix4& viewProjection,
                              bool transparent) {
  if (draws.empty()) return;
  // By texture, then by smooth or flat colours.
  const MeshProgram* programs[4] = {&shaders.Mesh(false), &shaders.Mesh(true), &shaders.Mesh(false, true),
                                    &shaders.Mesh(true, true)};
  for (const MeshProgram* p : programs)
    if (!p->id) return;
  if (!BatchMeshes(draws, viewProjection, transparent)) return;
  engine::Vector3 lightDir{0, -1, 0};
  engine::Color lightColor{0, 0, 0, 0};
  if (const engine::Light* light = engine::Light::MainDirectional()) {
    lightDir = glm::normalize(light->Direction());
    lightColor = light->color * light->intensity;
  }
  engine::Color ambient = engine::RenderSettings::AmbientLight() * engine::RenderSettings::AmbientIntensity();
  const engine::Color fogColor = engine::RenderSettings::FogColor();
  for (const MeshProgram* p : programs) {
    glUseProgram(p->id);
    if (fogOn)
      glUniform2f(p->fog, engine::RenderSettings::FogStart(), engine::RenderSettings::FogEnd());
    else
      glUniform2f(p->fog, 0, 0);
    glUniform3f(p->fogColor, fogColor.r, fogColor.g, fogColor.b);
    glUniform3f(p->lightDir, lightDir.x, lightDir.y, lightDir.z);
    glUniform3f(p->lightColor, lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(p->ambient, ambient.r, ambient.g, ambient.b);
  }
  const MeshProgram* program = nullptr;
  glActiveTexture(GL_TEXTURE0);
  if (transparent) {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  const int colorId = engine::Material::ColorId(), texId = engine::Material::MainTexId();
  static const int cullId = engine::Material::PropertyToId("_Cull");
  const engine::Material* boundMaterial = nullptr;
  bool blendKnown = false;
  bool boundFlat = false;
  BlendKind boundBlend = BlendKind::Opaque;
  const GpuMesh* boundMesh = nullptr;
  for (const MeshBatch& batch : meshBatches) {
    const MeshDraw& d = *batch.first;
    const GpuMesh* gpu = batch.gpu;
    const engine::MaterialProperties& block = d.renderer->PropertyBlock().Properties();
    const engine::MaterialProperties& props = d.material->Properties();
    ShaderStyle style = ShaderLibrary::StyleOf(d.material->ShaderName());
    if (transparent && (!blendKnown || style.transparentBlend != boundBlend)) {
      if (style.transparentBlend == BlendKind::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      boundBlend = style.transparentBlend;
      blendKnown = true;
    }
    const bool flat = !gpu->smoothColors;
    if (d.material != boundMaterial || !block.Empty() || flat != boundFlat) {
      engine::Color color = block.HasColor(colorId) ? block.GetColor(colorId) : props.GetColor(colorId);
      auto texture = block.HasTexture(texId) ? block.GetTexture(texId) : props.GetTexture(texId);
      // Without a texture the program without a texture fetch draws it: most of a software pixel's cost.
      const MeshProgram* wanted = programs[(texture ? 1 : 0) + (flat ? 2 : 0)];
      if (wanted != program) glUseProgram(wanted->id);
      program = wanted;
      boundFlat = flat;
      if (texture) {
        engine::Vector2 scale = FindVector(block.Scales(), texId, props.GetTextureScale(texId));
        engine::Vector2 offset = FindVector(block.Offsets(), texId, props.GetTextureOffset(texId));
        glUniform4f(program->texTransform, scale.x, scale.y, offset.x, offset.y);
        glBindTexture(GL_TEXTURE_2D, textures.Get(texture.get()));
      }
      glUniform4f(program->color, color.r, color.g, color.b, color.a);
      glUniform1f(program->lit, style.lit ? 1.0f : 0.0f);
      // "_Cull" 0 makes a material two-sided (flags, leaves), anything else culls back faces.
      if (props.HasFloat(cullId) && props.GetFloat(cullId) == 0)
        glDisable(GL_CULL_FACE);
      else
        glEnable(GL_CULL_FACE);
      boundMaterial = block.Empty() ? d.material : nullptr;
    }
    if (gpu != boundMesh) {
      glBindVertexArray(gpu->vao);
      // Streams a mesh lacks read as constants: unlit (zero normal), white, uv 0.
      if (!gpu->hasNormals) glVertexAttrib3f(Attribute::Normal, 0, 0, 0);
      if (!gpu->hasColors) glVertexAttrib4f(Attribute::Color, 1, 1, 1, 1);
      if (!gpu->hasUvs) glVertexAttrib2f(Attribute::Uv, 0, 0);
      boundMesh = gpu;
    }
    // ES 3.0 has no base instance: the instance streams point at the batch's first instance.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr GLsizei stride = 28 * sizeof(float);
    const std::uintptr_t base = static_cast<std::uintptr_t>(batch.start) * stride;
    for (GLuint c = 0; c < 7; ++c) {
      const GLuint slot = c < 4 ? Attribute::Mvp + c : Attribute::NormalMatrix + (c - 4);
      glEnableVertexAttribArray(slot);
      glVertexAttribPointer(slot, c < 4 ? 4 : 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + c * 4 * sizeof(float)));
      glVertexAttribDivisor(slot, 1);
    }
    if (gpu->submeshes.empty()) {
      glDrawArraysInstanced(GL_TRIANGLES, 0, gpu->vertexCount, batch.count);
    } else {
      auto [first, count] = gpu->submeshes[static_cast<std::size_t>(d.submesh)];
      glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                              reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)),
                              batch.count);
    }
    ++stats.meshDrawCalls;
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

void GlesRenderer::DrawWorldCanvases(SpriteBatch& batch, const engine::Camera& camera,
                                     const engine::Matrix4& viewProjection, float viewportHeight) {
  for (const engine::CanvasDrawItem& item : drawList.Items()) {
    if (item.rootCanvas->renderMode != engine::RenderMode::WorldSpace) continue;
    if (!camera.DrawsLayer(item.rootCanvas->GetGameObject().Layer())) continue;
    engine::RectTransform* rect = item.graphic->GetRectTransform();
    if (!rect) continue;
    GraphicQuad quad;
    rect->GetWorldCorners(quad.corners);
    quad.size = rect->GetRect().Size();
    engine::Vector4 ll = viewProjection * engine::Vector4(quad.corners[0], 1);
    engine::Vector4 ul = viewProjection * engine::Vector4(quad.corners[1], 1);
    if (ll.w <= 0 || ul.w <= 0 || quad.size.y <= 0) continue;  // behind the camera
    // Text is rasterised at the size the billboard has on screen.
    float pixels = std::abs(ul.y / ul.w - ll.y / ll.w) * 0.5f * viewportHeight;
    quad.pixelsPerUnit = pixels / quad.size.y;
    ui.Add(batch, *item.graphic, quad, std::nullopt);
  }
}

bool GlesRenderer::FindHiddenGraphics() {
  const auto& items = drawList.Items();
  screenItems.assign(items.size(), ScreenItem{});
  occluders.clear();
  const engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
  const float minOccluderArea = screen.width * screen.height / 32;  // small ones rarely hide anything
  auto inside = [](const engine::Rect& a, const engine::Rect& b) {
    constexpr float e = 1e-3f;
    return a.XMin() >= b.XMin() - e && a.YMin() >= b.YMin() - e && a.XMax() <= b.XMax() + e && a.YMax() <= b.YMax() + e;
  };
  auto intersect = [](const engine::Rect& a, const engine::Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return engine::Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  };
  bool screenCovered = false;
  // Backwards: a graphic is hidden when an opaque image drawn after it covers all it can touch.
  for (std::size_t n = items.size(); n-- > 0;) {
    const engine::CanvasDrawItem& item = items[n];
    ScreenItem& placed = screenItems[n];
    if (item.rootCanvas->renderMode == engine::RenderMode::WorldSpace) continue;
    engine::RectTransform* rect = item.graphic->GetRectTransform();
    if (!rect || !engine::RectTransformUtility::GetScreenCorners(*rect, placed.corners)) continue;
    placed.onScreen = true;
    const engine::Vector2* c = placed.corners;
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    engine::Rect bounds{x0, y0, x1 - x0, y1 - y0};
    bool isText = dynamic_cast<const engine::Text*>(item.graphic) != nullptr;
    if (isText) bounds = screen;  // text may overflow its rectangle
    engine::Rect clipRect;
    bool clipped = item.graphic->GetClipRect(clipRect);
    if (clipped) bounds = intersect(bounds, clipRect);
    bounds = intersect(bounds, screen);
    if (screenCovered || std::any_of(occluders.begin(), occluders.end(), [&](const engine::Rect& o) { return inside(bounds, o); })) {
      placed.hidden = true;
      ++stats.hiddenGraphics;
      continue;
    }
    // Occluders: opaque images and raw images that fill their axis-aligned rectangle.
    if (isText || !item.graphic->DrawsGeometry()) continue;
    bool axisAligned = c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
    if (!axisAligned || bounds.width * bounds.height < minOccluderArea) continue;
    if (UiBatcher::DrawColor(*item.graphic).a < 0.999f) continue;
    const engine::Texture* texture = nullptr;
    if (const auto* image = dynamic_cast<const engine::Image*>(item.graphic)) {
      engine::ImageType type = image->GetType();
      bool fills = (type == engine::ImageType::Simple && !image->PreserveAspect()) ||
                   (type == engine::ImageType::Sliced && image->FillCenter()) ||
                   (type == engine::ImageType::Filled && image->FillAmount() >= 1 && !image->PreserveAspect());
      if (!fills) continue;
      if (image->GetSprite()) texture = image->GetSprite()->GetTexture().get();
    } else if (const auto* raw = dynamic_cast<const engine::RawImage*>(item.graphic)) {
      if (!raw->GetTexture()) continue;
      texture = raw->GetTexture().get();
    } else {
      continue;
    }
    bool opaque = true;
    textures.Get(texture, &opaque);
    if (!opaque) continue;
    occluders.push_back(bounds);
    if (inside(screen, bounds)) screenCovered = true;
  }
  FindSolidClears();
  return screenCovered;
}

bool GlesRenderer::IsSolidRect(const engine::Graphic& graphic, const ScreenItem& placed, engine::Rect& bounds,
                               engine::Color& color) {
  const auto* image = dynamic_cast<const engine::Image*>(&graphic);
  if (!image) return false;
  const engine::Vector2* c = placed.corners;
  if (!(c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y)) return false;
  engine::ImageType type = image->GetType();
  bool fills = (type == engine::ImageType::Simple && !image->PreserveAspect()) ||
               (type == engine::ImageType::Sliced && image->FillCenter()) ||
               (type == engine::ImageType::Filled && image->FillAmount() >= 1 && !image->PreserveAspect());
  if (!fills) return false;
  std::uint8_t solid[4];
  if (!textures.SolidColor(image->GetSprite() ? image->GetSprite()->GetTexture().get() : nullptr, solid)) return false;
  // In the bytes a quad's vertices would carry, so the clear gives the very pixels the quad would.
  std::uint8_t tint[4];
  ToBytes(UiBatcher::DrawColor(graphic), tint);
  color = engine::Color{tint[0], tint[1], tint[2], tint[3]} * engine::Color{solid[0], solid[1], solid[2], solid[3]} /
          (255.0f * 255.0f);
  if (color.a < 0.999f) return false;
  float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
  float y0 = std::min(c[0].y, c[1].y), y1 = std::max(c[0].y, c[1].y);
  bounds = engine::Rect{x0, y0, x1 - x0, y1 - y0};
  engine::Rect clipRect;
  if (graphic.GetClipRect(clipRect)) {
    float cx0 = std::max(bounds.XMin(), clipRect.XMin()), cy0 = std::max(bounds.YMin(), clipRect.YMin());
    float cx1 = std::min(bounds.XMax(), clipRect.XMax()), cy1 = std::min(bounds.YMax(), clipRect.YMax());
    bounds = engine::Rect{cx0, cy0, std::max(0.0f, cx1 - cx0), std::max(0.0f, cy1 - cy0)};
  }
  return true;
}

void GlesRenderer::FindSolidClears() {
  // A rectangle of one opaque colour that nothing drawn before it overlaps can be cleared before
  // the interface draws: a clear is a fill of memory, where a stretched quad is shaded pixel by
  // pixel. Form backgrounds and floors are such rectangles, at the bottom of the interface.
  solidClears.clear();
  drawnBounds.clear();
  const auto& items = drawList.Items();
  auto overlaps = [](const engine::Rect& a, const engine::Rect& b) {
    // A pixel of slack: both are rounded to pixels when drawn.
    return a.XMin() < b.XMax() + 1 && b.XMin() < a.XMax() + 1 && a.YMin() < b.YMax() + 1 && b.YMin() < a.YMax() + 1;
  };
  constexpr std::size_t maxDrawnBounds = 8;  // past a few graphics, looking further rarely pays
  for (std::size_t n = 0; n < items.size(); ++n) {
    ScreenItem& placed = screenItems[n];
    const engine::Graphic& graphic = *items[n].graphic;
    if (!placed.onScreen || placed.hidden || !graphic.DrawsGeometry() || UiBatcher::DrawColor(graphic).a <= 0) continue;
    engine::Rect bounds;
    engine::Color color;
    if (IsSolidRect(graphic, placed, bounds, color)) {
      if (std::none_of(drawnBounds.begin(), drawnBounds.end(), [&](const engine::Rect& d) { return overlaps(d, bounds); })) {
        placed.cleared = true;
        ++stats.clearedGraphics;
        const ClipRect rect = ToClip(bounds);
        if (rect.width > 0 && rect.height > 0) solidClears.push_back(SolidClear{&graphic, rect, color});
        continue;
      }
    }
    // Text may reach past its rectangle, and so may anything else this does not follow.
    if (dynamic_cast<const engine::Text*>(&graphic) || drawnBounds.size() >= maxDrawnBounds) break;
    const engine::Vector2* c = placed.corners;
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    drawnBounds.push_back(engine::Rect{x0, y0, x1 - x0, y1 - y0});
  }
}

void GlesRenderer::BatchInterface(bool record) {
  // Two passes at most: if the glyph atlas had to start over, the first pass used stale glyphs.
  for (int pass = 0; pass < 2; ++pass) {
    std::uint32_t generation = text.Atlas().Generation();
    uiBatch.Begin();
    if (record) {
      damage.Begin();
      for (const SolidClear& clear : solidClears) {
        std::uint8_t rgba[4];
        ToBytes(clear.color, rgba);
        damage.AddClear(clear.key, clear.rect, rgba);
      }
    }
    stats.uiGraphics = 0;
    const auto& items = drawList.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      const engine::CanvasDrawItem& item = items[i];
      const ScreenItem& placed = screenItems[i];
      if (!placed.onScreen || placed.hidden || placed.cleared) continue;
      engine::RectTransform* rect = item.graphic->GetRectTransform();
      const engine::Vector2* corners = placed.corners;
      std::optional<ClipRect> clip;
      engine::Rect clipRect;
      if (item.graphic->GetClipRect(clipRect)) {
        clip = ToClip(clipRect);
        if (clip->width <= 0 || clip->height <= 0) continue;
      }
      GraphicQuad quad;
      for (int i = 0; i < 4; ++i) quad.corners[i] = engine::Vector3(corners[i], 0);
      quad.size = rect->GetRect().Size();
      quad.pixelsPerUnit = quad.size.y > 0 ? glm::length(corners[1] - corners[0]) / quad.size.y : 0;
      const SpriteBatch::Mark from = uiBatch.Position();
      ui.Add(uiBatch, *item.graphic, quad, clip);
      if (record) damage.AddDrawn(item.graphic, uiBatch, from);
      ++stats.uiGraphics;
    }
    if (text.Atlas().Generation() == generation) break;
  }
  text.Atlas().Texture();
}

void GlesRenderer::DrawScreenCanvases() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  for (const SolidClear& clear : solidClears) {
    const bool whole = clear.rect.x <= 0 && clear.rect.y <= 0 && clear.rect.x + clear.rect.width >= width &&
                       clear.rect.y + clear.rect.height >= height;
    if (!whole) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(clear.rect.x, clear.rect.y, clear.rect.width, clear.rect.height);
    }
    glClearColor(clear.color.r, clear.color.g, clear.color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
  BatchInterface(false);
  engine::Matrix4 ortho = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
  uiBatch.End(shaders, ortho, false);
  stats.uiDrawCalls = uiBatch.LastDrawCalls();
  glDisable(GL_BLEND);
}

void GlesRenderer::DrawKeptInterface(bool screenCovered) {
  // Where the driver can keep the picture's rows the way the window keeps them, the interface
  // rasterises into it exactly as into the window, and the copy to the window is a memory copy.
  if (!keptTarget.Ensure(width, height, FrameBufferLayout{.windowOrder = true, .depth = false, .flipY = keptFlipY})) {
    damage.Forget();
    textures.ClearChanged();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!screenCovered) {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    DrawScreenCanvases();
    return;
  }
  // Under an interface that does not cover the screen lies the black of an empty window: a
  // clear listed first, under everything.
  static const char blackKey = 0;
  const ClipRect screen{0, 0, width, height};
  if (!screenCovered) solidClears.insert(solidClears.begin(), SolidClear{&blackKey, screen, engine::Color{0, 0, 0, 1}});
  BatchInterface(true);
  // Glyphs laid out again after the atlas started over sample new places of it; and past a
  // few hundred changed textures the list of them was given up.
  if (text.Atlas().Generation() != keptAtlasGeneration || textures.Overflowed()) damage.Forget();
  keptAtlasGeneration = text.Atlas().Generation();
  damage.Compare(uiBatch, width, height, textures.Changed());
  textures.ClearChanged();
  const std::vector<ClipRect>& regions = damage.Regions();
  stats.keptInterface = 1;
  stats.redrawnRegions = static_cast<int>(regions.size());
  stats.redrawnPixels = damage.DirtyPixels();

  glBindFramebuffer(GL_FRAMEBUFFER, keptTarget.Id());
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  if (!regions.empty()) {
    glEnable(GL_SCISSOR_TEST);
    for (const ClipRect& region : regions)
      for (const SolidClear& clear : solidClears) {
        const ClipRect r = Intersect(region, clear.rect);
        if (r.Empty()) continue;
        glScissor(r.x, r.y, r.width, r.height);
        glClearColor(clear.color.r, clear.color.g, clear.color.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
      }
    glDisable(GL_SCISSOR_TEST);
    const engine::Matrix4 ortho =
        glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    const DrawRegions where{regions.data(), regions.size()};
    uiBatch.End(shaders, ortho, false, &where);
    stats.uiDrawCalls = uiBatch.LastDrawCalls();
    glDisable(GL_BLEND);
  }
  damage.Keep(uiBatch);
  if (!screenCovered) solidClears.erase(solidClears.begin());

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A target kept the way the window keeps its rows reads back as a texture upside down.
  if (!(CopiesByDrawing() && windowCopy.Draw(keptTarget.ColorTexture(), width, height, keptFlipY != nullptr))) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, keptTarget.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlesRenderer::ReadBackTarget(const engine::Camera& camera, FrameBuffer& target) {
  const auto& texture = camera.targetTexture->Readback();
  if (!texture || texture->Width() != target.Width() || texture->Height() != target.Height()) return;
  // Only on request: a copy into a new vector and an upload of it every frame cost more than the preview.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(target.Width()) * static_cast<std::size_t>(target.Height()) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, target.Id());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Both GL and engine textures keep rows from the bottom up, so the copy needs no flip.
  texture->SetPixels32(std::move(pixels));
}

}  // namespace platform

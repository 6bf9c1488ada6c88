/*
 * Keeps the list of enabled cameras in drawing order and converts points between world, viewport
 * and pixels. Going to the screen, a point passes through a cached view-projection matrix, then
 * the pixel rectangle. Going back, no matrix is inverted: the point is rebuilt from the lens
 * settings in camera space and placed with the transform's pose. Rays start from that same path,
 * at the near plane.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/screen.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}
std::uint64_t& EnableCounter() {
  static std::uint64_t counter = 0;
  return counter;
}
}  // namespace

void Camera::OnEnable() {
  // A camera that is enabled again gets a new, higher number, so it moves behind others of equal
  // depth.
  enableOrder = ++EnableCounter();
  Registry().push_back(this);
}

void Camera::OnDisable() {
  auto& cams = Registry();
  cams.erase(std::remove(cams.begin(), cams.end(), this), cams.end());
}

// Sorts on each call because depth is a plain field that can change at any time. The result is the
// live registry itself, so enabling or disabling a camera while looping over it invalidates the
// loop.
const std::vector<Camera*>& Camera::AllCameras() {
  auto& cams = Registry();
  // Insertion sort: a handful of cameras, usually already in order, and no allocation.
  for (std::size_t i = 1; i < cams.size(); ++i)
    for (std::size_t j = i; j > 0; --j) {
      Camera* a = cams[j - 1];
      Camera* b = cams[j];
      bool outOfOrder = a->depth > b->depth || (a->depth == b->depth && a->enableOrder > b->enableOrder);
      if (!outOfOrder) break;
      std::swap(cams[j - 1], cams[j]);
    }
  return cams;
}

Camera* Camera::Main() {
  const auto& cams = AllCameras();
  // Walking backwards meets the highest depth first; among tagged cameras of equal depth the last
  // enabled wins.
  for (auto it = cams.rbegin(); it != cams.rend(); ++it)
    if ((*it)->taggedMain) return *it;
  if (cams.empty()) return nullptr;
  Camera* first = cams.front();
  // The list is ordered by depth, so the earliest enabled camera has to be searched for.
  for (Camera* c : cams)
    if (c->enableOrder < first->enableOrder) first = c;
  return first;
}

Rect Camera::PixelRect() const {
  float w = targetTexture ? static_cast<float>(targetTexture->Width()) : static_cast<float>(Screen::Width());
  float h = targetTexture ? static_cast<float>(targetTexture->Height()) : static_cast<float>(Screen::Height());
  // Clamps the edges, not the size: x -0.5 with width 1 becomes 0 to 0.5, half the target's width.
  float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
  float x1 = std::clamp(rect.XMax(), 0.0f, 1.0f), y1 = std::clamp(rect.YMax(), 0.0f, 1.0f);
  return Rect{x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::Aspect() const {
  Rect r = PixelRect();
  // An area without height yields 1 instead of a division by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
  if (orthographic) {
    float h = orthographicSize, w = orthographicSize * aspect;
    return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Matrix4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  Matrix4 pose = glm::translate(Matrix4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
  // The pose is undone first, then z is flipped: a point 5 units ahead ends at z -5.
  return glm::scale(Matrix4(1.0f), Vector3{1, 1, -1}) * glm::inverse(pose);
}

const Camera::Projection& Camera::CurrentProjection() const {
  const Transform& t = GetTransform();
  const std::uint64_t poseMark = t.HierarchyMark();
  const float aspect = Aspect();
  Projection& p = projection;
  // Whatever ProjectionMatrix or ViewMatrix reads must be compared here and stored below, or a
  // stale matrix is returned. Changes to rect or the target's size count only through the aspect.
  if (p.made && p.poseMark == poseMark && p.fieldOfView == fieldOfView && p.nearClipPlane == nearClipPlane &&
      p.farClipPlane == farClipPlane && p.orthographicSize == orthographicSize && p.aspect == aspect &&
      p.orthographic == orthographic)
    return p;
  p.made = true;
  p.poseMark = poseMark;
  p.fieldOfView = fieldOfView;
  p.nearClipPlane = nearClipPlane;
  p.farClipPlane = farClipPlane;
  p.orthographicSize = orthographicSize;
  p.aspect = aspect;
  p.orthographic = orthographic;
  p.viewProjection = ProjectionMatrix(aspect) * ViewMatrix();
  p.position = t.Position();
  p.forward = t.Forward();
  return p;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Projection& p = CurrentProjection();
  Vector4 clip = p.viewProjection * Vector4(world, 1.0f);
  float distance = glm::dot(world - p.position, p.forward);
  // In perspective, w is 0 for points in the plane through the camera, which have no projection;
  // they get the middle of the view.
  if (std::abs(clip.w) < 1e-12f) return {0.5f, 0.5f, distance};
  Vector2 ndc{clip.x / clip.w, clip.y / clip.w};
  return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, distance};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  Rect r = PixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::CameraSpacePoint(Vector2 ndc, float distance) const {
  float aspect = Aspect();
  if (orthographic) return {ndc.x * orthographicSize * aspect, ndc.y * orthographicSize, distance};
  // A 90 degree field of view at distance 10 gives a half height of 10.
  float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * distance;
  return {ndc.x * halfHeight * aspect, ndc.y * halfHeight, distance};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Transform& t = GetTransform();
  // Viewport 0..1 becomes -1..1, so 0.75 maps to 0.5.
  Vector3 local = CameraSpacePoint({viewport.x * 2 - 1, viewport.y * 2 - 1}, viewport.z);
  return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Rect r = PixelRect();
  float vx = r.width > 0 ? (screen.x - r.x) / r.width : 0.5f;
  float vy = r.height > 0 ? (screen.y - r.y) / r.height : 0.5f;
  return ViewportToWorldPoint({vx, vy, screen.z});
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  const Transform& t = GetTransform();
  Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  // Perspective rays fan out from the camera's position, which needs a near plane above 0 to give
  // a direction; orthographic rays are parallel.
  Vector3 direction = orthographic ? t.Forward() : glm::normalize(origin - t.Position());
  return Ray{origin, direction};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  Rect r = PixelRect();
  float vx = r.width > 0 ? (screen.x - r.x) / r.width : 0.5f;
  float vy = r.height > 0 ? (screen.y - r.y) / r.height : 0.5f;
  return ViewportPointToRay({vx, vy});
}

}  // namespace engine

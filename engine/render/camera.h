#pragma once
// A camera looks along its transform's forward axis (+z) with +y up and +x to the right, in the
// engine's left-handed axes. ViewMatrix() is the one place that converts to OpenGL's right-handed
// eye space; everything else works in engine axes. Screen points are pixels from the lower-left
// corner; their z is the distance in front of the camera along its forward axis.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/post_process.h"
#include "engine/render/ray.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  /** The camera the game means by "the camera": the highest-depth active camera with taggedMain,
   *  or, when none is tagged, the first active camera; null when there is none. */
  static Camera* Main();
  /** Active and enabled cameras in drawing order (ascending depth, then enabling order). */
  static const std::vector<Camera*>& AllCameras();

  /** Vertical field of view in degrees (perspective only). */
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  /** The part of the screen (or target) drawn on, normalised 0..1 from the lower-left corner. */
  Rect rect{0, 0, 1, 1};
  /** Cameras draw in ascending depth; a higher one draws over a lower one. */
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  /** Bit i set: objects on layer i are drawn. */
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  bool orthographic = false;
  /** Half the view height in world units (orthographic only). */
  float orthographicSize = 5.0f;
  /** Draws into this texture instead of the screen when set. */
  std::shared_ptr<RenderTexture> targetTexture;
  bool taggedMain = false;
  RadialBlurSettings radialBlur;

  /** The drawn area in pixels of the screen or of the target texture. */
  Rect PixelRect() const;
  /** Width over height of PixelRect(). */
  float Aspect() const;
  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

  /** OpenGL clip-space projection (depth -1..1) for a given aspect ratio. */
  Matrix4 ProjectionMatrix(float aspect) const;
  Matrix4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
  /** World to OpenGL eye space: the inverse of the camera's pose (scale ignored) followed by a
   *  flip of z, so the camera looks down -z. The flip mirrors handedness, so triangles that face
   *  the camera clockwise in engine axes are front faces with glFrontFace(GL_CW). */
  Matrix4 ViewMatrix() const;

  /** Pixels (x, y) and the distance in front of the camera (z). */
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /** The world point at pixels (x, y), screen.z units in front of the camera. */
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  /** The ray from the near plane through a pixel, away from the camera. */
  Ray ScreenPointToRay(Vector2 screen) const;
  Ray ViewportPointToRay(Vector2 viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /** Camera-space point (engine axes) for normalised device x, y at a distance. */
  Vector3 CameraSpacePoint(Vector2 ndc, float distance) const;
  // What a world point's projection needs of the pose and the lens, kept while neither changed:
  // a race's name badges project every car's points every frame.
  struct Projection {
    bool made = false;
    std::uint64_t poseMark = 0;
    float fieldOfView = 0, nearClipPlane = 0, farClipPlane = 0, orthographicSize = 0, aspect = 0;
    bool orthographic = false;
    Matrix4 viewProjection{1.0f};
    Vector3 position{0, 0, 0};
    Vector3 forward{0, 0, 1};
  };
  const Projection& CurrentProjection() const;
  std::uint64_t enableOrder = 0;
  mutable Projection projection;
};

}  // namespace engine

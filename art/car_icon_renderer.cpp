#include "art/car_icon_renderer.h"

#include <algorithm>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "art/soft_rasterizer.h"

namespace game {

using engine::Matrix4;
using engine::Vector3;

namespace {
constexpr int Supersample = 2;
constexpr float YawDegrees = 142;
constexpr float PitchDegrees = -24;
/** Share of the icon left empty on each side, so the outline and shadow never touch the border. */
constexpr float Margin = 0.07f;
}  // namespace

std::shared_ptr<engine::Texture> CarIconRenderer::Render(const CarBlueprint& car, int size) {
  if (size < 2 || size % Supersample != 0)
    throw std::invalid_argument(fmt::format("icon size {0} must be a positive even number", size));
  const int canvas = size * Supersample;
  Matrix4 view = glm::rotate(Matrix4(1), glm::radians(PitchDegrees), Vector3{1, 0, 0}) *
                 glm::rotate(Matrix4(1), glm::radians(YawDegrees), Vector3{0, 1, 0});

  // Fit the whole car, wheels and spoiler included, into the square.
  Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const CarPartBlueprint& part : car.parts)
    for (const Vector3& p : part.mesh->Positions()) {
      Vector3 v = Vector3(view * engine::Vector4(p + part.localPosition, 1));
      lo = glm::min(lo, v);
      hi = glm::max(hi, v);
    }
  if (car.parts.empty()) lo = hi = Vector3{0, 0, 0};
  float extent = std::max({hi.x - lo.x, hi.y - lo.y, 1e-3f});
  float scale = static_cast<float>(canvas) * (1 - 2 * Margin) / extent;
  Vector3 mid = (lo + hi) * 0.5f;
  Matrix4 fit = glm::translate(Matrix4(1), Vector3{canvas * 0.5f, canvas * 0.5f, 0}) *
                glm::scale(Matrix4(1), Vector3{scale, scale, 1}) * glm::translate(Matrix4(1), Vector3{-mid.x, -mid.y, 0});

  SoftRasterizer raster(canvas, canvas);
  Vector3 light = glm::normalize(Vector3{0.45f, -0.8f, 0.55f});
  for (const CarPartBlueprint& part : car.parts) {
    Matrix4 model = glm::translate(Matrix4(1), part.localPosition);
    raster.DrawMesh(*part.mesh, fit * view * model, view, light, 0.55f);
  }
  // The soft shadow lies on the ground under the middle of the car, behind everything drawn.
  Vector3 ground = Vector3(fit * view * engine::Vector4(car.centerOffset.x, 0, car.centerOffset.z, 1));
  raster.FillEllipse({ground.x, ground.y}, {canvas * 0.42f, canvas * 0.12f}, {0, 0, 0, 0.3f});
  raster.Outline({0.08f, 0.07f, 0.12f, 1}, 3);

  auto texture = std::make_shared<engine::Texture>(size, size);
  texture->name = fmt::format("CarIcon{0:02}", car.level);
  texture->SetPixels32(raster.Downsample(Supersample));
  return texture;
}

}  // namespace game

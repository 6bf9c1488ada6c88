/*
 * Limits a controller stick to the unit square, then to the unit circle: (1, 1) becomes about
 * (0.71, 0.71).
 */
#include "engine/app/steering_input.h"

#include <glm/geometric.hpp>

namespace engine {

void SteeringInput::SetControllerStick(Vector2 value) {
  value = glm::clamp(value, Vector2{-1, -1}, Vector2{1, 1});
  const float length = glm::length(value);
  controllerStick = length > 1 ? value / length : value;
}

}  // namespace engine

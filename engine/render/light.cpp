/*
 * Enabled lights register themselves in one shared list. Enabling appends and disabling removes
 * without reordering the rest, so MainDirectional finds the directional light that has been
 * enabled longest.
 */
#include "engine/render/light.h"

#include <algorithm>

#include "engine/scene/transform.h"

namespace engine {
namespace {
std::vector<Light*>& Registry() {
  static std::vector<Light*> lights;
  return lights;
}
}  // namespace

// Returns the live list, so enabling or disabling lights while looping over it is not allowed.
const std::vector<Light*>& Light::AllLights() { return Registry(); }

Light* Light::MainDirectional() {
  for (Light* l : Registry())
    if (l->type == LightType::Directional) return l;
  return nullptr;
}

Vector3 Light::Direction() const { return GetTransform().Forward(); }

void Light::OnEnable() { Registry().push_back(this); }

void Light::OnDisable() {
  auto& lights = Registry();
  lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

}  // namespace engine

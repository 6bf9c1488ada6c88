#pragma once
// A directional light: it shines along its transform's forward axis everywhere in the scene.
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightType { Directional };

class Light : public Component {
 public:
  /** Active and enabled lights, in enabling order. */
  static const std::vector<Light*>& AllLights();
  /** The first active directional light, or null: the one the renderer shades with. */
  static Light* MainDirectional();

  LightType type = LightType::Directional;
  Color color = Colors::White;
  float intensity = 1.0f;

  /** The direction the light travels, in world space. */
  Vector3 Direction() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine

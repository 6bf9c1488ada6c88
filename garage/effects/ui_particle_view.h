#pragma once
// Shows the particles of a particle system that lives on a screen canvas. The renderer draws
// particle systems only for the cameras, under every form, so a sparkle on a garage slot would
// never be seen; this view puts each live particle on the canvas as a small pooled image, in the
// form's own draw order. The particle system still does all the simulating.
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace framework {
class TemplateBinder;
}

namespace game {

class UiParticleView final : public engine::Behaviour {
 public:
  /** Reads preset, presetScale and sprite; a named preset is applied to the particle system on
   *  the same object at once (the system must come first in the template). */
  static void ReadFields(UiParticleView& view, framework::TemplateBinder& b);

  /** The particle system shown: the one on the same object. */
  engine::ParticleSystem* System() const;
  /** How many particle images are showing. */
  int ShownCount() const { return shown; }

  void LateUpdate() override;

 protected:
  void OnDisable() override;

 private:
  engine::Image& ImageAt(int index);
  void HideFrom(int index);

  std::string sprite = "Fx/Star";
  std::vector<engine::Image*> images;
  int shown = 0;
};

}  // namespace game

#pragma once
// A horizontal slider for a level between 0 and 1: a press on its track sets the level under the
// pointer at once and a drag follows the pointer, within the track's ends. The fill grows from
// the left edge to the level and the handle sits on it; an optional label reads the level in
// percent, so the level never shows by colour alone. OnValueChanged reports each change the
// player makes; SetValue shows a level without reporting it.

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/event_interfaces.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace framework {
class TemplateBinder;
}

namespace game {

class LevelSlider final : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IInitializePotentialDragHandler,
                          public engine::IDragHandler {
 public:
  /** The rectangle the level is read across; the slider's own when the template names none. */
  engine::RectTransform* track = nullptr;
  engine::RectTransform* fill = nullptr;
  engine::RectTransform* handle = nullptr;
  engine::Text* valueText = nullptr;

  void Bind(framework::TemplateBinder& b);

  float Value() const { return value; }
  /** Clamped to 0..1; moves the fill, the handle and the label without reporting. */
  void SetValue(float level);
  engine::Signal<float>& OnValueChanged() { return valueChanged; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;

 private:
  void FollowPointer(const engine::PointerEventData& eventData);
  void Show();

  float value = 1;
  engine::Signal<float> valueChanged;
};

}  // namespace game

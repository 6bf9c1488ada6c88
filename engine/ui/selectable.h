#pragma once
// Base of pressable controls: whether the control can be used and how its graphic shows that
// (normal, highlighted, pressed, disabled colour tints). A control under a canvas group that is
// not interactable is not usable either.
#include <cstdint>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/ui/event_interfaces.h"

namespace engine {

class Graphic;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
  float colorMultiplier = 1;
};

enum class SelectionTransition { None, ColorTint };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  /** Interactable, active and not under a non-interactable canvas group. */
  bool IsInteractable() const;

  /** The graphic the transition tints; defaults to the graphic on the same object. */
  Graphic* TargetGraphic() const { return targetGraphic; }
  void SetTargetGraphic(Graphic* value);
  SelectionTransition Transition() const { return transition; }
  void SetTransition(SelectionTransition value);
  const ColorBlock& Colors() const { return colors; }
  void SetColors(const ColorBlock& value);
  SelectionState CurrentSelectionState() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  /** Follows canvas group changes, which send no notice. */
  void LateUpdate() override;

 protected:
  void Awake() override;
  void OnEnable() override { ApplyTransition(); }
  void OnDisable() override;

 private:
  void ApplyTransition();

  bool interactable = true;
  mutable std::uint64_t groupsCheckedAt = ~std::uint64_t{0};
  mutable bool groupsAllowInteraction = true;
  Graphic* targetGraphic = nullptr;
  SelectionTransition transition = SelectionTransition::ColorTint;
  ColorBlock colors;
  bool pointerDown = false;
  bool pointerInside = false;
  bool targetAssigned = false;  // an explicit target (even null) replaces the default
  SelectionState appliedState = SelectionState::Normal;
};

}  // namespace engine

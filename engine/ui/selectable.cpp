/*
 * Works out one selection state from the interactable flag, the canvas groups above and the
 * pointer flags, and tints the target graphic to match. Setters and pointer events change their
 * field and call ApplyTransition, which notes the state in appliedState. LateUpdate compares that
 * with a fresh answer to catch changes that came without a call.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

void Selectable::Awake() {
  if (!targetAssigned) targetGraphic = GetGameObject().GetComponent<Graphic>();
}

void Selectable::LateUpdate() {
  if (CurrentSelectionState() != appliedState) ApplyTransition();
}

void Selectable::SetInteractable(bool value) {
  interactable = value;
  // Otherwise a control made interactable again could come back as pressed.
  if (!value) pointerDown = false;
  ApplyTransition();
}

bool Selectable::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  // Every selectable asks this every frame; the groups above it change rarely.
  const std::uint64_t generation = GameObject::HierarchyGeneration();
  // The cached answer holds until the hierarchy generation moves, so anything that changes a
  // group's answer must advance it.
  if (groupsCheckedAt != generation) {
    groupsAllowInteraction = CanvasGroup::AllowsInteraction(GetTransform());
    groupsCheckedAt = generation;
  }
  return groupsAllowInteraction;
}

void Selectable::SetTargetGraphic(Graphic* value) {
  // The old graphic would otherwise keep the tint of the last state.
  if (targetGraphic && targetGraphic != value) targetGraphic->SetTintColor(Colors::White);
  targetGraphic = value;
  targetAssigned = true;
  ApplyTransition();
}

void Selectable::SetTransition(SelectionTransition value) {
  transition = value;
  if (transition == SelectionTransition::None && targetGraphic) targetGraphic->SetTintColor(Colors::White);
  ApplyTransition();
}

void Selectable::SetColors(const ColorBlock& value) {
  colors = value;
  ApplyTransition();
}

// The order is the priority: a held press stays Pressed even after the pointer slides off.
SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown) return SelectionState::Pressed;
  if (pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
  // A graphic added after the control still becomes its default target.
  if (!targetAssigned && !targetGraphic) targetGraphic = GetGameObject().GetComponent<Graphic>();
  // Recorded before the early return, so LateUpdate does not repeat the call each frame when
  // nothing is tinted.
  appliedState = CurrentSelectionState();
  if (transition != SelectionTransition::ColorTint || !targetGraphic) return;
  Color c = colors.normalColor;
  switch (appliedState) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  targetGraphic->SetTintColor(c * colors.colorMultiplier);
}

void Selectable::OnDisable() {
  // Stale flags would show a press or highlight when the control is enabled again.
  pointerDown = pointerInside = false;
  if (transition == SelectionTransition::ColorTint && targetGraphic) targetGraphic->SetTintColor(colors.normalColor);
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pointerDown = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown = false;
  ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside = true;
  ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside = false;
  ApplyTransition();
}

}  // namespace engine

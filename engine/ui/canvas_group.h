#pragma once
// Fades and locks a whole branch of the UI at once: alphas multiply down the hierarchy, and a
// group that is not interactable or does not block raycasts affects everything below it, up to
// a group that ignores its parents.
#include "engine/scene/component.h"

namespace engine {

class Transform;

class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha; }
  /** Clamped to 0..1. */
  void SetAlpha(float value);
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value);
  /** Stops the effect of groups above this one. */
  bool IgnoreParentGroups() const { return ignoreParentGroups; }
  void SetIgnoreParentGroups(bool value);

  /** Product of the alphas of the enabled groups at and above t. */
  static float CumulativeAlpha(const Transform& t);
  /** False if an enabled group at or above t does not block raycasts. */
  static bool AllowsRaycasts(const Transform& t);
  /** False if an enabled group at or above t is not interactable. */
  static bool AllowsInteraction(const Transform& t);

 private:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

}  // namespace engine

#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/kind_cast.h"

namespace engine {
namespace {
// Visits the enabled groups from t upwards until one ignores its parents; stops early when the
// visitor returns false.
template <typename Visit>
void ForEachGroup(const Transform& t, Visit visit) {
  for (const Transform* x = &t; x; x = x->Parent()) {
    bool stop = false;
    for (const auto& c : x->GetGameObject().Components()) {
      const CanvasGroup* group = KindCast<CanvasGroup>(static_cast<const Component*>(c.get()));
      if (!group || !group->Enabled()) continue;
      if (!visit(*group)) return;
      if (group->IgnoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}
}  // namespace

void CanvasGroup::SetAlpha(float value) { alpha = std::clamp(value, 0.0f, 1.0f); }

// The switches change what the searches up the hierarchy find, so they count as a change of it.
void CanvasGroup::SetInteractable(bool value) {
  if (interactable == value) return;
  interactable = value;
  GameObject::TouchHierarchy();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  if (blocksRaycasts == value) return;
  blocksRaycasts = value;
  GameObject::TouchHierarchy();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (ignoreParentGroups == value) return;
  ignoreParentGroups = value;
  GameObject::TouchHierarchy();
}

float CanvasGroup::CumulativeAlpha(const Transform& t) {
  float a = 1;
  ForEachGroup(t, [&a](const CanvasGroup& g) {
    a *= g.Alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsRaycasts(const Transform& t) {
  bool allowed = true;
  ForEachGroup(t, [&allowed](const CanvasGroup& g) {
    if (!g.BlocksRaycasts()) allowed = false;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsInteraction(const Transform& t) {
  bool allowed = true;
  ForEachGroup(t, [&allowed](const CanvasGroup& g) {
    if (!g.Interactable()) allowed = false;
    return allowed;
  });
  return allowed;
}

}  // namespace engine

/*
 * Turns presses and drags into a level through FollowPointer, which maps the pointer to a fraction
 * of the track and passes it to SetValue. Only this pointer path reports changes.
 */
#include "meta/components/level_slider.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"

namespace game {

void LevelSlider::Bind(framework::TemplateBinder& b) {
  b.Field("track", track);
  b.Field("fill", fill);
  b.Field("handle", handle);
  b.Field("valueText", valueText);
}

void LevelSlider::SetValue(float level) {
  // Written so that NaN, which fails every comparison, ends up as 0.
  value = level > 0 ? (level < 1 ? level : 1.0f) : 0.0f;
  Show();
}

void LevelSlider::Show() {
  // Anchors are fractions of the parent, so the level serves directly as the x anchor and survives
  // resizing.
  if (fill) fill->SetAnchorMax({value, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({value, handle->AnchorMin().y}, {value, handle->AnchorMax().y});
  if (valueText) valueText->SetText(fmt::format("{0}%", static_cast<int>(std::lround(value * 100))));
}

void LevelSlider::OnPointerDown(engine::PointerEventData& eventData) {
  FollowPointer(eventData);
  eventData.Use();
}

void LevelSlider::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
  // The level follows the pointer from its first pixel of movement.
  eventData.useDragThreshold = false;
}

void LevelSlider::OnDrag(engine::PointerEventData& eventData) { FollowPointer(eventData); }

void LevelSlider::FollowPointer(const engine::PointerEventData& eventData) {
  const engine::RectTransform* area = track ? track : GetGameObject().GetTransformAs<engine::RectTransform>();
  if (!area) return;
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, local)) return;
  const engine::Rect rect = area->GetRect();
  if (rect.width <= 0) return;
  const float before = value;
  // With a left edge of -100 and a width of 200, a local x of 50 gives 150 / 200 = 0.75.
  SetValue((local.x - rect.x) / rect.width);
  // Compared after clamping, so dragging on beyond an end reports nothing more.
  if (value != before) valueChanged.Invoke(value);
}

}  // namespace game

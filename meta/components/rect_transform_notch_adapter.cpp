/*
 * Fits a panel between the screen's unsafe top and bottom strips, once, when it is first enabled.
 */
#include "meta/components/rect_transform_notch_adapter.h"

#include "engine/app/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace game {

void RectTransformNotchAdapter::OnEnable() {
  if (adapted) return;
  adapted = true;
  Adapt();
}

bool RectTransformNotchAdapter::Adapt() {
  const engine::Rect safe = engine::Screen::SafeArea();
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  if (safe.width == width && safe.height == height) return false;
  auto* rect = GetGameObject().GetTransformAs<engine::RectTransform>();
  if (!rect || height <= 0) return false;
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  // Canvas units per screen pixel, measured only after the stretch above. A 1000-unit panel on a
  // 2000-pixel screen gives 0.5, so a 60-pixel bottom strip insets it by 30.
  const float k = rect->GetRect().height / height;
  rect->SetOffsetMin({0, safe.y * k});
  rect->SetOffsetMax({0, -k * (height - safe.height - safe.y)});
  return true;
}

}  // namespace game

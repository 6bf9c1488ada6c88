/*
 * Builds the pieces of a desktop advertisement's own canvas in code, without templates or forms. A
 * caller first makes a root with CreateRoot, hangs rectangles under it with CreateRect, then puts
 * an image or a text on each rectangle. The class keeps no state: whoever called CreateRoot holds
 * the root and has to destroy it.
 */
#include "services/ads/desktop_ad_canvas.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "framework/ui/ui_manager.h"

namespace game {

engine::GameObject* DesktopAdCanvas::CreateRoot(const std::string& name, int sortingOrder) {
  engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>(name);
  auto& canvas = root->AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas.SetSortingOrder(sortingOrder);
  auto& scaler = root->AddComponent<engine::CanvasScaler>();
  scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  // The smaller of the two window-to-reference ratios wins: a 1920 x 1080 window gives min(1.78,
  // 0.5625) = 0.5625, before the interface scale is applied.
  scaler.SetReferenceResolution({1080, 1920});
  // The whole reference stays in view at any window shape; the spare room goes to the sides or
  // to the top and bottom, so nothing laid out against the reference's height runs together.
  scaler.SetMatchMode(engine::ScreenMatchMode::Expand);
  // Drawn as large as the player's forms are.
  if (framework::Framework::Exists()) scaler.SetInterfaceScale(framework::Framework::Get().UI().InterfaceScale());
  // Done last, when the scaler has all its settings: DesktopAdBanner reads the canvas's scale
  // factor right after this returns, to reserve its band in pixels.
  canvas.RefreshLayout();
  return root;
}

// Where both anchors meet on an axis, the offsets alone give the size. The banner strip's anchors
// {0, 0} and {1, 0} with offsets {0, 0} and {0, 150} make it full width and 150 units high.
engine::RectTransform* DesktopAdCanvas::CreateRect(const std::string& name, engine::GameObject* parent,
                                                   engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                                   engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
  engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name, &parent->GetTransform());
  auto* rect = object->GetTransformAs<engine::RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
  return rect;
}

engine::Image& DesktopAdCanvas::AddImage(engine::RectTransform& rect, engine::Color color, bool raycastTarget) {
  auto& image = rect.GetGameObject().AddComponent<engine::Image>();
  image.SetColor(color);
  image.SetRaycastTarget(raycastTarget);
  return image;
}

engine::Text& DesktopAdCanvas::AddText(engine::RectTransform& rect, const std::string& value, int fontSize,
                                       engine::Color color, bool bold) {
  auto& text = rect.GetGameObject().AddComponent<engine::Text>();
  text.SetText(value);
  text.SetFontSize(fontSize);
  text.SetColor(color);
  text.SetAlignment(engine::TextAnchor::MiddleCenter);
  if (bold) text.SetFontStyle(engine::FontStyle::Bold);
  // Text takes no presses, so a label over a button does not keep the press from it.
  text.SetRaycastTarget(false);
  return text;
}

}  // namespace game

/*
 * Tracks the active canvases and lays root screen-space ones over their area of the window.
 * OnEnable and OnDisable keep the shared registry, which ForceUpdateCanvases walks to call
 * RefreshLayout on each entry. The other queries climb the parent links to find which canvas
 * decides render mode, scale and sorting.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/kind_cast.h"

namespace engine {
namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
// Disabled or inactive canvases are passed over, so the climbs below continue past them to the
// next parent.
Canvas* ActiveCanvasOn(const GameObject& object) {
  for (const auto& c : object.Components())
    if (auto* canvas = KindCast<Canvas>(c.get()); canvas && canvas->IsActiveAndEnabled()) return canvas;
  return nullptr;
}
}  // namespace

void Canvas::OnEnable() {
  Registry().push_back(this);
  RefreshLayout();
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

void Canvas::OnDestroy() { UIEventSystem::ForgetComponent(this); }

const std::vector<Canvas*>& Canvas::ActiveCanvases() { return Registry(); }

Canvas* Canvas::FindCanvas(const GameObject& object) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
    if (Canvas* c = ActiveCanvasOn(t->GetGameObject())) return c;
  return nullptr;
}

Canvas* Canvas::RootCanvas() const {
  const std::uint64_t generation = GameObject::HierarchyGeneration();
  // The starting value of rootFoundAt is the largest 64-bit number, so the first call does the
  // climb.
  if (rootFoundAt == generation) return cachedRoot;
  Canvas* root = const_cast<Canvas*>(this);
  // Does not stop at the first canvas found: each higher one replaces it, leaving the top-most.
  for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
    if (Canvas* c = ActiveCanvasOn(t->GetGameObject())) root = c;
  cachedRoot = root;
  rootFoundAt = generation;
  return root;
}

bool Canvas::IsRootCanvas() const { return RootCanvas() == this; }

RenderMode Canvas::EffectiveRenderMode() const { return RootCanvas()->renderMode; }

const Canvas* Canvas::SortingCanvas() const {
  if (overrideSorting) return this;
  for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
    if (Canvas* c = ActiveCanvasOn(t->GetGameObject())) return c->SortingCanvas();
  // With no override on the way up, the recursion ends at the root canvas.
  return this;
}

float Canvas::ScaleFactor() const {
  const Canvas* root = RootCanvas();
  // World-space canvases are not measured in pixels, so any scaler is ignored.
  if (root->renderMode == RenderMode::WorldSpace) return 1;
  auto* scaler = FirstComponentOf<CanvasScaler>(root->GetGameObject());
  if (scaler && scaler->IsActiveAndEnabled()) return scaler->ScaleFactor();
  return root->ownScaleFactor;
}

RectTransform* Canvas::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

Rect Canvas::LayoutArea() const {
  auto* scaler = FirstComponentOf<CanvasScaler>(RootCanvas()->GetGameObject());
  if (scaler && scaler->IsActiveAndEnabled()) return scaler->LayoutArea();
  return Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void Canvas::RefreshLayout() {
  if (!IsActiveAndEnabled() || renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
  RectTransform* rect = GetRectTransform();
  if (!rect) return;
  float scale = ScaleFactor();
  Rect area = LayoutArea();
  // Centre pivot and meeting anchors: the rectangle's size is its size delta and its local
  // position the anchored one, whatever object holds the canvas.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  // Size and scale cancel out: an area 1920 wide at scale 2 gets a rectangle of 960 units, which
  // the local scale below brings back to 1920 pixels.
  rect->SetSizeDelta(area.Size() / scale);
  rect->SetAnchoredPosition3D({area.Center(), 0});
  rect->SetLocalRotation(IdentityRotation);
  rect->SetLocalScale({scale, scale, scale});
  if (area != lastArea || scale != lastScale) {
    // A lastScale of 0 marks a canvas not laid out before; its first layout is not reported as a
    // change.
    bool first = lastScale == 0;
    // Stored before the signal, so a listener that calls RefreshLayout again finds nothing new and
    // does not set off an endless loop.
    lastArea = area;
    lastScale = scale;
    if (!first) layoutChanged.Invoke();
  }
}

void Canvas::ForceUpdateCanvases() {
  // By index: a layout listener may enable or disable canvases.
  auto& canvases = Registry();
  // The size is read again on each pass, and an index survives the vector growing, where an
  // iterator would not.
  for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->RefreshLayout();
}

}  // namespace engine

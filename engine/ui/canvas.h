#pragma once
// A canvas is the root of a piece of UI. A root canvas in screen space covers the window, or the
// part of it its scaler lays it in (the safe area, a range of shapes): its rectangle is that area
// divided by the scale factor, so the UI keeps its layout at any window size, and its units map
// to pixels by that factor. A nested canvas draws with its parent unless
// it overrides sorting, which lets a drag icon or a badge draw above later siblings.
#include <cstdint>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class CanvasScaler;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value) { sortingOrder = value; }
  /** A nested canvas with override sorting draws (and is hit) with its own sorting order. */
  bool OverrideSorting() const { return overrideSorting; }
  void SetOverrideSorting(bool value) { overrideSorting = value; }
  /** Distance from the world camera for ScreenSpaceCamera; only orders the canvas in depth. */
  float PlaneDistance() const { return planeDistance; }
  void SetPlaneDistance(float value) { planeDistance = value; }
  /** The camera a ScreenSpaceCamera canvas is drawn with (a Camera component), or null. */
  Component* WorldCamera() const { return worldCamera; }
  void SetWorldCamera(Component* camera) { worldCamera = camera; }
  /** The scale used by a root canvas without a CanvasScaler. */
  void SetScaleFactor(float value) { ownScaleFactor = value > 0 ? value : 1; }

  /** True if no active canvas is above this one. */
  bool IsRootCanvas() const;
  /** The top-most active canvas of this one's hierarchy (itself if root). */
  Canvas* RootCanvas() const;
  /** The render mode of the root canvas: nested canvases draw as their root does. */
  RenderMode EffectiveRenderMode() const;
  bool IsScreenSpace() const { return EffectiveRenderMode() != RenderMode::WorldSpace; }
  /** Screen pixels per canvas unit (the root's scaler factor, or its own factor). */
  float ScaleFactor() const;
  /** The canvas whose sorting order this one draws with: itself if root or overriding. */
  const Canvas* SortingCanvas() const;
  /** The sorting order this canvas draws with. */
  int EffectiveSortingOrder() const { return SortingCanvas()->sortingOrder; }
  RectTransform* GetRectTransform() const;

  /** The screen rectangle (pixels) a root screen-space canvas covers: its scaler's layout area,
   *  or the whole screen. */
  Rect LayoutArea() const;
  /** Lays a root screen-space canvas over its layout area (size, position and scale). */
  void RefreshLayout();
  /** Refreshes every active root canvas (the frame loop calls this before drawing). */
  static void ForceUpdateCanvases();
  /** Active and enabled canvases, in the order they became active. */
  static const std::vector<Canvas*>& ActiveCanvases();

  /** The nearest active canvas at or above an object, or null. */
  static Canvas* FindCanvas(const GameObject& object);

  /** Invoked by RefreshLayout when the layout area or the scale factor of a root canvas changed. */
  Signal<>& LayoutChanged() { return layoutChanged; }

  void Update() override { RefreshLayout(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int sortingOrder = 0;
  bool overrideSorting = false;
  float planeDistance = 100;
  Component* worldCamera = nullptr;
  float ownScaleFactor = 1;
  Rect lastArea{};  // layout area and scale of the last refresh
  float lastScale = 0;
  // The root is asked for every frame and changes only with the hierarchy.
  mutable Canvas* cachedRoot = nullptr;
  mutable std::uint64_t rootFoundAt = ~std::uint64_t{0};
  Signal<> layoutChanged;
};

}  // namespace engine

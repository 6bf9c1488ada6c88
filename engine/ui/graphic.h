#pragma once
// Base of everything the UI draws. A graphic is a rectangle of its object's RectTransform with a
// colour and an optional material; the renderer reads these as data. It also decides whether a
// pointer at a screen point hits it: a transparent graphic still catches pointers unless its
// raycast target is off, so an invisible panel can block what lies under it.
#include <memory>

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;

class Graphic : public Component {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  /** Only raycast targets receive pointer events. */
  bool RaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { raycastTarget = value; }
  /** The material to draw with; null means the renderer's default UI material. */
  const std::shared_ptr<Material>& GetMaterial() const { return material; }
  void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
  /** A second colour multiplied in, owned by a button's colour transition so it never fights
   *  with code (or tweens) that set the graphic's own colour. */
  Color TintColor() const { return tintColor; }
  void SetTintColor(Color value) { tintColor = value; }

  /** Colour as drawn: colour x tint, alpha also multiplied by the canvas groups above. */
  Color EffectiveColor() const;
  /** False for graphics that produce no geometry (EmptyGraphic). */
  virtual bool DrawsGeometry() const { return true; }

  RectTransform* GetRectTransform() const;
  /** The nearest active canvas at or above this graphic. */
  Canvas* GetCanvas() const;

  /** Active, a raycast target, on a RectTransform and not under a group that lets pointers pass. */
  bool IsRaycastable() const;
  /** IsRaycastable and the screen point is inside the rectangle and inside its clip rectangle. */
  bool Raycast(Vector2 screenPoint) const;
  /** The clip rectangle in screen pixels from the RectMask2D components above; false if none. */
  bool GetClipRect(Rect& screenRect) const;
  /** True if a clip rectangle hides the whole graphic (the renderer may skip it). */
  bool IsFullyClipped() const;

 protected:
  void OnDestroy() override;

 private:
  Color color = Colors::White;
  Color tintColor = Colors::White;
  bool raycastTarget = true;
  std::shared_ptr<Material> material;
};

}  // namespace engine

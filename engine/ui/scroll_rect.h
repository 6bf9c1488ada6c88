#pragma once
// A list the finger drags: the content rectangle moves inside the viewport (usually clipped by a
// RectMask2D) and keeps moving with inertia after release. Clamped movement never shows space
// beyond the content's ends; content shorter than the viewport stays at its pivot's end.
#include "engine/core/signal.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/ui/event_interfaces.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Clamped };

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  RectTransform* Content() const { return content; }
  /** The moving rectangle; it should be a child of the viewport. */
  void SetContent(RectTransform* value) { content = value; }
  /** The visible area; null means this object's own rectangle. */
  RectTransform* Viewport() const { return viewport; }
  void SetViewport(RectTransform* value) { viewport = value; }
  bool Horizontal() const { return horizontal; }
  void SetHorizontal(bool value) { horizontal = value; }
  bool Vertical() const { return vertical; }
  void SetVertical(bool value) { vertical = value; }
  MovementType GetMovementType() const { return movementType; }
  void SetMovementType(MovementType value) { movementType = value; }
  bool Inertia() const { return inertia; }
  void SetInertia(bool value) { inertia = value; }
  /** Fraction of the speed kept after one second of coasting. */
  float DecelerationRate() const { return decelerationRate; }
  void SetDecelerationRate(float value) { decelerationRate = value; }
  /** Content speed in the viewport's units per second. */
  Vector2 Velocity() const { return velocity; }
  void SetVelocity(Vector2 value) { velocity = value; }
  /** Stops coasting at once. */
  void StopMovement() { velocity = {0, 0}; }
  bool IsDragging() const { return dragging; }

  /** 0 shows the content's bottom end, 1 its top; 0 when it all fits. */
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);
  /** Invoked with the normalised position whenever the content moved. */
  Signal<Vector2>& OnValueChanged() { return onValueChanged; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  /** Coasting, clamping after the content changed size, and value-changed notices. */
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min, max;
  };
  RectTransform* ViewRect() const;
  bool Ready() const { return content && ViewRect(); }
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  /** How far the content must move so that, after moving by delta, it covers the viewport. */
  Vector2 ClampOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);
  Vector2 NormalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }

  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  bool inertia = true;
  float decelerationRate = 0.135f;
  Vector2 velocity{0, 0};
  bool dragging = false;
  Vector2 pointerStartLocal{0, 0};
  Vector2 contentStartPosition{0, 0};
  Vector2 previousPosition{0, 0};
  bool hasPrevious = false;
  Signal<Vector2> onValueChanged;
};

}  // namespace engine

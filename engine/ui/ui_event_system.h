#pragma once
// Turns pointer samples from the platform into UI events. Each pointer id (finger) is tracked on
// its own: a press goes to the nearest handler above the graphic hit, a press that moves past
// the drag threshold becomes a drag (the pressed object then gets its pointer-up and no click),
// and the release clicks the pressed object if the pointer is still over it, or drops the dragged
// one on whatever is under the pointer.
#include <map>
#include <vector>

#include "engine/ui/canvas_draw_list.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class Component;
class GameObject;

class UIEventSystem {
 public:
  static UIEventSystem& Get();
  ~UIEventSystem();
  UIEventSystem(const UIEventSystem&) = delete;
  UIEventSystem& operator=(const UIEventSystem&) = delete;

  /** Handles one pointer sample: Down, Move, Up or Cancel (ends a press without click or drop). */
  void ProcessPointer(const PointerInput& input);
  /** Every graphic under the screen point that takes pointers, the top-most first. */
  std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
  /** The same into a caller's list (cleared first). */
  void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out);
  /** The top-most hit, or an invalid result. */
  RaycastResult RaycastFirst(Vector2 screenPosition);

  /** Distance in pixels at 96 dpi a press must move before it becomes a drag (default 10). */
  float DragThreshold() const { return dragThreshold; }
  void SetDragThreshold(float pixels) { dragThreshold = pixels < 0 ? 0 : pixels; }
  /** The drag threshold scaled to the screen's density, so it is the same finger distance. */
  float EffectiveDragThreshold() const;
  /** Two presses of the same object within this many seconds count as a double click. */
  double MultiClickInterval() const { return multiClickInterval; }
  void SetMultiClickInterval(double seconds) { multiClickInterval = seconds; }

  /** True if any pointer is over a UI object. */
  bool IsPointerOverGameObject() const;
  /** True if that pointer is over a UI object. */
  bool IsPointerOverGameObject(int pointerId) const;
  /** True while that pointer is down. */
  bool IsPointerPressed(int pointerId) const;
  /** The tracked state of a pointer, or null if it was never seen. */
  const PointerEventData* GetPointerData(int pointerId) const;

  /** Ends every press as a Cancel would (the application lost focus). */
  void ReleaseAllPointers();
  /** Forgets every pointer without sending events and puts the drag threshold and the
   *  double-click interval back to their defaults (tests, shutdown). */
  void Reset();

  /** Called when an object's memory goes: no pointer may keep it. */
  static void ForgetObject(const GameObject* object);
  /** Called when a graphic or canvas is destroyed: raycast results may not keep it. */
  static void ForgetComponent(const Component* component);

 private:
  struct PointerState {
    PointerEventData data;
    bool pressed = false;
    bool seen = false;  // a sample arrived before, so a delta can be taken
    GameObject* lastPress = nullptr;
  };
  UIEventSystem() = default;

  void RaycastInto(Vector2 screenPosition, std::vector<RaycastResult>& out);
  void Press(PointerState& state);
  void Move(PointerState& state);
  void Release(PointerState& state, bool cancelled);
  void UpdateHover(PointerEventData& data, GameObject* newEnter);
  void DropDestroyedReferences();
  void Forget(const GameObject* object);

  static constexpr float DefaultDragThreshold = 10;
  static constexpr double DefaultMultiClickInterval = 0.3;

  std::map<int, PointerState> pointers;
  float dragThreshold = DefaultDragThreshold;
  double multiClickInterval = DefaultMultiClickInterval;
  CanvasDrawList drawList;
  std::vector<RaycastResult> hits;
  static inline UIEventSystem* instance = nullptr;
};

}  // namespace engine

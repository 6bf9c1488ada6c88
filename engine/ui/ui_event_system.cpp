/*
 * Turns pointer samples into handler calls on the objects under them. ProcessPointer updates the
 * canvases, drops destroyed objects and raycasts, then passes that pointer's state to Press, Move
 * or Release. Press chooses the press and drag targets, Move decides when a drag starts, and
 * Release settles click or drop; each also updates the hover chain. The state holds raw object
 * pointers between samples, so Forget and ForgetComponent have to clear them when objects or
 * components go.
 */
#include "engine/ui/ui_event_system.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
GameObject* ParentObject(const GameObject* o) {
  Transform* p = o->GetTransform().Parent();
  return p ? &p->GetGameObject() : nullptr;
}
// Hover chains stay on UI objects: those are the ones whose end the event system hears about.
bool IsUIObject(const GameObject* o) { return RectTransform::Of(*o) != nullptr; }
// Only UI objects are kept between samples (see IsUIObject); a handler elsewhere gets the event
// of the moment and no follow-ups.
GameObject* Keepable(GameObject* o) { return o && IsUIObject(o) ? o : nullptr; }
bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* o) {
  for (; o; o = ParentObject(o))
    if (o == ancestor) return true;
  return false;
}
}  // namespace

UIEventSystem& UIEventSystem::Get() {
  static UIEventSystem system;
  // Lets the static Forget calls reach the system without creating it; the destructor clears it,
  // so later calls do nothing.
  instance = &system;
  return system;
}

UIEventSystem::~UIEventSystem() { instance = nullptr; }

float UIEventSystem::EffectiveDragThreshold() const {
  float dpi = Screen::Dpi();
  // A threshold of 10 becomes 20 pixels at 192 dpi. A density of zero or less leaves it unscaled.
  return dpi > 0 ? dragThreshold * dpi / 96.0f : dragThreshold;
}

void UIEventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out) {
  Canvas::ForceUpdateCanvases();
  RaycastInto(screenPosition, out);
}

// Callers update the canvases first. The draw list is walked backwards because what is drawn last
// lies on top.
void UIEventSystem::RaycastInto(Vector2 screenPosition, std::vector<RaycastResult>& out) {
  out.clear();
  drawList.Build(true);
  const auto& items = drawList.Items();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->graphic->Raycast(screenPosition)) continue;
    out.push_back(RaycastResult{&it->graphic->GetGameObject(), it->graphic, it->sortingCanvas, it->sortingOrder,
                                it->depth, screenPosition});
  }
}

std::vector<RaycastResult> UIEventSystem::RaycastAll(Vector2 screenPosition) {
  std::vector<RaycastResult> out;
  RaycastAll(screenPosition, out);
  return out;
}

RaycastResult UIEventSystem::RaycastFirst(Vector2 screenPosition) {
  Canvas::ForceUpdateCanvases();
  RaycastInto(screenPosition, hits);
  return hits.empty() ? RaycastResult{} : hits.front();
}

void UIEventSystem::ProcessPointer(const PointerInput& input) {
  Canvas::ForceUpdateCanvases();
  DropDestroyedReferences();
  // The first sample of an id creates its entry. Map entries do not move when others are added, so
  // this reference survives a handler that feeds in another pointer.
  PointerState& state = pointers[input.pointerId];
  PointerEventData& data = state.data;
  data.pointerId = input.pointerId;
  data.Reset();
  // Must come before the position is overwritten, as it still holds the previous sample.
  data.delta = state.seen ? input.screenPosition - data.position : Vector2{0, 0};
  state.seen = true;
  data.position = input.screenPosition;
  RaycastInto(input.screenPosition, hits);
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  switch (input.phase) {
    case PointerPhase::Down:
      if (state.pressed) Release(state, true);  // a lost release: end the old press quietly
      Press(state);
      break;
    case PointerPhase::Move:
      Move(state);
      break;
    case PointerPhase::Up:
      if (state.pressed) Release(state, false);
      break;
    case PointerPhase::Cancel:
      if (state.pressed) Release(state, true);
      break;
  }
}

void UIEventSystem::Press(PointerState& state) {
  PointerEventData& data = state.data;
  GameObject* over = data.pointerCurrentRaycast.gameObject;
  // Hover goes first, so an object gets its enter event before the press.
  UpdateHover(data, over);

  data.eligibleForClick = true;
  data.delta = {0, 0};
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  state.pressed = true;

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data);
  // Nothing handles the press itself: the click handler above still owns it.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

  double now = Time::UnscaledTime();
  // clickTime still holds the previous press here. With an interval of 0.3, presses at 1.0, 1.2
  // and 1.4 count 1, 2 and 3. A press that became a drag of another object leaves lastPress null,
  // so the count starts over.
  if (pressed && pressed == state.lastPress && now - data.clickTime < multiClickInterval)
    ++data.clickCount;
  else
    data.clickCount = 1;
  data.clickTime = now;

  data.pointerPress = Keepable(pressed);
  data.rawPointerPress = over;
  data.pointerDrag = Keepable(ExecuteEvents::GetEventHandler<IDragHandler>(over));
  // Tells the drag target about the press before any threshold is passed; ScrollRect stops
  // coasting on it.
  if (data.pointerDrag) ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag, data);
}

void UIEventSystem::Move(PointerState& state) {
  PointerEventData& data = state.data;
  UpdateHover(data, data.pointerCurrentRaycast.gameObject);
  if (!state.pressed || !data.pointerDrag || !data.IsPointerMoving()) return;

  if (!data.dragging) {
    float threshold = EffectiveDragThreshold();
    Vector2 moved = data.position - data.pressPosition;
    // Squared lengths avoid a root. With a threshold of 10, a move of (6, 8) gives 100 against 100
    // and starts the drag.
    if (data.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag, data);
    data.dragging = true;
  }
  // The press became a drag of another object: the pressed one is released without a click.
  if (data.pointerPress != data.pointerDrag) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress, data);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // Checked again because a handler above may have led to the drag target being forgotten.
  if (data.pointerDrag) ExecuteEvents::Execute<IDragHandler>(data.pointerDrag, data);
}

void UIEventSystem::Release(PointerState& state, bool cancelled) {
  PointerEventData& data = state.data;
  GameObject* over = data.pointerCurrentRaycast.gameObject;
  // Cleared before any handler runs, so a handler that calls ReleaseAllPointers does not release
  // this pointer twice.
  state.pressed = false;

  ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress, data);
  if (!cancelled) {
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the nearest click handler under the pointer to be the pressed object, so
    // sliding off to another control gives none. The field is read again since the pointer-up
    // handler may have caused it to be cleared.
    if (data.pointerPress && data.pointerPress == clickHandler && data.eligibleForClick)
      ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress, data);
    else if (data.pointerDrag && data.dragging)
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data);
  }
  data.eligibleForClick = false;
  // Kept for the next Press, which compares it to count repeated clicks.
  state.lastPress = data.pointerPress;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  // The end of the drag comes after the drop, so drop handlers still see pointerDrag and dragging
  // set.
  if (data.pointerDrag && data.dragging) ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag, data);
  data.dragging = false;
  data.pointerDrag = nullptr;
  // A lifted finger hovers nothing.
  UpdateHover(data, nullptr);
}

void UIEventSystem::UpdateHover(PointerEventData& data, GameObject* newEnter) {
  // Also taken when pointerEnter is null but hovered is not, as after Forget cleared a destroyed
  // object: its former ancestors still get their exit events.
  if (!newEnter || !data.pointerEnter) {
    // Everything is left: the innermost object first, as if walking out of the hierarchy.
    for (GameObject* o = data.pointerEnter; o && IsUIObject(o); o = ParentObject(o))
      if (std::find(data.hovered.begin(), data.hovered.end(), o) != data.hovered.end()) {
        // Removed before the handler runs, so the loop below cannot send a second exit.
        std::erase(data.hovered, o);
        ExecuteEvents::Execute<IPointerExitHandler>(o, data);
      }
    // Takes what the walk could not reach, such as objects no longer above pointerEnter.
    while (!data.hovered.empty()) {
      GameObject* o = data.hovered.back();
      data.hovered.pop_back();
      ExecuteEvents::Execute<IPointerExitHandler>(o, data);
    }
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter == newEnter) return;

  // Objects above both the old and the new target stay hovered.
  GameObject* common = nullptr;
  // Finds the nearest object that is or contains both targets. Going from an icon to a label in
  // the same button, that is the button, so only the icon is left and only the label entered.
  if (data.pointerEnter)
    for (GameObject* o = newEnter; o; o = ParentObject(o))
      if (IsAncestorOrSelf(o, data.pointerEnter)) {
        common = o;
        break;
      }
  for (GameObject* o = data.pointerEnter; o && o != common && IsUIObject(o); o = ParentObject(o)) {
    ExecuteEvents::Execute<IPointerExitHandler>(o, data);
    std::erase(data.hovered, o);
  }
  // Set between the two walks: exit handlers still see the old target, enter handlers the new one.
  data.pointerEnter = newEnter;
  // Runs from the innermost object outwards, so hovered holds the innermost first.
  for (GameObject* o = newEnter; o && o != common && IsUIObject(o); o = ParentObject(o)) {
    ExecuteEvents::Execute<IPointerEnterHandler>(o, data);
    data.hovered.push_back(o);
  }
}

bool UIEventSystem::IsPointerOverGameObject() const {
  // Release ends the hover, so a lifted pointer does not count although its entry stays.
  for (const auto& [id, state] : pointers)
    if (state.data.pointerEnter) return true;
  return false;
}

bool UIEventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers.find(pointerId);
  return it != pointers.end() && it->second.data.pointerEnter;
}

bool UIEventSystem::IsPointerPressed(int pointerId) const {
  auto it = pointers.find(pointerId);
  return it != pointers.end() && it->second.pressed;
}

const PointerEventData* UIEventSystem::GetPointerData(int pointerId) const {
  auto it = pointers.find(pointerId);
  // Entries are not erased, so the pointer stays usable, but its contents change with later
  // samples.
  return it == pointers.end() ? nullptr : &it->second.data;
}

void UIEventSystem::ReleaseAllPointers() {
  // Release sends events to the kept objects, so destroyed ones have to go first.
  DropDestroyedReferences();
  for (auto& [id, state] : pointers)
    if (state.pressed) Release(state, true);
}

void UIEventSystem::Reset() {
  // Entries stay (a handler may be holding one); only their contents go.
  for (auto& [id, state] : pointers) state = PointerState{};
  dragThreshold = DefaultDragThreshold;
  multiClickInterval = DefaultMultiClickInterval;
}

void UIEventSystem::DropDestroyedReferences() {
  auto gone = [](const GameObject* o) { return o && o->IsDestroyed(); };
  for (auto& [id, state] : pointers) {
    PointerEventData& d = state.data;
    // The list copies the pointers before Forget clears the fields. An object held in several
    // fields is just forgotten again, which changes nothing.
    for (GameObject* o : {d.pointerPress, d.rawPointerPress, d.pointerDrag, d.pointerEnter, state.lastPress,
                          d.pointerCurrentRaycast.gameObject, d.pointerPressRaycast.gameObject})
      if (gone(o)) Forget(o);
    // The index stays put after Forget, because the erase moves the next object into that slot.
    for (std::size_t i = 0; i < d.hovered.size();)
      if (gone(d.hovered[i]))
        Forget(d.hovered[i]);
      else
        ++i;
  }
}

void UIEventSystem::ForgetObject(const GameObject* object) {
  if (instance) instance->Forget(object);
}

void UIEventSystem::Forget(const GameObject* object) {
  auto clearResult = [object](RaycastResult& r) {
    // The whole result is reset, since its graphic belongs to the object that is going.
    if (r.gameObject == object) r = RaycastResult{};
  };
  for (auto& [id, state] : pointers) {
    PointerEventData& d = state.data;
    for (GameObject** p : {&d.pointerPress, &d.rawPointerPress, &d.pointerDrag, &d.pointerEnter, &state.lastPress})
      if (*p == object) *p = nullptr;
    std::erase(d.hovered, object);
    clearResult(d.pointerCurrentRaycast);
    clearResult(d.pointerPressRaycast);
  }
  // Results of RaycastFirst are copied out; the scratch list may hold the object too.
  std::erase_if(hits, [object](const RaycastResult& r) { return r.gameObject == object; });
}

void UIEventSystem::ForgetComponent(const Component* component) {
  if (!instance) return;
  auto clearResult = [component](RaycastResult& r) {
    // Only the component pointer is cleared; the object may live on without it, so gameObject
    // stays.
    if (static_cast<const Component*>(r.graphic) == component) r.graphic = nullptr;
    if (static_cast<const Component*>(r.canvas) == component) r.canvas = nullptr;
  };
  for (auto& [id, state] : instance->pointers) {
    clearResult(state.data.pointerCurrentRaycast);
    clearResult(state.data.pointerPressRaycast);
  }
  // The scratch list is refilled by each raycast that uses it, so it can be emptied whole.
  instance->hits.clear();
}

}  // namespace engine

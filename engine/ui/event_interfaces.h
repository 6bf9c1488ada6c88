/*
 * Pairs one abstract interface per pointer event kind with a DispatchEvent overload, so that a
 * template which knows only the handler type can make the right call. The event data travels by
 * non-const reference from the sender through the overload into the handler, so a change made by
 * one handler is visible to the next.
 */
#pragma once
// Interfaces a component implements to receive pointer events. A component may implement any
// number of them; the event system finds them on objects with dynamic_cast.
#include "engine/ui/pointer_event_data.h"

namespace engine {

// The virtual destructor makes the handlers polymorphic, which dynamic_cast needs. Because the
// interfaces inherit this base virtually, a component with several of them, such as EventTrigger,
// holds it once and converts to it without ambiguity.
class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

// ExecuteEvents judges by type alone: a component that implements a handler with an empty body
// still ends the upward search at its object.
class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
// Separate from the enter interface, so a search for one kind may end at a different object than a
// search for the other.
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrop(PointerEventData& eventData) = 0;
};

/** Calls the interface's one method; ExecuteEvents picks the overload by the handler type. */
inline void DispatchEvent(IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); }
// Every handler type sent through Execute needs an overload here, or the template does not
// compile. Pass the interface type: a component that implements several interfaces would match
// several overloads and be ambiguous.
inline void DispatchEvent(IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); }
inline void DispatchEvent(IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); }
inline void DispatchEvent(IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); }
inline void DispatchEvent(IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); }
inline void DispatchEvent(IInitializePotentialDragHandler& h, PointerEventData& d) { h.OnInitializePotentialDrag(d); }
inline void DispatchEvent(IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); }
inline void DispatchEvent(IDragHandler& h, PointerEventData& d) { h.OnDrag(d); }
inline void DispatchEvent(IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); }
inline void DispatchEvent(IDropHandler& h, PointerEventData& d) { h.OnDrop(d); }

}  // namespace engine

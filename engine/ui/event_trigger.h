#pragma once
// Receives every pointer event kind and calls the callbacks registered for it. Because it
// handles all kinds, an event trigger stops every pointer event at its object, even kinds with
// no callbacks; a derived trigger can pass those on to the parents (see HasEntry).
#include <array>
#include <functional>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/event_interfaces.h"

namespace engine {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
};
inline constexpr int EventTriggerTypeCount = 10;

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
 public:
  using Callback = std::function<void(PointerEventData&)>;

  /** Registers a callback for one event kind; returns an id for RemoveEntry. */
  int AddEntry(EventTriggerType type, Callback callback);
  bool RemoveEntry(EventTriggerType type, int id);
  /** Removes every callback of every kind. */
  void Clear();
  /** True if at least one callback is registered for the kind. */
  bool HasEntry(EventTriggerType type) const;

  void OnPointerEnter(PointerEventData& d) override { HandleEvent(EventTriggerType::PointerEnter, d); }
  void OnPointerExit(PointerEventData& d) override { HandleEvent(EventTriggerType::PointerExit, d); }
  void OnPointerDown(PointerEventData& d) override { HandleEvent(EventTriggerType::PointerDown, d); }
  void OnPointerUp(PointerEventData& d) override { HandleEvent(EventTriggerType::PointerUp, d); }
  void OnPointerClick(PointerEventData& d) override { HandleEvent(EventTriggerType::PointerClick, d); }
  void OnInitializePotentialDrag(PointerEventData& d) override {
    HandleEvent(EventTriggerType::InitializePotentialDrag, d);
  }
  void OnBeginDrag(PointerEventData& d) override { HandleEvent(EventTriggerType::BeginDrag, d); }
  void OnDrag(PointerEventData& d) override { HandleEvent(EventTriggerType::Drag, d); }
  void OnEndDrag(PointerEventData& d) override { HandleEvent(EventTriggerType::EndDrag, d); }
  void OnDrop(PointerEventData& d) override { HandleEvent(EventTriggerType::Drop, d); }

 protected:
  /** What every handler does: invoke the callbacks of that kind. Derived triggers override it. */
  virtual void HandleEvent(EventTriggerType type, PointerEventData& data) { InvokeEntries(type, data); }
  void InvokeEntries(EventTriggerType type, PointerEventData& data);

 private:
  static int Index(EventTriggerType type);
  std::array<Signal<PointerEventData&>, EventTriggerTypeCount> entries;
};

}  // namespace engine

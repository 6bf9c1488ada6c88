/*
 * Merges touch and device steering into one stream of ControlDragEventArgs, all sent through Send.
 * activePointerId decides who steers: while it is set, only that pointer's drags are sent, and
 * device changes are merely remembered. Pointer up, lost focus, a lift noticed in OnUpdate and a
 * new touch after a lost lift all end the hold through Release, which hands steering back to the
 * device.
 */
#include "race/hud/control_form.h"

#include <glm/geometric.hpp>

#include "core/events/control_drag_event_args.h"
#include "core/events/game_events.h"
#include "core/game_exception.h"
#include "core/ui/ui_utility.h"
#include "engine/app/application.h"
#include "engine/app/steering_input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_event_system.h"
#include "framework/templates/template_binder.h"

namespace game {

ControlForm::~ControlForm() {
  // The listener captures this; zero means OnInit never registered one.
  if (focusListener) engine::Application::FocusChanged().RemoveListener(focusListener);
}

void ControlForm::Bind(framework::TemplateBinder& b) {
  b.Required("touchAreaRectTransform", touchAreaRectTransform);
  b.Required("joystick", joystick);
  b.Required("joystickBgRectTransform", joystickBgRectTransform);
  b.Required("joystickRectTransform", joystickRectTransform);
  b.Field("joystickDraggableDistance", joystickDraggableDistance);
}

void ControlForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  // OnDrag divides by this distance.
  if (joystickDraggableDistance <= 0) throw GameException("ControlForm: joystickDraggableDistance must be above 0");
  joystick->SetActive(false);
  engine::GameObject& area = touchAreaRectTransform->GetGameObject();
  UIUtility::AddEventTrigger(area, engine::EventTriggerType::PointerDown,
                             [this](engine::PointerEventData& e) { OnPointerDown(e); });
  UIUtility::AddEventTrigger(area, engine::EventTriggerType::Drag, [this](engine::PointerEventData& e) { OnDrag(e); });
  UIUtility::AddEventTrigger(area, engine::EventTriggerType::PointerUp,
                             [this](engine::PointerEventData& e) { OnPointerUp(e); });
  // A window that loses focus may never see the finger lift: let go, so steering is not stuck.
  focusListener = engine::Application::FocusChanged().AddListener([this](bool focused) {
    // Without a held joystick there is nothing to let go of, and Release would send a needless
    // steering event.
    if (!focused && Available() && activePointerId) Release();
  });
}

void ControlForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  lastStick = {0, 0};
  // OnUpdate sends only changes, so a key already held when the form opens has to be sent here.
  lastDeviceStick = engine::SteeringInput::Stick();
  if (lastDeviceStick != engine::Vector2{0, 0}) Send(lastDeviceStick);
}

void ControlForm::OnUpdate(float elapsed, float realElapsed) {
  UIFormLogic::OnUpdate(elapsed, realElapsed);
  if (activePointerId && !engine::UIEventSystem::Get().IsPointerPressed(*activePointerId)) Release();
  // The keys and the controller steer while no finger does; the finger wins while it holds on.
  const engine::Vector2 device = engine::SteeringInput::Stick();
  if (device == lastDeviceStick) return;
  // Remembered even while a finger holds on. The change is not lost, since Release reads the
  // device afresh.
  lastDeviceStick = device;
  if (!activePointerId) Send(device);
}

void ControlForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  joystick->SetActive(false);
  // The hold is dropped directly rather than through Release, so closing sends no steering event.
  activePointerId.reset();
  UIFormLogic::OnClose(isShutdown, userData);
}

bool ControlForm::JoystickShown() const { return joystick->ActiveSelf(); }

// The result is in the touch area's local space and is used as the local position of ring and
// knob, so their parent has to share that space.
engine::Vector2 ControlForm::LocalPoint(engine::Vector2 screenPoint) const {
  engine::Vector2 local{0, 0};
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*touchAreaRectTransform, screenPoint, local))
    throw GameException("无法计算摇杆的位置");
  return local;
}

void ControlForm::OnPointerDown(engine::PointerEventData& e) {
  if (activePointerId) {
    if (engine::UIEventSystem::Get().IsPointerPressed(*activePointerId)) return;  // a second finger: ignored
    Release();  // the holding finger's lift was lost: this touch steers
  }
  // Converted before the pointer is claimed: if this throws, no finger holds the joystick and it
  // stays hidden.
  const engine::Vector2 at = LocalPoint(e.position);
  activePointerId = e.pointerId;
  joystick->SetActive(true);
  // Ring and knob start on the same point, so the offset is zero until the first drag.
  joystickBgRectTransform->SetLocalPosition(engine::Vector3(at, 0));
  joystickRectTransform->SetLocalPosition(engine::Vector3(at, 0));
}

void ControlForm::OnDrag(engine::PointerEventData& e) {
  if (!activePointerId || *activePointerId != e.pointerId) return;
  const engine::Vector2 knob = LocalPoint(e.position);
  engine::Vector2 ring(joystickBgRectTransform->LocalPosition());
  joystickRectTransform->SetLocalPosition(engine::Vector3(knob, 0));
  const engine::Vector2 offset = knob - ring;
  const float distance = glm::length(offset);
  if (distance > joystickDraggableDistance) {
    // The ring follows the finger, staying the draggable distance behind the knob.
    ring = knob - offset / distance * joystickDraggableDistance;
    joystickBgRectTransform->SetLocalPosition(engine::Vector3(ring, 0));
  }
  // The stick's length never exceeds 1. With a distance of 100, a ring at x = 0 and a knob at 150,
  // the ring moves to 50 and 1 is sent; dragging back to 100 then sends 0.5.
  Send((knob - ring) / joystickDraggableDistance);
}

void ControlForm::OnPointerUp(engine::PointerEventData& e) {
  if (!activePointerId || *activePointerId != e.pointerId) return;
  Release();
}

void ControlForm::Release() {
  activePointerId.reset();
  joystick->SetActive(false);
  // Back to the keys or the controller when one is held, else straight ahead.
  lastDeviceStick = engine::SteeringInput::Stick();
  Send(lastDeviceStick);
}

void ControlForm::Send(engine::Vector2 stick) {
  // Stored before the event fires, so a handler that calls Stick() reads the value it was sent.
  lastStick = stick;
  GameEvents::FireNow(this, ControlDragEventArgs::Create(stick));
}

}  // namespace game

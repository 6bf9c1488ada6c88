#pragma once
// The steering control: a floating joystick that appears where the finger touches, follows the
// finger when it is dragged past the ring, and sends the knob's offset as the steering input. The
// arrow keys, A and D and a game controller's stick steer through the same event while no finger
// holds the joystick.
#include <optional>

#include "engine/math/types.h"
#include "framework/ui/ui_form_logic.h"

namespace engine {
class GameObject;
class RectTransform;
class PointerEventData;
}  // namespace engine

namespace game {

class ControlForm final : public framework::UIFormLogic {
 public:
  ~ControlForm() override;
  void Bind(framework::TemplateBinder& b) override;
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapsed, float realElapsed) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  /** The finger holding the joystick, if any. */
  std::optional<int> ActivePointerId() const { return activePointerId; }
  /** The last steering input sent. */
  engine::Vector2 Stick() const { return lastStick; }
  bool JoystickShown() const;
  engine::RectTransform* TouchArea() const { return touchAreaRectTransform; }
  engine::RectTransform* Ring() const { return joystickBgRectTransform; }
  engine::RectTransform* Knob() const { return joystickRectTransform; }
  float DraggableDistance() const { return joystickDraggableDistance; }

 private:
  void OnPointerDown(engine::PointerEventData& e);
  void OnDrag(engine::PointerEventData& e);
  void OnPointerUp(engine::PointerEventData& e);
  /** Lets go of the joystick: hidden, pointer forgotten, steering back to zero. */
  void Release();
  void Send(engine::Vector2 stick);
  engine::Vector2 LocalPoint(engine::Vector2 screenPoint) const;

  engine::RectTransform* touchAreaRectTransform = nullptr;
  engine::GameObject* joystick = nullptr;
  engine::RectTransform* joystickBgRectTransform = nullptr;
  engine::RectTransform* joystickRectTransform = nullptr;
  float joystickDraggableDistance = 100.0f;

  std::optional<int> activePointerId;
  engine::Vector2 lastStick{0, 0};
  /** The keys' or controller's input last sent, so an unchanged one is not sent again. */
  engine::Vector2 lastDeviceStick{0, 0};
  int focusListener = 0;
};

}  // namespace game

#pragma once
// A gift box on a parachute that drifts down across the garage. A tap on the box asks the
// airdrop system to offer its cars for an advertisement; reaching the bottom hides it again.
// While it is held (a pop-up or an advertisement covers the garage) it hangs where it is and
// takes no tap, so it is never used up out of the player's sight. A press anywhere draws its line
// of fall toward the pressed point, a part of the fall area's width per second, so a missed tap
// brings the box under the finger.
#include <functional>

#include "framework/ui/ui_form_logic.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class AirDropGiftBoxForm final : public framework::UIFormLogic {
 public:
  void Bind(framework::TemplateBinder& b) override;
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapsed, float realElapsed) override;

  bool IsParachuteShowing() const { return showing; }
  void ShowParachute(std::function<void()> clicked, std::function<void()> hidden);
  void HideParachute();
  /** Holds the falling box where it is (true) or lets it fall on (false). */
  void SetHeld(bool value) { held = value; }
  bool IsHeld() const { return held; }
  engine::RectTransform* Box() const { return airDropBoxRectTrans; }
  float FallSpeed() const { return fallSpeed; }

 private:
  engine::RectTransform* airDropBoxRectTrans = nullptr;
  engine::Button* boxButton = nullptr;
  engine::RectTransform* topPoint = nullptr;
  engine::RectTransform* bottomPoint = nullptr;
  engine::RectTransform* leftPoint = nullptr;
  engine::RectTransform* rightPoint = nullptr;
  float swayAmplitude = 30;
  float swaySpeed = 1.5f;
  /** Where a press last pulled the line of fall, and the line the box sways around. */
  void FollowPress();

  float fallSpeed = 0;
  float targetX = 0;
  float lineX = 0;
  double lastPressTime = -1;
  float swayTime = 0;
  bool showing = false;
  bool held = false;
  std::function<void()> onClicked, onHidden;
};

}  // namespace game

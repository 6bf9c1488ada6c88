/*
 * Drops one box from a random point between two side markers and lets it sway around a line that
 * presses can shift. ShowParachute sets up the whole state of a fall, OnUpdate advances it, and
 * HideParachute ends it, whether the box reached the bottom, the form closed or a caller asked.
 * The flag showing gates movement and taps, while held stops both and leaves the box visible.
 */
#include "garage/offers/air_drop_gift_box_form.h"

#include <algorithm>
#include <cmath>

#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_event_system.h"
#include "framework/templates/template_binder.h"

namespace game {

void AirDropGiftBoxForm::Bind(framework::TemplateBinder& b) {
  b.Required("airDropBoxRectTrans", airDropBoxRectTrans);
  b.Required("boxButton", boxButton);
  b.Required("topPoint", topPoint);
  b.Required("bottomPoint", bottomPoint);
  b.Required("leftPoint", leftPoint);
  b.Required("rightPoint", rightPoint);
  b.Field("swayAmplitude", swayAmplitude);
  b.Field("swaySpeed", swaySpeed);
}

void AirDropGiftBoxForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  // The listener reads onClicked at the moment of the tap, so each ShowParachute can replace the
  // callback without touching the button.
  boxButton->OnClick().AddListener([this] {
    if (showing && !held && onClicked) onClicked();
  });
}

void AirDropGiftBoxForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  // Opening the form starts no fall; the box stays hidden until ShowParachute is called.
  airDropBoxRectTrans->GetGameObject().SetActive(false);
  showing = false;
}

void AirDropGiftBoxForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // A form closed in mid-fall still runs the hidden callback, before the base class closes.
  if (showing) HideParachute();
  UIFormLogic::OnClose(isShutdown, userData);
}

void AirDropGiftBoxForm::ShowParachute(std::function<void()> clicked, std::function<void()> hidden) {
  onClicked = std::move(clicked);
  onHidden = std::move(hidden);
  const auto& setting = SettingRegistry::GameSetting();
  // The floor of 0.1 s keeps the division below finite. A drop of 1500 units in 15 s gives a speed
  // of 100 units per second.
  const float duration = std::max(0.1f, setting ? setting->AirDropDropOutDuration() : 15.0f);
  fallSpeed = (topPoint->Position().y - bottomPoint->Position().y) / duration;
  showing = true;
  held = false;
  airDropBoxRectTrans->GetGameObject().SetActive(true);
  const float t = std::clamp(engine::Random::Global().Value(), 0.0f, 1.0f);
  const engine::Vector3 left = leftPoint->Position(), right = rightPoint->Position();
  engine::Vector3 start = left + (right - left) * t;
  // Only the sideways position is random: with sides at -400 and 400, t = 0.25 gives x = -200. The
  // height comes from topPoint, so the distance matches the one fallSpeed was worked out from.
  start.y = topPoint->Position().y;
  airDropBoxRectTrans->SetPosition(start);
  targetX = lineX = start.x;
  swayTime = 0;
  // A press made before the box came does not steer it.
  const engine::PointerEventData* press = engine::UIEventSystem::Get().GetPointerData(0);
  lastPressTime = press ? press->clickTime : -1;
}

void AirDropGiftBoxForm::HideParachute() {
  airDropBoxRectTrans->GetGameObject().SetActive(false);
  showing = false;
  held = false;
  if (onHidden) {
    // The flags are cleared before the call and the callback is copied, so it may start a new
    // fall, which replaces onHidden, while it is still running.
    auto hidden = onHidden;
    hidden();
  }
}

void AirDropGiftBoxForm::FollowPress() {
  const engine::PointerEventData* press = engine::UIEventSystem::Get().GetPointerData(0);
  if (!press || press->clickTime == lastPressTime) return;
  // Recorded before the held check, so a press made during a hold is used up and does not steer
  // the box once it is let go.
  lastPressTime = press->clickTime;
  if (held) return;  // the press was the pop-up's
  engine::Vector3 world;
  const auto* area = dynamic_cast<const engine::RectTransform*>(airDropBoxRectTrans->Parent());
  if (!area || !engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*area, press->pressPosition, world)) return;
  // The markers may stand either way round; clamp needs the lower bound first.
  const float left = std::min(leftPoint->Position().x, rightPoint->Position().x);
  const float right = std::max(leftPoint->Position().x, rightPoint->Position().x);
  targetX = std::clamp(world.x, left, right);
}

void AirDropGiftBoxForm::OnUpdate(float elapsed, float realElapsed) {
  UIFormLogic::OnUpdate(elapsed, realElapsed);
  if (!showing) return;
  FollowPress();
  if (held) return;
  swayTime += elapsed;
  engine::Vector3 p = airDropBoxRectTrans->Position();
  // The line of fall drifts toward the last press, at most a part of the fall area per second.
  const auto& setting = SettingRegistry::GameSetting();
  const float width = std::abs(rightPoint->Position().x - leftPoint->Position().x);
  const float maxSpeed = (setting ? setting->AirDropXMoveSpeed() : 1.0f) * width;
  // Far from the target the line moves at maxSpeed; nearer, it slows as the gap closes. With
  // maxSpeed 400 and elapsed 0.1, a gap of 600 moves it 40 and a gap of 200 moves it 20.
  lineX += std::clamp(targetX - lineX, -maxSpeed, maxSpeed) * elapsed;
  // The parachute swings gently from side to side around its line as it falls.
  const float sway = swayAmplitude * std::sin(swayTime * swaySpeed);
  // x is rebuilt from lineX on each update, so the sway never adds up into a drift; y does
  // accumulate.
  p.x = lineX + sway;
  p.y -= fallSpeed * elapsed;
  airDropBoxRectTrans->SetPosition(p);
  // The tilt follows the sway: upright on the line, and -7.5 at a sway of 30.
  airDropBoxRectTrans->SetLocalEulerAngles({0, 0, -0.25f * sway});
  if (p.y <= bottomPoint->Position().y) HideParachute();
}

}  // namespace game

/*
 * Gives static access to the form system and to a few shared screen helpers. Form calls look up
 * UIFormSystem each time and do nothing, or return null or false, when it is absent.
 * OpenUIFormAsync turns the callback-based open into something a coroutine can await, and the mask
 * and tip calls reach their form through the typed GetUIForm.
 */
#include "core/ui/ui_utility.h"

#include "core/ui/ui_form_id.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/framework.h"
#include "framework/task/task_waits.h"
#include "framework/ui/ui_manager.h"
#include "core/ui/black_form.h"
#include "core/ui/tip_form.h"

namespace game {

void UIUtility::OpenUIForm(int formId, UIFormSystem::OnOpened onOpened, framework::UserData userData) {
  if (auto* system = UIFormSystem::Get()) system->OpenUIForm(formId, std::move(onOpened), std::move(userData));
}

void UIUtility::OpenUIFormQueued(int formId, UIFormSystem::OnOpened onOpened, framework::UserData userData) {
  if (auto* system = UIFormSystem::Get()) system->OpenUIFormQueued(formId, std::move(onOpened), std::move(userData));
}

void UIUtility::CloseUIForm(int formId) {
  if (auto* system = UIFormSystem::Get()) system->CloseUIForm(formId);
}

framework::UIFormLogic* UIUtility::GetUIForm(int formId) {
  auto* system = UIFormSystem::Get();
  return system ? system->GetUIForm(formId) : nullptr;
}

bool UIUtility::IsUIFormOpen(int formId) {
  auto* system = UIFormSystem::Get();
  return system && system->IsUIFormOpen(formId);
}

bool UIUtility::IsUIFormOpenOrOpening(int formId) {
  auto* system = UIFormSystem::Get();
  return system && system->IsUIFormOpenOrOpening(formId);
}

framework::Task<framework::UIFormLogic*> UIUtility::OpenUIFormAsync(int formId, framework::UserData userData) {
  UIFormSystem* system = UIFormSystem::Get();
  if (!system) co_return nullptr;
  if (!system->IsUIFormOpenOrOpening(formId)) {
    // The callbacks may outlive this frame of the coroutine only if it is cancelled; they write
    // through a shared state so that case stays harmless.
    struct State {
      framework::UIFormLogic* logic = nullptr;
      // Kept apart from logic because a failed open also finishes, with logic still null.
      bool done = false;
    };
    auto state = std::make_shared<State>();
    // The check above matters here: OpenUIForm drops both callbacks when the form is already open
    // or opening, and the wait below would never end.
    system->OpenUIForm(
        formId,
        [state](framework::UIFormLogic* logic) {
          state->logic = logic;
          state->done = true;
        },
        std::move(userData), [state] { state->done = true; });
    auto answered = [state] { return state->done; };
    co_await framework::WaitUntil(answered);
    co_return state->logic;
  }
  // Someone else is opening it: wait for that open to end either way.
  auto settled = [formId] {
    auto* s = UIFormSystem::Get();
    return !s || s->IsUIFormOpen(formId) || !s->IsUIFormOpenOrOpening(formId);
  };
  co_await framework::WaitUntil(settled);
  // Null here means that the other caller's open failed or the system is gone.
  co_return GetUIForm(formId);
}

void UIUtility::ShowBlackMask(float seconds) {
  // The cast yields null when the form is not open or its logic is of another type, and the
  // request is then dropped.
  if (auto* form = GetUIForm<BlackForm>(UIFormId::BlackForm)) form->ShowBlackMask(seconds);
}

void UIUtility::HideBlackMask(float seconds) {
  if (auto* form = GetUIForm<BlackForm>(UIFormId::BlackForm)) form->HideBlackMask(seconds);
}

void UIUtility::ShowTip(const std::string& text) {
  if (auto* form = GetUIForm<TipForm>(UIFormId::TipForm)) form->ShowTip(text);
}

// Null takes the override off again. Until SetGrayMaterial has supplied a material, both cases
// pass null.
void UIUtility::SetGray(engine::Graphic& graphic, bool gray) { graphic.SetMaterial(gray ? grayMaterial : nullptr); }

engine::Vector2 UIUtility::ScreenToLocalPoint(engine::RectTransform& rect, engine::Vector2 screenPoint) {
  // The conversion's own result is not checked, so (0, 0) is what the caller gets if it writes
  // nothing.
  engine::Vector2 local{0, 0};
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, local);
  return local;
}

void UIUtility::AddEventTrigger(engine::GameObject& object, engine::EventTriggerType type,
                                std::function<void(engine::PointerEventData&)> callback) {
  // Reuses an existing EventTrigger, so several calls for one object collect their entries on a
  // single component.
  object.GetOrAddComponent<engine::EventTrigger>().AddEntry(type, std::move(callback));
}

engine::Image& UIUtility::CopyImage(const engine::Image& look, const std::string& name, engine::Transform* parent) {
  const auto* from = look.GetGameObject().GetTransformAs<engine::RectTransform>();
  auto* object = engine::GameObject::Create<engine::RectTransform>(name, parent);
  auto* rect = object->GetTransformAs<engine::RectTransform>();
  // Anchors, pivot and size are copied but the position is not, so the caller has to place the new
  // image.
  rect->SetAnchorMin(from->AnchorMin());
  rect->SetAnchorMax(from->AnchorMax());
  rect->SetPivot(from->Pivot());
  rect->SetSizeDelta(from->SizeDelta());
  auto& image = object->AddComponent<engine::Image>();
  image.SetSprite(look.GetSprite());
  image.SetColor(look.GetColor());
  // Keeps a copy that lies over a button from catching the button's taps.
  image.SetRaycastTarget(false);
  return image;
}

}  // namespace game

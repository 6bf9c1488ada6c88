/*
 * Opens and closes forms through the framework's UI manager and tracks them by id. A request marks
 * the id as opening and sends a pooled OpenUIData along as user data; the success or failure event
 * brings it back, settles the id, runs the caller's callback and releases the data. Queued
 * requests take the same path, but the head stays in openQueue until its form closes or fails,
 * which starts the next one. Opening and closing both rebuild sortedForms, on which the back press
 * and the canvas depths rest.
 */
#include "core/ui/ui_form_system.h"

#include <algorithm>

#include "core/assets/asset_path.h"
#include "core/events/game_events.h"
#include "core/events/interface_scale_changed_event_args.h"
#include "core/events/ui_form_closed_event_args.h"
#include "core/events/ui_form_opened_event_args.h"
#include "core/ui/open_ui_data.h"
#include "core/ui/ui_form_id.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_event_system.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/event/framework_events.h"
#include "framework/framework.h"
#include "framework/reference/reference_pool.h"
#include "framework/task/task.h"
#include "framework/task/task_waits.h"
#include "framework/ui/ui_manager.h"

namespace game {
namespace {
constexpr int FormLoadPriority = 2;

// Null while the framework does not exist, so callers check the result before use.
framework::UIManager* Manager() {
  return framework::Framework::Exists() ? &framework::Framework::Get().UI() : nullptr;
}

}  // namespace

UIFormSystem::UIFormSystem() {
  GameEvents::Subscribe(framework::OpenUIFormSuccessEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs& e) { OnOpenSuccess(e); });
  GameEvents::Subscribe(framework::OpenUIFormFailureEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs& e) { OnOpenFailure(e); });
  backListener = engine::Application::BackPressed().AddListener([this] { PressBack(); });
  // The forms lay out at the size the player's record holds, from its load on.
  GameEvents::Subscribe(InterfaceScaleChangedEventArgs::EventId, this, [](const void*, const framework::GameEventArgs& e) {
    const auto* scale = EventAs<InterfaceScaleChangedEventArgs>(e);
    // 150 percent becomes a scale of 1.5; zero or a negative value is ignored and the previous
    // scale stays.
    if (auto* manager = Manager(); scale && manager && scale->Percent() > 0)
      manager->SetInterfaceScale(static_cast<float>(scale->Percent()) / 100.0f);
  });
}

void UIFormSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  GameEvents::Unsubscribe(framework::OpenUIFormSuccessEventArgs::EventId, this);
  GameEvents::Unsubscribe(framework::OpenUIFormFailureEventArgs::EventId, this);
  GameEvents::Unsubscribe(InterfaceScaleChangedEventArgs::EventId, this);
  if (auto* manager = Manager()) manager->SetInterfaceScale(1);
  engine::Application::BackPressed().RemoveListener(backListener);
  backListener = 0;
  // Ends a pending ReopenQueuedWhenGone, which works on this object's members.
  tasks.CancelAll();
}

void UIFormSystem::OpenUIForm(int formId, OnOpened onOpened, framework::UserData userData,
                              std::function<void()> onFailure) {
  if (IsUIFormOpenOrOpening(formId)) return;
  auto row = FormTable::Find(formId);
  if (!row) {
    engine::Log::Error("form id {} is not in the form table", formId);
    return;
  }
  framework::UIManager* ui = Manager();
  if (!ui) return;
  // Marked before the manager is called, so a second request during the load is refused and a
  // result event finds the id to erase.
  openingForms.insert(formId);
  // Stays acquired for the whole load; OnOpenSuccess or OnOpenFailure releases it.
  auto* data = framework::ReferencePool::Acquire<OpenUIData>();
  data->formType = formId;
  data->openUserData = std::move(userData);
  data->onComplete = std::move(onOpened);
  data->onFailure = std::move(onFailure);
  ui->OpenUIForm(AssetPath::GetUIFormAsset(row->assetName), FormTable::GroupName(row->uiGroup), FormLoadPriority,
                 false, framework::UserData(static_cast<framework::IReference*>(data)));
}

void UIFormSystem::OpenUIFormQueued(int formId, OnOpened onOpened, framework::UserData userData) {
  openQueue.push_back({formId, std::move(onOpened), std::move(userData)});
  // A size of 1 means nothing was ahead of this entry; otherwise it waits for AdvanceQueue.
  if (openQueue.size() == 1) OpenHeadOfQueue();
}

void UIFormSystem::OpenHeadOfQueue() {
  QueuedOpen& head = openQueue.front();
  // Passes copies, because the entry must stay at the front to mark whose closing moves the queue
  // on.
  OpenUIForm(head.formId, head.onOpened, head.userData);
}

void UIFormSystem::CloseUIForm(int formId) {
  // A close request during loading is dropped, not postponed: the form still opens and the queue
  // does not move.
  if (openingForms.count(formId)) return;
  if (auto it = openForms.find(formId); it != openForms.end()) {
    framework::UIForm* form = it->second;
    // Erased before the manager closes the form, so code running inside that call already sees the
    // id as not open.
    openForms.erase(it);
    if (framework::UIManager* ui = Manager()) ui->CloseUIForm(form);
    ArrangeFormDepths();
    GameEvents::Fire(this, UIFormClosedEventArgs::Create(formId));
  }
  AdvanceQueue(formId);
}

void UIFormSystem::AdvanceQueue(int closedFormId) {
  // Only the head's form moves the queue. With 7 and 8 queued, closing 5 changes nothing, while
  // closing 7 removes it and opens 8.
  if (openQueue.empty() || openQueue.front().formId != closedFormId) return;
  openQueue.pop_front();
  if (openQueue.empty()) return;
  const QueuedOpen& next = openQueue.front();
  if (next.formId == closedFormId) {
    // At most one reopen may wait, or the same head could be opened by two tasks.
    tasks.Cancel(reopenTask);
    reopenTask = tasks.Spawn(ReopenQueuedWhenGone(next.formId));
  } else {
    OpenHeadOfQueue();
  }
}

framework::Task<void> UIFormSystem::ReopenQueuedWhenGone(int formId) {
  while (IsUIFormOpenOrOpening(formId)) co_await framework::NextFrame();
  // The id leaves openForms before the queue advances, so the loop above can end at once; this
  // frame still separates the closing instance from the new one.
  co_await framework::NextFrame();
  // The queue may have changed during the wait, so the head is compared again.
  if (!openQueue.empty() && openQueue.front().formId == formId) OpenHeadOfQueue();
}

framework::UIFormLogic* UIFormSystem::GetUIForm(int formId) const {
  auto it = openForms.find(formId);
  return it == openForms.end() ? nullptr : it->second->Logic();
}

void UIFormSystem::OnOpenSuccess(const framework::GameEventArgs& e) {
  const auto* args = EventAs<framework::OpenUIFormSuccessEventArgs>(e);
  if (!args) return;
  OpenUIData* data = framework::UserDataAs<OpenUIData>(args->userData);
  if (!data) return;
  int formId = data->formType;
  openingForms.erase(formId);
  openForms[formId] = args->uiForm;
  // The form is registered and sorted before the callback runs, so the callback can already find
  // it through GetUIForm.
  ArrangeFormDepths();
  framework::UIFormLogic* logic = args->uiForm ? args->uiForm->Logic() : nullptr;
  if (data->onComplete) engine::Guarded("UIFormSystem.onComplete", [&] { data->onComplete(logic); });
  GameEvents::Fire(this, UIFormOpenedEventArgs::Create(logic, formId));
  framework::ReferencePool::Release(data);
}

void UIFormSystem::OnOpenFailure(const framework::GameEventArgs& e) {
  const auto* args = EventAs<framework::OpenUIFormFailureEventArgs>(e);
  if (!args) return;
  OpenUIData* data = framework::UserDataAs<OpenUIData>(args->userData);
  if (!data) return;
  // Copied out because data returns to the pool before AdvanceQueue needs the id.
  int formId = data->formType;
  engine::Log::Error("form {} failed to open: {}", formId, args->errorMessage);
  // Cleared before onFailure runs, so that callback may request the same form again.
  openingForms.erase(formId);
  if (data->onFailure) engine::Guarded("UIFormSystem.onFailure", [&] { data->onFailure(); });
  framework::ReferencePool::Release(data);
  // A queued form that cannot open must not block the notices queued after it.
  AdvanceQueue(formId);
}

bool UIFormSystem::PressBack() {
  // sortedForms runs from lowest to highest, so the reverse walk meets the topmost form first;
  // hidden forms and forms without a back button are passed over.
  for (auto it = sortedForms.rbegin(); it != sortedForms.rend(); ++it) {
    framework::UIFormLogic* logic = (*it)->Logic();
    if (!logic || !logic->Visible()) continue;
    engine::Button* button = logic->BackButton();
    if (!button) continue;
    // Only the topmost closable form is asked, and only if a tap on its button would land there.
    if (!button->IsInteractable() || !button->IsActiveAndEnabled()) return false;
    auto* rect = button->GetGameObject().GetTransformAs<engine::RectTransform>();
    if (!rect) return false;
    const engine::Rect area = engine::RectTransformUtility::GetScreenRect(*rect);
    const engine::RaycastResult hit = engine::UIEventSystem::Get().RaycastFirst(area.Center());
    // A hit on a child of the button counts as well, since the raycast returns whichever graphic
    // lies on top at its centre.
    if (!hit.gameObject || !(hit.gameObject == &button->GetGameObject() ||
                             hit.gameObject->GetTransform().IsChildOf(button->GetTransform())))
      return false;
    button->OnClick().Invoke();
    return true;
  }
  return false;
}

void UIFormSystem::ArrangeFormDepths() {
  sortedForms.clear();
  for (auto& [id, form] : openForms)
    if (form) sortedForms.push_back(form);
  auto order = [](framework::UIForm* f) {
    engine::Canvas* canvas = f->Logic() ? f->Logic()->CachedCanvas() : nullptr;
    return canvas ? canvas->SortingOrder() : 0;
  };
  // The list was filled from a map in id order, and the stable sort keeps that order for equal
  // sorting orders; a form without a canvas counts as 0.
  std::stable_sort(sortedForms.begin(), sortedForms.end(),
                   [&](framework::UIForm* a, framework::UIForm* b) { return order(a) < order(b); });
  framework::UIManager* ui = Manager();
  engine::Camera* camera = ui ? ui->UICamera() : nullptr;
  if (!camera || sortedForms.empty()) return;
  float far = camera->farClipPlane;
  float n = static_cast<float>(sortedForms.size());
  for (std::size_t i = 0; i < sortedForms.size(); ++i) {
    engine::Canvas* canvas = sortedForms[i]->Logic() ? sortedForms[i]->Logic()->CachedCanvas() : nullptr;
    // Higher forms get closer to the camera in equal steps and never reach distance 0: with a far
    // plane of 101 and four forms the distances are 100, 75, 50 and 25.
    if (canvas) canvas->SetPlaneDistance((far - 1) - (far - 1) / n * static_cast<float>(i));
  }
}

}  // namespace game

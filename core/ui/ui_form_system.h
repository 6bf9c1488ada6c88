#pragma once
// Owns the game's forms: at most one instance per form id, a queue for pop-ups that must appear
// one after another, distinct canvas depths for the open forms, and the opened/closed events.
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "framework/reference/user_data.h"
#include "framework/task/task.h"
#include "framework/task/task_scheduler.h"
#include "framework/task/task_scope.h"

namespace framework {
class GameEventArgs;
class UIForm;
class UIFormLogic;
}  // namespace framework

namespace game {

class UIFormSystem final : public GameSystemBase {
 public:
  using OnOpened = std::function<void(framework::UIFormLogic*)>;

  UIFormSystem();
  static UIFormSystem* Get() { return GetSystemAs<UIFormSystem>(SystemId::UIFormSystem); }
  int Id() const override { return SystemId::UIFormSystem; }
  void OnShutdown() override;

  /** Opens the form now unless it is open or opening (then nothing happens, the callback is not
   *  called). onFailure is ours: it tells an awaiting caller that the open failed. */
  void OpenUIForm(int formId, OnOpened onOpened = {}, framework::UserData userData = {},
                  std::function<void()> onFailure = {});
  /** Opens the form once every earlier queued form was closed through CloseUIForm. */
  void OpenUIFormQueued(int formId, OnOpened onOpened = {}, framework::UserData userData = {});
  void CloseUIForm(int formId);

  framework::UIFormLogic* GetUIForm(int formId) const;
  template <typename T>
  T* GetUIForm(int formId) const {
    return dynamic_cast<T*>(GetUIForm(formId));
  }
  bool IsUIFormOpen(int formId) const { return openForms.count(formId) > 0; }
  bool IsUIFormOpenOrOpening(int formId) const { return IsUIFormOpen(formId) || openingForms.count(formId) > 0; }
  std::size_t QueuedCount() const { return openQueue.size(); }
  /** The open forms, lowest sorting order first. */
  const std::vector<framework::UIForm*>& SortedForms() const { return sortedForms; }
  /** The back gesture: presses the back button of the topmost form that has one, as a finger
   *  would (nothing when something covers it, an advertisement or a lesson); true if pressed. */
  bool PressBack();

 private:
  struct QueuedOpen {
    int formId;
    OnOpened onOpened;
    framework::UserData userData;
  };

  void OnOpenSuccess(const framework::GameEventArgs& e);
  void OnOpenFailure(const framework::GameEventArgs& e);
  void ArrangeFormDepths();
  void AdvanceQueue(int closedFormId);
  void OpenHeadOfQueue();
  // Waits until the form is fully gone (neither open nor opening), one more frame, then opens the
  // queue's head: the same form queued twice must not meet its own closing instance.
  framework::Task<void> ReopenQueuedWhenGone(int formId);

  int backListener = 0;
  std::set<int> openingForms;
  std::map<int, framework::UIForm*> openForms;
  std::deque<QueuedOpen> openQueue;
  std::vector<framework::UIForm*> sortedForms;
  framework::TaskHandle reopenTask;
  framework::TaskScope tasks;
};

}  // namespace game

#pragma once
// The tutorial's form: it lies above the garage and the race and holds the four lessons. Open for
// as long as the tutorial is not finished, it shows nothing and takes no touch between lessons.
#include <string>
#include <vector>

#include "framework/task/task_scope.h"
#include "framework/ui/ui_form_logic.h"
#include "services/guide/guide_lessons.h"

namespace game {

class ControlGuide;
class GuideElement;
class MergeCarGuide;
class QuickPurchaseCarGuide;
class ToRaceGuide;

class GuideForm final : public framework::UIFormLogic, public GuideLessons {
 public:
  void Bind(framework::TemplateBinder& b) override;

  framework::Task<void> ShowControlGuidanceAsync() override;
  void EndControlGuidance() override;
  framework::Task<void> ShowQuickPurchaseCarGuideAsync(std::string text) override;
  framework::Task<void> ShowMergeCarGuideAsync(int level, std::string text) override;
  framework::Task<void> ShowMergeCarGuideAsync(std::string text) override;
  framework::Task<void> ShowRaceToEarnCoinGuideAsync() override;
  /** Starts the race lesson without waiting for it (for a button to call). */
  void ShowRaceToEarnCoinGuide();
  bool IsLessonShowing() const override;

  ControlGuide* GetControlGuide() const { return controlGuide; }
  QuickPurchaseCarGuide* GetQuickPurchaseGuide() const { return quickPurchaseGuide; }
  MergeCarGuide* GetMergeCarGuide() const { return mergeCarGuide; }
  ToRaceGuide* GetToRaceGuide() const { return toRaceGuide; }

  /** The level of the first car that has a partner in the garage, in slot order; 0 for none. */
  static int FirstPairLevel();

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

 private:
  ControlGuide* controlGuide = nullptr;
  QuickPurchaseCarGuide* quickPurchaseGuide = nullptr;
  MergeCarGuide* mergeCarGuide = nullptr;
  ToRaceGuide* toRaceGuide = nullptr;
  std::vector<GuideElement*> elements;
  framework::TaskScope tasks;  // the race lesson started without waiting
};

}  // namespace game

#pragma once
// The quick-buy lesson: the quick-buy button is lifted above the cover and the hand taps it until
// the player does. The tap ends the lesson whether the purchase succeeds or not.
#include <string>

#include "framework/task/task.h"
#include "meta/guide/guide_element.h"

namespace engine {
class Text;
}

namespace game {

class QuickPurchaseCarGuide final : public GuideElement {
 public:
  void Bind(framework::TemplateBinder& b) override;
  void OnClose(bool isShutdown) override;

  framework::Task<void> ShowGuideAsync(std::string caption);
  /** Stops the hand and hides the element (the lesson's own end). */
  void EndLesson();

  /** The lifted quick-buy control of the running lesson, or nullptr. */
  engine::RectTransform* Target() const { return target; }
  engine::RectTransform* Hand() const { return handRectTransform; }
  engine::RectTransform* Caption() const { return textRectTrans; }
  /** The caption's words; an empty caption is not shown. */
  const std::string& CaptionText() const;

 private:
  engine::RectTransform* textRectTrans = nullptr;
  engine::Text* text = nullptr;
  engine::RectTransform* handRectTransform = nullptr;
  float handUpDistance = -40;
  float textUpDistance = 260;

  engine::RectTransform* target = nullptr;
};

}  // namespace game

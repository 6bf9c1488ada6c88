#pragma once
// The race lesson: the race button is lifted above the cover under a caption until the player
// taps it. No step of the tutorial runs it; it is there for a control to ask for.
#include "framework/task/task.h"
#include "meta/guide/guide_element.h"

namespace game {

class ToRaceGuide final : public GuideElement {
 public:
  void Bind(framework::TemplateBinder& b) override;
  void OnClose(bool isShutdown) override;

  framework::Task<void> ShowAsync();
  /** Hides the element (the lesson's own end). */
  void EndLesson();

  engine::RectTransform* Target() const { return target; }

 private:
  engine::RectTransform* textTrans = nullptr;
  float textUpDistance = 300;

  engine::RectTransform* target = nullptr;
};

}  // namespace game

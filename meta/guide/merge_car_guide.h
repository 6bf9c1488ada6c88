#pragma once
// The merge lesson: the first two cars of a level are lifted above the cover and the hand drags
// one onto the other, again and again, until the player merges. Only merges work meanwhile: the
// trash can, moves and swaps are switched off.
#include <string>

#include "framework/task/task.h"
#include "meta/guide/guide_element.h"
#include "tween/sequence.h"

namespace engine {
class Text;
}

namespace game {

class MergeCarGuide final : public GuideElement {
 public:
  void Bind(framework::TemplateBinder& b) override;
  void OnClose(bool isShutdown) override;

  /** Ends on the next merge. GameException when the garage has no two cars of the level. */
  framework::Task<void> ShowMergeCarGuideAsync(int level, std::string caption);

  /** Stops the hand and hides the element (the lesson's own end). */
  void EndLesson();

  /** The two slot views of the running lesson, or nullptr. */
  engine::RectTransform* FromSlot() const { return fromSlot; }
  engine::RectTransform* ToSlot() const { return toSlot; }
  engine::RectTransform* Hand() const { return handRectTransform; }
  engine::RectTransform* Caption() const { return textRectTrans; }
  /** The caption's words; an empty caption is not shown. */
  const std::string& CaptionText() const;

 private:
  void KillTweens();

  engine::RectTransform* textRectTrans = nullptr;
  engine::Text* text = nullptr;
  engine::RectTransform* handRectTransform = nullptr;
  float handUpDistance = -40;
  float textUpDistance = 260;

  tween::SequencePtr handSequence;
  engine::RectTransform* fromSlot = nullptr;
  engine::RectTransform* toSlot = nullptr;
};

}  // namespace game

#pragma once
// The steering lesson of the first race, shown while the race runs slowed down: a caption on its
// plate and a hand swiping sideways, until the player steers or 30 s of real time have passed.
// It covers nothing: the whole screen is the steering control.
#include "engine/math/types.h"
#include "framework/task/task.h"
#include "meta/guide/guide_element.h"

namespace engine {
class GameObject;
}

namespace game {

class ControlGuide final : public GuideElement {
 public:
  /** Real seconds after which the lesson ends without a drag. */
  static constexpr float TimeoutSeconds = 30;

  void Bind(framework::TemplateBinder& b) override;
  void OnInit() override;
  void OnOpen() override;
  void OnClose(bool isShutdown) override;

  framework::Task<void> ShowAsync();
  /** Hides the element and lets go of the steering events (the lesson's own end). */
  void EndLesson();
  /** Ends a running lesson from outside (the race it teaches is over): ShowAsync returns on its
   *  next frame and shows nothing more. */
  void Stop();
  bool Stopped() const { return stopped; }

  engine::RectTransform* Caption() const { return textRectTrans; }
  engine::RectTransform* CaptionPlate() const { return textBgRectTrans; }
  engine::GameObject* HandRoot() const { return handRootGameObject; }
  bool Dragged() const { return dragged; }

 private:
  void KillTweens();

  engine::RectTransform* textRectTrans = nullptr;
  engine::RectTransform* textBgRectTrans = nullptr;
  engine::GameObject* handRootGameObject = nullptr;
  // The hand inside the root that swipes, and how far to each side.
  engine::RectTransform* handRectTransform = nullptr;
  float handSwipeDistance = 160;

  engine::Vector2 textBgSize{0, 0};
  engine::Vector2 handRestPosition{0, 0};
  bool dragged = false;
  bool stopped = false;
  bool subscribed = false;
};

}  // namespace game

#pragma once
// Keeps a watch-advertisement button gray and unusable until a rewarded video is ready, then
// enables it for as long as the component stays enabled and, if asked, shakes it now and then to
// draw the eye.
#include "engine/scene/component.h"
#include "tween/tween.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

namespace framework {
class TemplateBinder;
}

namespace game {

class RewardAdButtonInteractUpdater final : public engine::Behaviour {
 public:
  engine::Button* targetButton = nullptr;
  float checkInterval = 1.0f;
  bool shakeWhenRewardAdReady = true;
  float rewardAdButtonShakeAngle = 10.0f;
  float rewardAdButtonShakeDuration = 1.0f;
  int rewardAdButtonShakeCount = 5;
  float rewardAdButtonShakeInterval = 1.0f;

  /** The template's fields, by the names above. */
  void Bind(framework::TemplateBinder& b);
  void Update() override;

  bool IsShaking() const { return shake != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Graphic* ButtonGraphic() const;
  void SetButtonUsable(bool usable);
  void StopShake();

  float timer = 0;
  tween::TweenPtr shake;
};

}  // namespace game

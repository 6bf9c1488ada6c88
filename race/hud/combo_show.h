#pragma once
// The combo badge of the race form: a big badge for the combo count with the coins the combo
// earned, faded out after a moment, and a spray of blood-stain decals for the combos that ask for
// them. It runs on unscaled time, so the slow motion of a break does not stretch it.
#include <gmpxx.h>

#include <memory>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "race/hud/blood_stain_config.h"
#include "tween/sequence.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace framework {
class TemplateBinder;
}

namespace game {

class ComboShow final : public engine::Component {
 public:
  ~ComboShow() override;
  void Bind(framework::TemplateBinder& b);
  /** Driven by the race form's own life-cycle. */
  void OnInit();
  void OnOpen();
  void OnClose();

  /** Shows the badge of a combo of n breaks and the coins it earned. */
  void ShowCombo(int n);

  const mpz_class& CollideCoinReward() const { return collideCoinReward; }
  const mpz_class& PlaceCoinReward() const { return placeCoinReward; }
  engine::Text* RewardText() const { return collideCoinRewardText; }
  engine::CanvasGroup* Group() const { return canvasGroup; }
  const std::vector<engine::Image*>& Badges() const { return comboImages; }
  const std::vector<engine::RectTransform*>& BloodStains() const { return bloodStains; }
  bool IsShowing() const { return comboSequence && comboSequence->IsActive(); }

 private:
  void ResetBadges();
  void SprayBloodStains(int n);
  engine::RectTransform* BloodStainAt(std::size_t k);
  void Unsubscribe();

  std::vector<engine::Image*> comboImages;
  engine::Text* collideCoinRewardText = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  float comboImageScaleUpDuration = 0.5f;
  float comboImageShowDuration = 1.0f;
  float comboImageFadeOutDuration = 1.0f;
  engine::RectTransform* bloodStainCenterPoint = nullptr;
  float bloodStainSpawnInnerCircleRadius = 2.0f;
  float bloodStainSpawnOuterCircleRadius = 4.0f;
  float bloodStainMinScale = 1.0f;
  float bloodStainMaxScale = 1.5f;
  engine::Image* bloodStainTransformTemplate = nullptr;
  std::vector<BloodStainConfig> bloodStainConfigs;

  tween::SequencePtr comboSequence;
  std::vector<engine::RectTransform*> bloodStains;
  mpz_class collideCoinReward;
  mpz_class placeCoinReward;
  bool subscribed = false;
};

}  // namespace game

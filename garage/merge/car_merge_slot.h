#pragma once
// The view of one garage slot: empty, a car of some level, a car in the middle of a merge, or a
// closed gift box with a known car inside. It only shows what the player data already holds (the
// record changes when the player acts, through VehicleEconomy) and plays the slot's own animations: the pop of a new car, the merge, the gift box drop and
// opening, the highlight of a possible partner, the shake of a full garage and the rising
// "+coins" text of each earning interval.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/math/types.h"
#include "framework/templates/template_logic.h"
#include "garage/car_icon_loader.h"
#include "garage/merge/car_merge_slot_status.h"
#include "tween/ease.h"
#include "tween/sequence.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
class Text;
class PointerEventData;
}  // namespace engine

namespace framework {
class GameEventArgs;
}

namespace game {

class SpriteAsset;

class CarMergeSlot final : public framework::TemplateLogic {
 public:
  using PointerDown = std::function<void(CarMergeSlot&, engine::PointerEventData&)>;
  using PointerUp = std::function<void(engine::PointerEventData&)>;

  ~CarMergeSlot() override;
  void Bind(framework::TemplateBinder& b) override;
  /** Once, right after the view was built: records rest positions and hooks up the touch area. */
  void Initialize();

  engine::RectTransform* RootRectTrans() const { return rootRectTrans; }
  int SlotIndex() const { return slotIndex; }
  void SetSlotIndex(int index) { slotIndex = index; }
  CarMergeSlotStatus Status() const;
  const std::shared_ptr<engine::Sprite>& CarSprite() const;
  engine::Vector2 CarIconImageSize() const;
  int CarLevel() const { return carLevel; }
  int UIDepth() const { return uiDepth; }
  engine::Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(engine::Vector2 position);
  /** The touch area, where pointers press and release this slot. */
  engine::RectTransform* ValidateRectTrans() const { return validateRectTrans; }
  engine::Image* CarIconImage() const { return carIconImage; }
  bool IsHighlighted() const;
  bool IsTransparent() const;
  bool IsGiftBoxShown() const;
  const std::string& EarningText() const;

  void SetCallbacks(PointerDown onDown, PointerUp onUp);
  /** Shows a car of level (ignored for 0 or the level already shown); pop: bounce it in. */
  void SpawnCar(int level, bool pop);
  void Clear();
  /** Plays the merge on this slot and ends showing the car of the next level, which the record
   *  already holds. */
  void MergeToUpgrade();
  /** Wraps the car shown in a closed gift box, in its resting place. */
  void SetAsGiftBox();
  /** A gift box with a car of level drops into the slot. */
  void SpawnGiftBoxOnSlot(int level);
  void OpenGiftBox();
  /** The sparkle of a car arriving: a purchase popping in or a gift box landing. */
  void PlayArrivalSparkle();
  void EnableBaseHighlight(bool on);
  /** Seen through the drag: 0.6 alpha, or back to opaque. */
  void EnableTransparency(bool on);
  bool IsContainPoint(engine::Vector2 screenPoint) const;
  void DoShake();
  void OnDepthChanged(int depth);

  void Update() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ReleaseCarSprite();
  void ShowEarningText();
  void SetEarningTextFor(int level, bool multiplied);
  void OnMultipleEarningChanged(const framework::GameEventArgs& e);
  /** The end of a merge: the two icons become the car of the merged level. */
  void ShowMergedCar(int level);
  void PopIcon(float fromScale, float seconds, tween::Ease ease);
  void KillIconTweens();

  // Set in the template.
  engine::RectTransform* rootRectTrans = nullptr;
  engine::RectTransform* validateRectTrans = nullptr;
  engine::RectTransform* shakeRoot = nullptr;
  engine::CanvasGroup* rootCanvasGroup = nullptr;
  engine::GameObject* normalBaseGameObject = nullptr;
  engine::Image* highlightBaseImage = nullptr;
  float highlightBaseLightingTime = 0.7f;
  engine::Image* carIconImage = nullptr;
  engine::GameObject* levelRootGameObject = nullptr;
  engine::Text* levelText = nullptr;
  engine::Text* idleCoinEarningText = nullptr;
  float idleCoinEarningTextLiftUpDistance = 80;
  float idleCoinEarningTextLiftUpTime = 0.6f;
  tween::Ease idleCoinEarningTextLiftUpEase = tween::Ease::OutQuad;
  float idleCoinEarningTextShowTime = 0.5f;
  engine::Canvas* idleCoinEarningTextCanvas = nullptr;
  engine::Image* anotherMergeImage = nullptr;
  float mergeIconAnimMoveDistance = 100;
  float mergeAnimDuration = 0.5f;
  std::vector<engine::ParticleSystem*> mergeParticles;
  engine::RectTransform* goldGiftBoxRectTrans = nullptr;
  engine::Canvas* goldGiftBoxCanvas = nullptr;
  float giftStartUpDistance = 600;
  float giftDropAnimTime = 0.5f;
  engine::ParticleSystem* openGiftBoxParticle = nullptr;

  // Run-time state.
  int slotIndex = 0;
  int carLevel = 0;
  bool isMerging = false;
  bool isGiftBox = false;
  CarIconLoader carIcon;
  engine::Vector2 iconBasePosition{0, 0};
  float giftBoxRestY = 0;
  float earningTimer = 0;
  int uiDepth = 0;
  tween::SequencePtr highlightSequence, earningTextSequence, mergeSequence;
  PointerDown onPointerDown;
  PointerUp onPointerUp;
  bool subscribed = false;
  engine::Lifetime lifetime;
};

}  // namespace game

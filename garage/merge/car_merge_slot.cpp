/*
 * Draws one garage slot and plays its animations: a car with its level, a gift box hiding a car,
 * two cars merging, and the earning text that floats up. carLevel, isGiftBox and isMerging hold
 * the state, and Status ranks them. Touches go to the callbacks from SetCallbacks, except that
 * lifting the finger on a gift box opens it. Initialize must follow Bind and come before any merge
 * or gift box, because it records the resting positions those animations return to. Callbacks that
 * may run late check a lifetime token before they touch the slot.
 */
#include "garage/merge/car_merge_slot.h"

#include <fmt/format.h>

#include "core/assets/sprite_asset.h"
#include "core/events/game_events.h"
#include "core/game_exception.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "core/ui/ui_utility.h"
#include "data/big_number/big_number_utility.h"
#include "data/vehicle_economy.h"
#include "data/table/vehicle_table.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "engine/core/time.h"
#include "framework/templates/template_binder.h"
#include "garage/car_icon_loader.h"
#include "garage/events/multiple_earning_changed_event_args.h"
#include "garage/rewards/earning_system.h"
#include "services/audio/sound_sets.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"
#include "tween/ui_shortcuts.h"

namespace game {
namespace {
using engine::Vector2;
using engine::Vector3;

const engine::Color ClearWhite{1, 1, 1, 0};

// Turns an ease name from the template into its value; a further name has to be added to this
// table before a template can use it.
bool ChooseEase(framework::TemplateBinder& b, std::string_view field, tween::Ease& ease) {
  using tween::Ease;
  return b.Choice(field, ease,
                  {{"Linear", Ease::Linear}, {"OutQuad", Ease::OutQuad}, {"OutCubic", Ease::OutCubic},
                   {"OutQuart", Ease::OutQuart}, {"OutSine", Ease::OutSine}, {"OutBack", Ease::OutBack},
                   {"InOutQuad", Ease::InOutQuad}, {"InOutCubic", Ease::InOutCubic}});
}
}  // namespace

// Ends the token so that pointer and tween callbacks still holding this slot's address find it
// dead and return.
CarMergeSlot::~CarMergeSlot() { lifetime.End(); }

// The canvases and openGiftBoxParticle are bound with Field and tested for null where they are
// used, while carIconImage, bound with Required, is used without a test.
void CarMergeSlot::Bind(framework::TemplateBinder& b) {
  b.Required("rootRectTrans", rootRectTrans);
  b.Required("validateRectTrans", validateRectTrans);
  b.Required("shakeRoot", shakeRoot);
  b.Required("rootCanvasGroup", rootCanvasGroup);
  b.Field("normalBaseGameObject", normalBaseGameObject);
  b.Required("highlightBaseImage", highlightBaseImage);
  b.Field("highlightBaseLightingTime", highlightBaseLightingTime);
  b.Required("carIconImage", carIconImage);
  b.Required("levelRootGameObject", levelRootGameObject);
  b.Required("levelText", levelText);
  b.Required("idleCoinEarningText", idleCoinEarningText);
  b.Field("idleCoinEarningTextLiftUpDistance", idleCoinEarningTextLiftUpDistance);
  b.Field("idleCoinEarningTextLiftUpTime", idleCoinEarningTextLiftUpTime);
  ChooseEase(b, "idleCoinEarningTextLiftUpEase", idleCoinEarningTextLiftUpEase);
  b.Field("idleCoinEarningTextShowTime", idleCoinEarningTextShowTime);
  b.Field("idleCoinEarningTextCanvas", idleCoinEarningTextCanvas);
  b.Required("anotherMergeImage", anotherMergeImage);
  b.Field("mergeIconAnimMoveDistance", mergeIconAnimMoveDistance);
  b.Field("mergeAnimDuration", mergeAnimDuration);
  b.Field("mergeParticles", mergeParticles);
  b.Required("goldGiftBoxRectTrans", goldGiftBoxRectTrans);
  b.Field("goldGiftBoxCanvas", goldGiftBoxCanvas);
  b.Field("giftStartUpDistance", giftStartUpDistance);
  b.Field("giftDropAnimTime", giftDropAnimTime);
  b.Field("openGiftBoxParticle", openGiftBoxParticle);
}

void CarMergeSlot::Initialize() {
  anotherMergeImage->GetGameObject().SetActive(false);
  // Read before any drop has moved the box; every later landing returns to this height.
  giftBoxRestY = goldGiftBoxRectTrans->AnchoredPosition().y;
  goldGiftBoxRectTrans->GetGameObject().SetActive(false);
  iconBasePosition = carIconImage->GetRectTransform()->AnchoredPosition();
  engine::GameObject& touch = validateRectTrans->GetGameObject();
  engine::LifetimeToken weak = lifetime.Token();
  UIUtility::AddEventTrigger(touch, engine::EventTriggerType::PointerDown, [this, weak](engine::PointerEventData& data) {
    if (weak.Alive() && onPointerDown) onPointerDown(*this, data);
  });
  UIUtility::AddEventTrigger(touch, engine::EventTriggerType::PointerUp, [this, weak](engine::PointerEventData& data) {
    if (!weak.Alive()) return;
    // A gift box opens when the finger lifts, and never starts a drag.
    if (isGiftBox)
      OpenGiftBox();
    else if (onPointerUp)
      onPointerUp(data);
  });
}

// The order matters. A box holding a level 5 car has carLevel 5 but reports GiftBox, so it shows
// no earnings, and a merging slot still has its old carLevel but reports Merging.
CarMergeSlotStatus CarMergeSlot::Status() const {
  if (isGiftBox) return CarMergeSlotStatus::GiftBox;
  if (isMerging) return CarMergeSlotStatus::Merging;
  if (carLevel != 0) return CarMergeSlotStatus::Car;
  return CarMergeSlotStatus::Empty;
}

const std::shared_ptr<engine::Sprite>& CarMergeSlot::CarSprite() const {
  // The method returns a reference, so the empty case needs an object that outlives the call.
  static const std::shared_ptr<engine::Sprite> none;
  return carIcon.Sprite() ? carIcon.Sprite()->sprite : none;
}

Vector2 CarMergeSlot::CarIconImageSize() const { return carIconImage->GetRectTransform()->Size(); }
Vector2 CarMergeSlot::AnchoredPosition() const { return rootRectTrans->AnchoredPosition(); }
void CarMergeSlot::SetAnchoredPosition(Vector2 position) { rootRectTrans->SetAnchoredPosition(position); }
bool CarMergeSlot::IsHighlighted() const { return highlightBaseImage->GetGameObject().ActiveSelf(); }
bool CarMergeSlot::IsTransparent() const { return rootCanvasGroup->Alpha() < 1; }
bool CarMergeSlot::IsGiftBoxShown() const { return goldGiftBoxRectTrans->GetGameObject().ActiveSelf(); }
const std::string& CarMergeSlot::EarningText() const { return idleCoinEarningText->GetText(); }

void CarMergeSlot::SetCallbacks(PointerDown onDown, PointerUp onUp) {
  onPointerDown = std::move(onDown);
  onPointerUp = std::move(onUp);
}

// The transform and the image are separate tween targets, one for moving and scaling and one for
// colour, so both are cleared. The casts give the base-class pointers that serve as targets.
void CarMergeSlot::KillIconTweens() {
  tween::KillTweensOf(static_cast<engine::Transform*>(carIconImage->GetRectTransform()));
  tween::KillTweensOf(static_cast<engine::Graphic*>(carIconImage));
}

void CarMergeSlot::PopIcon(float fromScale, float seconds, tween::Ease ease) {
  KillIconTweens();
  engine::Transform& icon = carIconImage->GetTransform();
  icon.SetLocalScale(Vector3(fromScale));
  tween::DoScale(icon, 1.0f, seconds)->SetEase(ease);
}

void CarMergeSlot::SpawnCar(int level, bool pop) {
  // A level of 0 or less does not empty the slot; Clear does that. Asking for the level already
  // held keeps the present icon and reloads nothing.
  if (level <= 0 || level == carLevel) return;
  ReleaseCarSprite();
  levelRootGameObject->SetActive(true);
  levelText->SetText(std::to_string(level));
  KillIconTweens();
  // Hidden until the sprite of the new level has arrived, so the old car is not seen under the new
  // level number.
  carIconImage->GetGameObject().SetActive(false);
  if (VehicleTable::Find(level)) {
    // A new car waits a full interval before its first earning text.
    earningTimer = 0;
    EarningSystem* earning = EarningSystem::Get();
    SetEarningTextFor(level, earning && earning->IsMultipleActive());
  }
  carIcon.Load(level, [this, pop](const std::shared_ptr<SpriteAsset>& asset) {
    carIconImage->SetSprite(asset->sprite);
    anotherMergeImage->SetSprite(asset->sprite);
    // Under a gift box the sprite is stored but the icon stays hidden, and OpenGiftBox reveals it.
    // If the box was opened before the sprite came, the icon is shown here instead.
    if (!isGiftBox) {
      carIconImage->GetGameObject().SetActive(true);
      if (pop) PopIcon(1.3f, 1.0f, tween::Ease::OutElastic);
    }
  });
  carLevel = level;
}

// Hides everything but keeps the loaded sprite, which the next SpawnCar or OnDestroy releases.
// With carLevel back at 0, the same level can be spawned again.
void CarMergeSlot::Clear() {
  carLevel = 0;
  isGiftBox = false;
  goldGiftBoxRectTrans->GetGameObject().SetActive(false);
  carIconImage->GetGameObject().SetActive(false);
  anotherMergeImage->GetGameObject().SetActive(false);
  EnableBaseHighlight(false);
  levelRootGameObject->SetActive(false);
}

void CarMergeSlot::MergeToUpgrade() {
  // If an earlier merge is still running, its OnKill handler finishes it through ShowMergedCar
  // while isMerging is true, so carLevel is already raised when newLevel is taken from it below.
  if (mergeSequence) mergeSequence->Kill();
  isMerging = true;
  // Later siblings are drawn on top, so the parting cars are not covered by neighbouring slots.
  rootRectTrans->SetAsLastSibling();
  engine::RectTransform* icon = carIconImage->GetRectTransform();
  engine::RectTransform* other = anotherMergeImage->GetRectTransform();
  KillIconTweens();
  icon->SetLocalScale(Vector3(1));
  icon->SetAnchoredPosition(iconBasePosition);
  other->SetAnchoredPosition(iconBasePosition);
  anotherMergeImage->GetGameObject().SetActive(true);
  // Two cars of level 3 give one of level 4. The callbacks capture this number, so later changes
  // to carLevel do not alter the result.
  const int newLevel = carLevel + 1;

  // The icons part in the first half and rush together in the second. For a duration of 0.4, a
  // distance of 60 and a base x of 0, they reach -60 and 60 after 0.2 s and meet at 0 after 0.4 s.
  const float d = mergeAnimDuration / 2;
  const float b = iconBasePosition.x;
  const float m = mergeIconAnimMoveDistance;
  mergeSequence = tween::NewSequence();
  mergeSequence->Append(tween::DoAnchorPosX(*icon, b - m, d));
  mergeSequence->Join(tween::DoAnchorPosX(*other, b + m, d));
  mergeSequence->Append(tween::DoAnchorPosX(*icon, b, d)->SetEase(tween::Ease::InQuart));
  mergeSequence->Join(tween::DoAnchorPosX(*other, b, d)->SetEase(tween::Ease::InQuart));
  mergeSequence->SetLink(GetGameObject());
  engine::LifetimeToken weak = lifetime.Token();
  mergeSequence->OnComplete([this, weak, newLevel] {
    // ShowMergedCar clears isMerging, so the OnKill handler does nothing if the sequence is killed
    // after completing.
    if (!weak.Alive() || !isMerging) return;
    for (engine::ParticleSystem* fx : mergeParticles)
      if (fx) fx->Play(false);
    ShowMergedCar(newLevel);
    PopIcon(0.0f, 0.5f, tween::Ease::OutBack);
    SoundSets::PlayMainSound(GarageSound::CarsMerged);
  });
  // Cut short (a lesson putting the slot back, the garage closing): the slot still shows the car
  // the record holds.
  mergeSequence->OnKill([this, weak, newLevel] {
    if (weak.Alive() && isMerging) ShowMergedCar(newLevel);
  });
}

void CarMergeSlot::ShowMergedCar(int level) {
  isMerging = false;
  anotherMergeImage->GetGameObject().SetActive(false);
  // No pop here: the completed merge adds its own from scale 0, and one cut short simply shows the
  // car.
  SpawnCar(level, false);
}

// Shows the box at rest at once, without the drop that SpawnGiftBoxOnSlot plays, and leaves
// carLevel as it is.
void CarMergeSlot::SetAsGiftBox() {
  isGiftBox = true;
  levelRootGameObject->SetActive(false);
  tween::KillTweensOf(static_cast<engine::Transform*>(goldGiftBoxRectTrans));
  goldGiftBoxRectTrans->GetGameObject().SetActive(true);
  goldGiftBoxRectTrans->SetLocalScale(Vector3(1));
  // A drop killed in mid-air leaves the box too high, so its height is set back; x is kept.
  goldGiftBoxRectTrans->SetAnchoredPosition({goldGiftBoxRectTrans->AnchoredPosition().x, giftBoxRestY});
  carIconImage->GetGameObject().SetActive(false);
}

void CarMergeSlot::SpawnGiftBoxOnSlot(int level) {
  // Set before SpawnCar so that its load callback already finds a gift box and keeps the icon
  // hidden.
  isGiftBox = true;
  SpawnCar(level, false);
  // SpawnCar switches the level display on, so it can only be hidden afterwards.
  levelRootGameObject->SetActive(false);
  carIconImage->GetGameObject().SetActive(false);
  engine::RectTransform* box = goldGiftBoxRectTrans;
  tween::KillTweensOf(static_cast<engine::Transform*>(box));
  box->GetGameObject().SetActive(true);
  box->SetLocalScale(Vector3(1));
  // giftStartUpDistance is the starting height itself, not an offset from the rest: with 300 and a
  // rest of 10 the box falls from 300 to 10.
  box->SetAnchoredPosition({box->AnchoredPosition().x, giftStartUpDistance});
  auto drop = tween::NewSequence();
  drop->Append(tween::DoAnchorPosY(*box, giftBoxRestY, giftDropAnimTime));
  drop->Append(tween::DoPunchScale(*box, Vector3(0, 0.2f, 0), 0.3f, 5, 0.5f));
  // Makes the box's transform the target of the whole sequence, so the KillTweensOf calls in
  // OpenGiftBox and SetAsGiftBox stop it.
  drop->SetTarget(static_cast<engine::Transform*>(box));
  drop->SetLink(box->GetGameObject());
  engine::LifetimeToken weak = lifetime.Token();
  // Fires as the fall ends and the squash begins.
  drop->InsertCallback(giftDropAnimTime, [this, weak] {
    if (weak.Alive()) PlayArrivalSparkle();
  });
}

void CarMergeSlot::PlayArrivalSparkle() {
  for (engine::ParticleSystem* fx : mergeParticles)
    if (fx) fx->Play(false);
}

void CarMergeSlot::OpenGiftBox() {
  // Together with clearing the flag, this makes a second call do nothing, so RemoveGiftBox runs
  // once for each box.
  if (!isGiftBox) return;
  isGiftBox = false;
  tween::KillTweensOf(static_cast<engine::Transform*>(goldGiftBoxRectTrans));
  goldGiftBoxRectTrans->GetGameObject().SetActive(false);
  // If the sprite is still loading, the load callback in SpawnCar shows the icon later, as
  // isGiftBox is now false.
  if (carIcon.Sprite()) {
    carIconImage->GetGameObject().SetActive(true);
    PopIcon(1.3f, 1.0f, tween::Ease::OutElastic);
  }
  if (openGiftBoxParticle) openGiftBoxParticle->Play(true);
  levelRootGameObject->SetActive(true);
  VehicleEconomy::RemoveGiftBox(slotIndex);
  SoundSets::PlayMainSound(GarageSound::GiftBoxOpened);
}

// Starts afresh each time, so switching on twice leaves one loop running. A loop lasts
// highlightBaseLightingTime plus the 0.3 s hold: 0.6 gives 0.3 s in, 0.3 s held and 0.3 s out.
void CarMergeSlot::EnableBaseHighlight(bool on) {
  if (highlightSequence) {
    highlightSequence->Kill();
    highlightSequence = nullptr;
  }
  engine::GameObject& highlight = highlightBaseImage->GetGameObject();
  if (!on) {
    highlight.SetActive(false);
    return;
  }
  highlight.SetActive(true);
  highlightBaseImage->SetColor(ClearWhite);
  highlightSequence = tween::NewSequence();
  highlightSequence->Append(tween::DoFade(*highlightBaseImage, 1.0f, highlightBaseLightingTime / 2));
  highlightSequence->AppendInterval(0.3f);
  highlightSequence->Append(tween::DoFade(*highlightBaseImage, 0.0f, highlightBaseLightingTime / 2));
  highlightSequence->SetLoops(-1, tween::LoopType::Restart);
  highlightSequence->SetLink(highlight);
}

void CarMergeSlot::EnableTransparency(bool on) { rootCanvasGroup->SetAlpha(on ? 0.6f : 1.0f); }

bool CarMergeSlot::IsContainPoint(Vector2 screenPoint) const {
  return engine::RectTransformUtility::RectangleContainsScreenPoint(*validateRectTrans, screenPoint);
}

void CarMergeSlot::DoShake() {
  tween::KillTweensOf(static_cast<engine::Transform*>(shakeRoot));
  // A shake cut short leaves an offset; without this reset, repeated shakes would drift away from
  // the resting place at zero.
  shakeRoot->SetLocalPosition(Vector3(0));
  tween::DoShakePosition(*shakeRoot, 0.5f, Vector3(10, 10, 0), 20, 90, true);
}

// Stacks the slot's layers above the form: for depth 10 the earning text is at 11, the gift box at
// 12 and the particles at 13. The canvases need override sorting for their own order to count.
void CarMergeSlot::OnDepthChanged(int depth) {
  uiDepth = depth;
  if (idleCoinEarningTextCanvas) {
    idleCoinEarningTextCanvas->SetOverrideSorting(true);
    idleCoinEarningTextCanvas->SetSortingOrder(depth + 1);
  }
  if (goldGiftBoxCanvas) {
    goldGiftBoxCanvas->SetOverrideSorting(true);
    goldGiftBoxCanvas->SetSortingOrder(depth + 2);
  }
  if (openGiftBoxParticle) openGiftBoxParticle->sortingOrder = depth + 3;
  for (engine::ParticleSystem* fx : mergeParticles)
    if (fx) fx->sortingOrder = depth + 3;
}

// Only times the floating text; no coins are credited here. The timer stands still while the slot
// is empty, merging or a gift box.
void CarMergeSlot::Update() {
  if (Status() != CarMergeSlotStatus::Car) return;
  const GameSetting* setting = SettingRegistry::GameSetting().get();
  if (!setting) return;
  earningTimer += engine::Time::DeltaTime();
  if (earningTimer >= setting->IdleCoinEarningIntervalTime()) {
    // Any overshoot is dropped: with an interval of 3 s, a frame that reaches 3.02 starts the next
    // wait from 0.
    earningTimer = 0;
    ShowEarningText();
  }
}

void CarMergeSlot::ShowEarningText() {
  auto* rect = idleCoinEarningText->GetRectTransform();
  // Back to the origin and fully opaque, since the last run left the text lifted and faded out.
  rect->SetAnchoredPosition({0, 0});
  idleCoinEarningText->SetColor(engine::Colors::White);
  if (earningTextSequence) earningTextSequence->Kill();
  earningTextSequence = tween::NewSequence();
  earningTextSequence->Append(tween::DoAnchorPos(*rect, {0, idleCoinEarningTextLiftUpDistance}, idleCoinEarningTextLiftUpTime)
                                  ->SetEase(idleCoinEarningTextLiftUpEase));
  earningTextSequence->AppendInterval(idleCoinEarningTextShowTime);
  earningTextSequence->Append(tween::DoFade(*idleCoinEarningText, 0.0f, 0.3f));
  earningTextSequence->SetLink(idleCoinEarningText->GetGameObject());
}

// Sets the text for one car: an idleCoinEarning of 100 with a multiple of 3 shows 300 while
// multiplied earning runs. Without settings the plain amount is shown.
void CarMergeSlot::SetEarningTextFor(int level, bool multiplied) {
  const VehicleRow* row = VehicleTable::Find(level);
  if (!row) return;
  BigInteger earning = BigNumberUtility::ParseBigInteger(row->idleCoinEarning);
  const GameSetting* setting = SettingRegistry::GameSetting().get();
  if (multiplied && setting)
    earning = BigNumberUtility::MultiplyByFloat(earning, static_cast<float>(setting->IdleCoinRainMultiple()));
  idleCoinEarningText->SetText("+" + BigNumberUtility::FormatBigInteger(earning));
}

void CarMergeSlot::OnMultipleEarningChanged(const framework::GameEventArgs& e) {
  const auto* args = EventAs<MultipleEarningChangedEventArgs>(e);
  // A merging slot can skip this, as SpawnCar asks the earning system for the current state when
  // the merge ends.
  if (!args || Status() != CarMergeSlotStatus::Car) return;
  if (!VehicleTable::Find(carLevel)) throw GameException(fmt::format("{0} 没有id {1}", "VehicleTable", carLevel));
  SetEarningTextFor(carLevel, args->Active());
}

void CarMergeSlot::OnEnable() {
  // Keeps the text invisible until ShowEarningText first colours it.
  if (idleCoinEarningText) idleCoinEarningText->SetColor(ClearWhite);
  if (highlightBaseImage) EnableBaseHighlight(false);
  if (!subscribed) {
    GameEvents::Subscribe(MultipleEarningChangedEventArgs::EventId, this,
                          [this](const void*, const framework::GameEventArgs& e) { OnMultipleEarningChanged(e); });
    subscribed = true;
  }
}

void CarMergeSlot::OnDisable() {
  if (subscribed) {
    GameEvents::Unsubscribe(MultipleEarningChangedEventArgs::EventId, this);
    subscribed = false;
  }
}

void CarMergeSlot::OnDestroy() {
  OnDisable();
  ReleaseCarSprite();
  // Cleared before the kill; otherwise the OnKill handler would spawn the merged car into a slot
  // being torn down and load its sprite again.
  isMerging = false;
  if (mergeSequence) mergeSequence->Kill();
  if (highlightSequence) highlightSequence->Kill();
  if (earningTextSequence) earningTextSequence->Kill();
}

// Both icons share the loaded sprite, so both let go of it when the loader reports a release.
void CarMergeSlot::ReleaseCarSprite() {
  if (carIcon.Release()) {
    carIconImage->SetSprite(nullptr);
    anotherMergeImage->SetSprite(nullptr);
  }
}

}  // namespace game

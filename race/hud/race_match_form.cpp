/*
 * Shows the running race: the player's place, progress, coins and a notice when an opponent is
 * wrecked. OnOpen puts the panels back in view and subscribes to events, which then drive the
 * place, coins and notice, while OnUpdate reads progress from RaceStandings every frame. OnUpdate
 * also hands the panels' screen rectangles to NameBadgeLayout, and OnClose withdraws them.
 * HideAndClose slides the panels out before asking for the form to be closed.
 */
#include "race/hud/race_match_form.h"

#include <algorithm>
#include <array>

#include "core/assets/asset_utility.h"
#include "core/events/game_events.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "core/utility/game_utility.h"
#include "data/big_number/big_number_utility.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "race/entities/car_entity.h"
#include "race/events/car_break_event_args.h"
#include "race/events/local_player_place_changed_event_args.h"
#include "race/events/race_coin_changed_event_args.h"
#include "race/hud/car_name_and_region.h"
#include "race/hud/combo_show.h"
#include "race/hud/name_badge_layout.h"
#include "race/hud/race_standings.h"
#include "race/hud/text_fit.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"
#include "tween/ui_shortcuts.h"

namespace game {

// Covers a form destroyed without OnClose; after a normal close, Unsubscribe finds nothing to do.
// The lifetime ends first so that a late flag callback leaves the form alone.
RaceMatchForm::~RaceMatchForm() {
  lifetime.End();
  Unsubscribe();
  AssetUtility::CancelLoad(flagRequest);
}

void RaceMatchForm::Bind(framework::TemplateBinder& b) {
  b.Required("topPanelRectTrans", topPanelRectTrans);
  b.Required("topPanelOutPoint", topPanelOutPoint);
  b.Required("leftPanelRectTrans", leftPanelRectTrans);
  b.Required("leftPanelOutPoint", leftPanelOutPoint);
  b.Required("localPlayerProgressRectTrans", localPlayerProgressRectTrans);
  b.Required("localPlayerProgressBarImage", localPlayerProgressBarImage);
  b.Required("firstPlayerProgressRectTrans", firstPlayerProgressRectTrans);
  b.Required("progressLeftRectTrans", progressLeftRectTrans);
  b.Required("progressRightRectTrans", progressRightRectTrans);
  b.Required("coinCountText", coinCountText);
  b.Required("placePanelRoot", placePanelRoot);
  b.Required("localPlayerPlaceText", localPlayerPlaceText);
  b.Required("localPlayerPlaceSuffixText", localPlayerPlaceSuffixText);
  b.Required("totalPlayerCountText", totalPlayerCountText);
  b.Required("eliminatedPanelRoot", eliminatedPanelRoot);
  b.Required("eliminatedPanelOutPosRectTrans", eliminatedPanelOutPosRectTrans);
  b.Required("eliminatedPlayerRegionFlagImage", eliminatedPlayerRegionFlagImage);
  b.Required("eliminatedPlayerNameText", eliminatedPlayerNameText);
  b.Required("comboShow", comboShow);
}

void RaceMatchForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  // The authored sizes are read here, before ShowPlace or the coin text's fitting can change them.
  // Later sizes are worked out from these, so shrinking does not compound.
  placeFontSize = localPlayerPlaceText->FontSize();
  coinFontSize = coinCountText->FontSize();
  comboShow->OnInit();
}

void RaceMatchForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  // Place events report changes only, so the starting place has to be read from the standings.
  if (const RaceStandings* standings = RaceStandings::Current()) {
    ShowPlace(standings->Place());
    totalPlayerCountText->SetText("/" + std::to_string(standings->CarCount()));
  }
  // HideAndClose may have left the panels outside or still moving. The slides are stopped before
  // the panels are put back, or they would carry on pulling them out.
  tween::KillTweensOf(leftPanelRectTrans);
  tween::KillTweensOf(topPanelRectTrans);
  // Only the axis each panel slides along is reset: x for the left panel, y for the top one.
  leftPanelRectTrans->SetAnchoredPosition({0, leftPanelRectTrans->AnchoredPosition().y});
  topPanelRectTrans->SetAnchoredPosition({topPanelRectTrans->AnchoredPosition().x, 0});
  eliminatedPanelRoot->SetPosition(eliminatedPanelOutPosRectTrans->Position());
  placePanelRoot->SetLocalScale({1, 1, 1});
  TextFit::SetFitted(*coinCountText, "0", coinFontSize);
  eliminatedPanelRoot->GetGameObject().SetActive(false);
  Subscribe();
  comboShow->OnOpen();
}

void RaceMatchForm::OnUpdate(float elapsed, float realElapsed) {
  UIFormLogic::OnUpdate(elapsed, realElapsed);
  const RaceStandings* standings = RaceStandings::Current();
  // Without standings the markers stay where they are, and the badge layout keeps the panels it
  // was last given.
  if (!standings) return;
  const float a = standings->LocalPlayerProgress();
  const float b = standings->FirstPlaceProgress();
  localPlayerProgressBarImage->SetFillAmount(a);
  const engine::Vector3 left = progressLeftRectTrans->Position();
  const engine::Vector3 right = progressRightRectTrans->Position();
  // The marker lies on the line between the two end points: with ends at x = 100 and 500, progress
  // 0.25 puts it at 200. The clamp keeps it on the bar.
  localPlayerProgressRectTrans->SetPosition(left + (right - left) * std::clamp(a, 0.0f, 1.0f));
  firstPlayerProgressRectTrans->SetPosition(left + (right - left) * std::clamp(b, 0.0f, 1.0f));
  // SetPosition has just set the height as well, so the fixed raise must be applied after it; x is
  // kept.
  firstPlayerProgressRectTrans->SetAnchoredPosition({firstPlayerProgressRectTrans->AnchoredPosition().x, LeaderMarkerRaise});
  // The opponents' name badges keep clear of the place panel and the top panel.
  const std::array<engine::Rect, 2> panels{engine::RectTransformUtility::GetScreenRect(*placePanelRoot),
                                           engine::RectTransformUtility::GetScreenRect(*topPanelRectTrans)};
  // Sent every frame because the panels move and change scale, so their rectangles do not stay the
  // same.
  NameBadgeLayout::SetPanels(panels);
}

void RaceMatchForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // The layout's panel list outlives this form, so leaving it filled would keep hiding badges
  // behind panels that are gone.
  NameBadgeLayout::SetPanels({});
  Unsubscribe();
  comboShow->OnClose();
  if (eliminatedSequence) eliminatedSequence->Kill();
  eliminatedSequence = nullptr;
  AssetUtility::CancelLoad(flagRequest);
  flagRequest = -1;
  ReleaseFlag();
  UIFormLogic::OnClose(isShutdown, userData);
}

// The flag keeps a second call from adding the handlers twice. The handlers capture this, so
// Unsubscribe has to run before the form is destroyed.
void RaceMatchForm::Subscribe() {
  if (subscribed) return;
  subscribed = true;
  GameEvents::Subscribe(LocalPlayerPlaceChangedEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs& e) {
                          if (const auto* changed = EventAs<LocalPlayerPlaceChangedEventArgs>(e)) ShowPlace(changed->Place());
                        });
  GameEvents::Subscribe(RaceCoinChangedEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
    if (const auto* coins = EventAs<RaceCoinChangedEventArgs>(e)) ShowRaceCoins(coins->Coins());
  });
  GameEvents::Subscribe(CarBreakEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
    const auto* broken = EventAs<CarBreakEventArgs>(e);
    // Only opponents carry a name and a country; the player's own wreck shows no notice.
    if (const CarNameAndRegion* tag = broken ? CarNameAndRegion::Of(broken->Broken()) : nullptr)
      ShowEliminated(tag->DisplayName(), tag->RegionCode());
  });
}

void RaceMatchForm::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  GameEvents::Unsubscribe(LocalPlayerPlaceChangedEventArgs::EventId, this);
  GameEvents::Unsubscribe(RaceCoinChangedEventArgs::EventId, this);
  GameEvents::Unsubscribe(CarBreakEventArgs::EventId, this);
}

// A place of two or more digits is set at 70 percent, so an authored size of 100 becomes 70;
// returning to one digit restores the full size.
void RaceMatchForm::ShowPlace(int place) {
  const std::string number = std::to_string(place);
  localPlayerPlaceText->SetText(number);
  localPlayerPlaceText->SetFontSize(number.size() > 1 ? placeFontSize * 7 / 10 : placeFontSize);
  localPlayerPlaceSuffixText->SetText(GameUtility::GetOrdinalSuffix(place));
  // A place change during the previous bounce would otherwise leave two tweens driving the same
  // scale.
  tween::KillTweensOf(placePanelRoot);
  placePanelRoot->SetLocalScale({0.8f, 0.8f, 0.8f});
  tween::DoScale(*placePanelRoot, 1.0f, 0.5f)->SetEase(tween::Ease::OutBounce)->SetUpdate(true);
}

// The amount replaces the text and is not added to it. Each call restarts the pop from 0.7,
// dropping one still running.
void RaceMatchForm::ShowRaceCoins(const mpz_class& coins) {
  engine::Transform& transform = coinCountText->GetGameObject().GetTransform();
  tween::KillTweensOf(&transform);
  transform.SetLocalScale({0.7f, 0.7f, 0.7f});
  tween::DoScale(transform, 1.0f, 0.3f)->SetEase(tween::Ease::OutBack);
  TextFit::SetFitted(*coinCountText, BigNumberUtility::FormatBigInteger(coins), coinFontSize);
}

// Safe to call with no flag held; clearing the member also keeps the same sprite from being
// unloaded twice.
void RaceMatchForm::ReleaseFlag() {
  if (!flagSprite) return;
  AssetUtility::UnloadAsset(flagSprite);
  flagSprite = nullptr;
  eliminatedPlayerRegionFlagImage->SetSprite(nullptr);
}

void RaceMatchForm::ShowEliminated(const std::string& name, const std::string& regionCode) {
  // The notice waits out of sight and switched off: on a wide window its parking spot is on screen.
  eliminatedPanelRoot->SetPosition(eliminatedPanelOutPosRectTrans->Position());
  eliminatedPanelRoot->GetGameObject().SetActive(true);
  eliminatedPlayerNameText->SetText(name);

  // A second wreck during a notice replaces the first; notices do not queue.
  if (eliminatedSequence) eliminatedSequence->Kill();
  // Read after the move to the parking point, because the return tween needs that spot in anchored
  // coordinates while the point itself is given as a world position.
  const engine::Vector2 parked = eliminatedPanelRoot->AnchoredPosition();
  eliminatedSequence = tween::NewSequence();
  // In over 0.3 seconds, held for 1, out over 0.5: the notice lasts 1.8 seconds in all.
  eliminatedSequence->Append(tween::DoAnchorPosX(*eliminatedPanelRoot, 0, 0.3f)->SetEase(tween::Ease::OutBack));
  eliminatedSequence->AppendInterval(1.0f);
  eliminatedSequence->Append(tween::DoAnchorPos(*eliminatedPanelRoot, parked, 0.5f));
  engine::GameObject* panel = &eliminatedPanelRoot->GetGameObject();
  // A notice cut short by OnClose may leave the panel switched on, which is why OnOpen switches it
  // off too.
  eliminatedSequence->OnComplete([panel] { panel->SetActive(false); });
  eliminatedSequence->SetLink(GetGameObject());

  AssetUtility::CancelLoad(flagRequest);
  // The old flag goes before the new one loads, so the previous opponent's country is not shown
  // beside this name.
  ReleaseFlag();
  tween::KillTweensOf(eliminatedPlayerRegionFlagImage);
  // Transparent until the flag arrives and fades in; if the load fails, it stays invisible.
  eliminatedPlayerRegionFlagImage->SetColor({1, 1, 1, 0});
  engine::LifetimeToken weak = lifetime.Token();
  flagRequest = AssetUtility::LoadSprite("Flag/" + regionCode, [this, weak](std::shared_ptr<SpriteAsset> asset) {
    if (!asset) return;
    // The token must be tested before Available, which reads this form. An asset that arrives too
    // late is unloaded here because the form will not keep it.
    if (!weak.Alive() || !Available()) {
      AssetUtility::UnloadAsset(asset);
      return;
    }
    flagSprite = std::move(asset);
    eliminatedPlayerRegionFlagImage->SetSprite(flagSprite->sprite);
    tween::DoFade(*eliminatedPlayerRegionFlagImage, 1.0f, 0.2f);
  });
}

void RaceMatchForm::HideAndClose() {
  tween::KillTweensOf(topPanelRectTrans);
  tween::KillTweensOf(leftPanelRectTrans);
  tween::DoMove(*topPanelRectTrans, topPanelOutPoint->Position(), 0.5f);
  // Both slides take 0.5 seconds, but only the left panel's completion closes the form, so the
  // request is made once.
  tween::DoMove(*leftPanelRectTrans, leftPanelOutPoint->Position(), 0.5f)->OnComplete([] {
    UIUtility::CloseUIForm(UIFormId::RaceMatchForm);
  });
}

}  // namespace game

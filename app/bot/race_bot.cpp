#include "app/bot/race_bot.h"

#include <fmt/format.h>

#include <cmath>

#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "platform/headless/headless_platform.h"
#include "meta/guide/control_guide.h"
#include "meta/guide/guide_form.h"
#include "race/hud/control_form.h"
#include "race/hud/match_evaluation_form.h"

namespace app {
namespace {
// How far the bot pushes the stick, and how many frames one sway left and right takes.
constexpr float kSway = 0.45f;
constexpr int kSwayFrames = 150;
// Frames the bot waits for an advertisement to become ready before it takes the plain reward.
constexpr int kAdPatienceFrames = 150;

engine::Vector2 Centre(const engine::RectTransform& rect) { return engine::RectTransformUtility::GetScreenRect(rect).Center(); }

// The steering lesson is introducing itself: the bot holds still until its hand shows, then steers.
bool SteeringLessonIntroducing() {
  auto* guide = game::UIUtility::GetUIForm<game::GuideForm>(game::UIFormId::GuideForm);
  const game::ControlGuide* lesson = guide ? guide->GetControlGuide() : nullptr;
  return lesson && lesson->IsShowing() && !lesson->HandRoot()->ActiveSelf();
}

bool Usable(const engine::Button& button) {
  const engine::GameObject& object = button.GetGameObject();
  return object.ActiveInHierarchy() && button.IsInteractable() && object.GetTransform().LocalScale().x > 0.99f;
}
}  // namespace

bool RaceBot::Update() {
  using game::UIFormId;
  using game::UIUtility;
  if (auto* results = UIUtility::GetUIForm<game::MatchEvaluationForm>(UIFormId::MatchEvaluationForm)) {
    LiftFinger();
    TakeReward(*results);
    return true;
  }
  rewardedOn = nullptr;  // the results are closed; the next ones are new
  if (auto* control = UIUtility::GetUIForm<game::ControlForm>(UIFormId::ControlForm)) {
    if (!SteeringLessonIntroducing()) Steer(*control);
    return true;
  }
  LiftFinger();
  // Between the race's forms (loading, the finish) the garage is not there to play either.
  return UIUtility::IsUIFormOpenOrOpening(UIFormId::RaceMatchForm);
}

void RaceBot::Steer(game::ControlForm& form) {
  const engine::RectTransform& area = *form.TouchArea();
  const engine::Rect screen = engine::RectTransformUtility::GetScreenRect(area);
  if (area.Size().x <= 0) return;
  const float pixelsPerUnit = screen.width / area.Size().x;
  const float reach = form.DraggableDistance() * pixelsPerUnit;
  if (!fingerDown) {
    fingerDown = true;
    ++racesSteered;
    steerFrame = 0;
    pressedAt = {screen.Center().x, screen.y + screen.height * 0.3f};
    fingerAt = pressedAt;
    input.PushFrames({{engine::PointerInput{FingerId, engine::PointerPhase::Down, pressedAt}}});
    return;
  }
  ++steerFrame;
  const float phase = 2 * 3.14159265f * static_cast<float>(steerFrame) / kSwayFrames;
  fingerAt = pressedAt + engine::Vector2{std::sin(phase) * kSway * reach, 0};
  input.PushFrames({{engine::PointerInput{FingerId, engine::PointerPhase::Move, fingerAt}}});
}

void RaceBot::LiftFinger() {
  if (!fingerDown) return;
  fingerDown = false;
  input.PushFrames({{engine::PointerInput{FingerId, engine::PointerPhase::Up, fingerAt}}});
}

void RaceBot::TakeReward(game::MatchEvaluationForm& form) {
  if (rewardedOn) return;  // pressed already; the race takes it from here
  if (form.IsPresenting() || !Usable(*form.CollectButton())) return;
  engine::Button& ad = *form.CollectByAdButton();
  const bool adOffered = ad.GetGameObject().ActiveInHierarchy();
  const bool wantAd = adOffered && rewardsTaken % 2 == 1;
  if (wantAd && !Usable(ad) && waitForAd++ < kAdPatienceFrames) return;
  waitForAd = 0;
  rewardedOn = &form;
  ++rewardsTaken;
  if (wantAd && Usable(ad)) {
    ++rewardsByAd;
    Tap(Centre(*ad.GetGameObject().GetTransformAs<engine::RectTransform>()));
  } else {
    Tap(Centre(*form.CollectButton()->GetGameObject().GetTransformAs<engine::RectTransform>()));
  }
}

void RaceBot::Tap(engine::Vector2 at) {
  input.PushFrames({{engine::PointerInput{FingerId, engine::PointerPhase::Down, at},
                     engine::PointerInput{FingerId, engine::PointerPhase::Up, at}}});
}

std::string RaceBot::Summary() const {
  return fmt::format("races steered {0}, rewards {1} ({2} by advertisement)", racesSteered, rewardsTaken, rewardsByAd);
}

}  // namespace app

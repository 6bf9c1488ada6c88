#include "app/bot/race_bot.h"

#include "app/bot/ad_share.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/ui/ui_form.h"
#include "platform/headless/headless_platform.h"
#include "meta/guide/control_guide.h"
#include "meta/guide/guide_form.h"
#include "race/components/entity_component_id.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"
#include "race/hud/control_form.h"
#include "race/hud/match_evaluation_form.h"
#include "race/systems/car_collide_system.h"
#include "race/systems/local_player_car_system.h"
#include "race/track/match_place_system.h"
#include "race/track/normal_match_load_system.h"

namespace app {
namespace {
// How far the bot pushes the stick, and how many frames one sway left and right takes.
constexpr float Sway = 0.45f;
constexpr int SwayFrames = 150;
// How far ahead the bot looks for an opponent to ram, how many metres to the side make a full
// deflection, and how far it pushes the stick at most when ramming.
constexpr float RamReachMetres = 60;
constexpr float RamSteerMetres = 4;
constexpr float RamDeflection = 0.9f;
// Frames a touch may go unanswered by the joystick before the bot lifts and touches again.
constexpr int RetouchFrames = 10;
// Frames the bot waits for an advertisement to become ready before it takes the plain reward.
constexpr int AdPatienceFrames = 150;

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
    NoteResults();
    TakeReward(*results);
    if (rewardedOn == results) {
      coinsFlew = coinsFlew || results->IsFlyingCoins();
      if (!raceCounted && RewardLanded(*results)) {
        raceCounted = true;
        ++racesFinished;
      }
    }
    return true;
  }
  // The results closed: a reward whose coins flew counts even when the form went in the same frame.
  if (rewardedOn && coinsFlew && !raceCounted) ++racesFinished;
  rewardedOn = nullptr;  // the results are closed; the next ones are new
  resultsNoted = coinsFlew = raceCounted = false;
  if (auto* control = UIUtility::GetUIForm<game::ControlForm>(UIFormId::ControlForm)) {
    if (!SteeringLessonIntroducing()) Steer(*control);
    return true;
  }
  LiftFinger();
  steeringThisRace = false;
  // Between the race's forms (loading, the finish) the garage is not there to play either.
  return UIUtility::IsUIFormOpenOrOpening(UIFormId::RaceMatchForm);
}

void RaceBot::Steer(game::ControlForm& form) {
  const engine::RectTransform& area = *form.TouchArea();
  const engine::Rect screen = engine::RectTransformUtility::GetScreenRect(area);
  if (area.Size().x <= 0) return;
  const float pixelsPerUnit = screen.width / area.Size().x;
  const float reach = form.DraggableDistance() * pixelsPerUnit;
  // Over the loading screen a touch would land on it, and the stick would never move.
  if (game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::LoadingForm)) {
    LiftFinger();
    return;
  }
  if (fingerDown && !form.JoystickShown() && ++unansweredFrames > RetouchFrames) {
    LiftFinger();  // the touch landed on something else (a fade over the race): touch again
    return;
  }
  if (!fingerDown) {
    fingerDown = true;
    unansweredFrames = 0;
    if (!std::exchange(steeringThisRace, true)) ++racesSteered;
    steerFrame = 0;
    pressedAt = {screen.Center().x, screen.y + screen.height * 0.3f};
    fingerAt = pressedAt;
    input.PushFrames({{engine::PointerInput{FingerId, engine::PointerPhase::Down, pressedAt}}});
    return;
  }
  ++steerFrame;
  // Towards the nearest whole opponent just ahead, to ram it; with none in reach, a gentle weave.
  float deflection = 0;
  if (const std::optional<float> side = SideToNearestOpponentAhead()) {
    deflection = std::clamp(*side / RamSteerMetres, -1.0f, 1.0f) * RamDeflection;
  } else {
    const float phase = 2 * 3.14159265f * static_cast<float>(steerFrame) / SwayFrames;
    deflection = std::sin(phase) * Sway;
  }
  fingerAt = pressedAt + engine::Vector2{deflection * reach, 0};
  input.PushFrames({{engine::PointerInput{FingerId, engine::PointerPhase::Move, fingerAt}}});
}

std::optional<float> RaceBot::SideToNearestOpponentAhead() {
  const game::CarEntity* player = game::LocalPlayerCarSystem::LocalPlayerCar();
  const game::NormalMatchLoadSystem* match = game::NormalMatchLoadSystem::Get();
  if (!player || !match) return std::nullopt;
  const auto* road = player->Get<game::RoadDetector>(game::EntityComponentID::RoadDetector);
  if (!road || !road->CurrentRoad()) return std::nullopt;
  const engine::Vector3 at = player->CachedTransform().Position();
  std::optional<float> side;
  float nearest = RamReachMetres;
  for (const game::CarEntity* car : match->AiCarList()) {
    if (car->ContainComponent(game::EntityComponentID::CarBreaker)) continue;  // already in pieces
    const engine::Vector3 offset = car->CachedTransform().Position() - at;
    const float ahead = glm::dot(offset, road->RoadForward());
    if (ahead < 1 || ahead > nearest) continue;
    nearest = ahead;
    side = glm::dot(offset, road->RoadRight());
  }
  return side;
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
  const bool everyOther = rewardsTaken % 2 == 1;
  const bool wantAd =
      adOffered && (adShare ? adShare->Watch(form.Form() ? form.Form()->SerialId() : 0, everyOther) : everyOther);
  if (wantAd && !Usable(ad) && waitForAd++ < AdPatienceFrames) return;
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

void RaceBot::NoteResults() {
  if (std::exchange(resultsNoted, true)) return;
  if (const game::MatchPlaceSystem* places = game::MatchPlaceSystem::Get())
    if (places->Place() > 0 && (bestPlace == 0 || places->Place() < bestPlace)) bestPlace = places->Place();
  if (const game::CarCollideSystem* collisions = game::CarCollideSystem::Get()) carsBroken += collisions->BrokenCarCount();
}

bool RaceBot::RewardLanded(const game::MatchEvaluationForm& form) const {
  return coinsFlew && !form.IsFlyingCoins();
}

int RaceBot::RacesFinished() const {
  // The coins may land in the very frame the run ends, before the bot looks again.
  const auto* results = game::UIUtility::GetUIForm<game::MatchEvaluationForm>(game::UIFormId::MatchEvaluationForm);
  // The form may also have closed in that frame, as soon as the coins landed.
  const bool landedUnseen = rewardedOn && coinsFlew && !raceCounted &&
                            (results != rewardedOn || !results->IsFlyingCoins());
  return racesFinished + (landedUnseen ? 1 : 0);
}

std::string RaceBot::Totals() const {
  return fmt::format("races {0}, best place {1}, cars broken {2}", RacesFinished(),
                     bestPlace > 0 ? std::to_string(bestPlace) : std::string("-"), carsBroken);
}

std::string RaceBot::Summary() const {
  return fmt::format("races steered {0}, rewards {1} ({2} by advertisement)", racesSteered, rewardsTaken, rewardsByAd);
}

}  // namespace app

#pragma once
// The real game headless from the launch, for the tutorial: a fresh save or a prepared one, and a
// finger that does what each lesson shows (or something else) through pointer samples.
#include <gtest/gtest.h>

#include <optional>

#include "app/procedures/procedure_merge.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "engine/app/screen.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "framework/framework.h"
#include "garage/garage_scenario.h"
#include "meta/guide/control_guide.h"
#include "meta/guide/guide_form.h"
#include "meta/guide/merge_car_guide.h"
#include "meta/guide/quick_purchase_car_guide.h"
#include "meta/guide/to_race_guide.h"
#include "race/hud/control_form.h"
#include "race/hud/match_evaluation_form.h"
#include "race/procedures/procedure_first_race.h"
#include "services/guide/guide_system.h"

namespace guide_test {

class GuideScenario : public garage_test::GarageScenario {
 protected:
  void TearDown() override {
    GarageScenario::TearDown();
    engine::Screen::SetSize(540, 960);  // a test may reshape the window
  }

  // The first race, slowed down for its lesson, is over well within two minutes.
  static constexpr int kRaceFrames = 60 * 120;

  /** The real launch with seed 3 and instant advertisements; no save: a first launch. */
  void Launch(std::optional<game::PersistenceData> save = std::nullopt) {
    game::testing::GameStart start;
    start.seed = 3;
    start.ads = "instant";
    start.save = std::move(save);
    ASSERT_NO_FATAL_FAILURE(StartGame(start));
  }
  /** Ends the run as closing the window does (the record is saved) and launches again on it. */
  void QuitAndRelaunch() {
    game->Shutdown();
    game.reset();
    Launch();
  }
  /** A career past the first race with these slot levels and coins, at a guide step. */
  static game::PersistenceData Career(std::vector<int> levels, int guideStep, const std::string& coins = "5000") {
    game::PersistenceData data = Garage(std::move(levels));
    data.guideStep = guideStep;
    data.coinCount = coins;
    for (int level : data.slotCarLevels) data.maxUnlockCarLevel = std::max(data.maxUnlockCarLevel, level);
    return data;
  }

  static framework::ProcedureBase* Current() { return framework::Framework::Get().Procedures().CurrentProcedure(); }
  bool GarageOn() {
    auto* garage = dynamic_cast<game::ProcedureMerge*>(Current());
    return garage && garage->IsLoaded() && Form();
  }
  game::GuideForm* Guide() { return game::UIUtility::GetUIForm<game::GuideForm>(game::UIFormId::GuideForm); }
  game::MergeCarGuide& MergeLesson() { return *Guide()->GetMergeCarGuide(); }
  game::QuickPurchaseCarGuide& QuickBuyLesson() { return *Guide()->GetQuickPurchaseGuide(); }
  game::ControlGuide& SteeringLesson() { return *Guide()->GetControlGuide(); }
  int Step() { return Data().GuideStep(); }

  static bool Popped(const engine::RectTransform& rect) { return rect.LocalScale().x > 0.99f; }
  /** The quick-buy lesson is up with its hand in place. */
  bool QuickBuyLessonReady() {
    return Guide() && QuickBuyLesson().IsShowing() && QuickBuyLesson().Target() && Popped(*QuickBuyLesson().Hand());
  }
  bool MergeLessonReady() {
    return Guide() && MergeLesson().IsShowing() && MergeLesson().FromSlot() && Popped(*MergeLesson().Hand());
  }

  /** Taps the lifted quick-buy button. */
  void FollowQuickBuyLesson() {
    ASSERT_TRUE(RunUntil([&] { return QuickBuyLessonReady(); }, 600));
    Tap(Centre(*QuickBuyLesson().Target()));
    ASSERT_TRUE(RunUntil([&] { return !QuickBuyLesson().IsShowing(); }, 60));
  }
  /** Drags the car the hand starts from onto the car it moves to, and lets the merge play. */
  void FollowMergeLesson() {
    ASSERT_TRUE(RunUntil([&] { return MergeLessonReady(); }, 600));
    Drag(Centre(*MergeLesson().FromSlot()), Centre(*MergeLesson().ToSlot()));
    ASSERT_TRUE(RunUntil([&] { return !MergeLesson().IsShowing(); }, 120));
  }
  /** Presses the steering control and moves sideways. */
  void Steer() { HoldSteer(0); }
  /** Presses on the steering control, drags right and holds there for the given frames. */
  void HoldSteer(int heldFrames) {
    auto* control = game::UIUtility::GetUIForm<game::ControlForm>(game::UIFormId::ControlForm);
    ASSERT_NE(control, nullptr);
    const engine::Vector2 at = Centre(*control->TouchArea());
    std::vector<std::vector<engine::PointerInput>> frames;
    frames.push_back({{3, engine::PointerPhase::Down, at}});
    for (int k = 1; k <= 6; ++k) frames.push_back({{3, engine::PointerPhase::Move, at + engine::Vector2(12.0f * k, 0)}});
    for (int k = 0; k < heldFrames; ++k) frames.push_back({{3, engine::PointerPhase::Move, at + engine::Vector2(72, 0)}});
    frames.push_back({{3, engine::PointerPhase::Up, at + engine::Vector2(72, 0)}});
    input->PushFrames(frames);
    Frames(static_cast<int>(frames.size()) + 1);
  }
  engine::Vector2 RaceButtonPoint() {
    return Centre(*Form()->RaceButton()->GetGameObject().GetTransformAs<engine::RectTransform>());
  }
};

}  // namespace guide_test

/*
 * Gives tests a fixture that boots into the garage and acts on it by screen position. A test
 * builds a record with Garage and passes it to Start; only after that may it use Controller and
 * Slot, which go through the open form without a null check. Drag and Tap turn positions into
 * frames of input and run the game just past them, so a result can be read when they return. Tips
 * and event counts gather in the fixture's own fields through handlers that point back at it,
 * which is why TearDown takes those handlers off.
 */
#pragma once
// The real garage headless (entrance ProcedureMergeTest) on a prepared save, its form driven with
// pointer samples in screen pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/game_app.h"
#include "core/events/game_events.h"
#include "app/procedures/procedure_merge_test.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "data/save/save_file.h"
#include "data/save/save_file_codec.h"
#include "data/save/tutorial_step.h"
#include "data/vehicle_economy.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/framework.h"
#include "garage/forms/car_merge_main_form.h"
#include "garage/merge/car_merge_slot.h"
#include "garage/merge/merge_controller.h"
#include "garage/offers/car_unlocked_form.h"
#include "garage/offers/level_up_form.h"
#include "engine/ui/button.h"
#include "platform/headless/headless_platform.h"
#include "core/system/system_entry.h"
#include "race/hud/match_evaluation_form.h"
#include "services/ads/ad_system.h"
#include "services/ads/scripted_ad_provider.h"
#include "test_support/headless_game_test.h"

namespace garage_test {

class GarageScenario : public game::testing::HeadlessGameTest {
 protected:
  void SetUp() override {
    game::VehicleEconomy::SetTipHandler([this](const std::string& tip) { tips.push_back(tip); });
  }
  void TearDown() override {
    // The fixture itself is the subscriber, so it must be off the event lists before it is
    // destroyed.
    for (int id : recordedIds) game::GameEvents::Unsubscribe(id, this);
    HeadlessGameTest::TearDown();
    game::VehicleEconomy::SetTipHandler({});
  }

  /** A save with these slot levels (0 = empty), past the first race and the tutorial, and the rest
   *  of the record as given. */
  static game::PersistenceData Garage(std::vector<int> levels) {
    game::PersistenceData data;
    data.raceLevel = 2;
    data.guideStep = game::TutorialStep::Finished;
    data.slotCarLevels.fill(0);
    // There may be no more levels than the record has slots, as nothing checks the index. Slots
    // beyond the list stay 0: {1, 1} fills slots 0 and 1.
    for (std::size_t i = 0; i < levels.size(); ++i) data.slotCarLevels[i] = levels[i];
    return data;
  }

  void Start(const game::PersistenceData& save) {
    game::testing::GameStart start;
    start.entrance = "ProcedureMergeTest";
    start.seed = 3;
    start.save = save;
    // A failed assertion leaves only the function it stands in, so callers wrap Start in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_NO_FATAL_FAILURE(StartGame(start));
    ASSERT_TRUE(RunUntil([&] {
      auto* procedure = dynamic_cast<game::ProcedureMergeTest*>(framework::Framework::Get().Procedures().CurrentProcedure());
      return procedure && procedure->IsLoaded() && Form();
    }));
    Frames(2);
  }

  void Seconds(float s) { RunFor(s); }

  /** Takes the plain reward on a race's results, as a finger would, once the form lets it. */
  void TakeReward() {
    game::MatchEvaluationForm* form = nullptr;
    // The form is looked up again on each try, because it may not exist when the wait begins.
    ASSERT_TRUE(RunUntil([&] {
      form = game::UIUtility::GetUIForm<game::MatchEvaluationForm>(game::UIFormId::MatchEvaluationForm);
      return form && game::UIUtility::IsUIFormOpen(game::UIFormId::MatchEvaluationForm) && !form->IsPresenting() &&
             form->CollectButton() && form->CollectButton()->Interactable();
    }, 1200));
    Tap(Centre(*form->CollectButton()->GetGameObject().GetTransformAs<engine::RectTransform>()));
  }

  game::CarMergeMainForm* Form() { return game::UIUtility::GetUIForm<game::CarMergeMainForm>(game::UIFormId::CarMergeMainForm); }
  game::MergeController& Controller() { return *Form()->MergeController(); }
  game::CarMergeSlot& Slot(int i) { return *Controller().GetSlotIconOnSlotIndex(i); }
  game::GameDataSystem& Data() { return *game::GameDataSystem::Get(); }
  // Reads the level in the record, while Slot gives the object on screen.
  int Stored(int slot) { return Data().SlotCarLevels()[static_cast<std::size_t>(slot)]; }

  static engine::Vector2 Centre(const engine::RectTransform& rect) {
    return engine::RectTransformUtility::GetScreenRect(rect).Center();
  }
  engine::Vector2 SlotPoint(int i) { return Centre(*Slot(i).ValidateRectTrans()); }

  /** Press at from, move there in a few frames, lift at to. */
  void Drag(engine::Vector2 from, engine::Vector2 to, int pointerId = 0) {
    using engine::PointerPhase;
    std::vector<std::vector<engine::PointerInput>> frames;
    frames.push_back({{pointerId, PointerPhase::Down, from}});
    // Six even moves, the last one already on the target: a drag from x 0 to x 60 passes 10, 20,
    // 30, 40, 50 and 60, and the lift then repeats 60. With press and lift that is 8 frames of
    // input, and 9 are run.
    for (int k = 1; k <= 6; ++k) frames.push_back({{pointerId, PointerPhase::Move, from + (to - from) * (k / 6.0f)}});
    frames.push_back({{pointerId, PointerPhase::Up, to}});
    input->PushFrames(frames);
    Frames(static_cast<int>(frames.size()) + 1);
  }
  void Tap(engine::Vector2 at) {
    input->PushFrames({{{0, engine::PointerPhase::Down, at}}, {{0, engine::PointerPhase::Up, at}}});
    Frames(3);
  }

  /** Taps away the notices a merge or a level brings (new car, level-up, rating), as a player
   *  would, until none is open. */
  void CloseNotices() {
    // Each round lets 20 frames pass for a notice to come up, then taps at most one, the new car
    // before the level-up before the rating. The first round that finds none ends the loop; after
    // 12 rounds it gives up without failing the test.
    for (int i = 0; i < 12; ++i) {
      Frames(20);
      engine::Transform* button = nullptr;
      if (auto* unlocked = game::UIUtility::GetUIForm<game::CarUnlockedForm>(game::UIFormId::CarUnlockedForm))
        button = &unlocked->SelectButton()->GetGameObject().GetTransform();
      else if (auto* levelUp = game::UIUtility::GetUIForm<game::LevelUpForm>(game::UIFormId::LevelUpForm))
        button = &levelUp->CloseButton()->GetGameObject().GetTransform();
      else if (auto* rating = game::UIUtility::GetUIForm(game::UIFormId::AppEvaluationForm))
        button = rating->GetGameObject().GetTransform().Find("Window/Cancel");
      if (!button) return;
      Tap(Centre(*dynamic_cast<engine::RectTransform*>(button)));
    }
  }

  /** Counts deliveries of a game event id from now on. */
  void Record(int eventId) {
    // The id is kept so that TearDown can unsubscribe it.
    recordedIds.push_back(eventId);
    game::GameEvents::Subscribe(eventId, this, [this, eventId](const void*, const framework::GameEventArgs&) {
      ++counts[eventId];
    });
  }
  // An id that was never delivered counts as 0, since the map makes a zero entry on first lookup.
  int Count(int eventId) { return counts[eventId]; }

  std::vector<std::string> tips;
  std::vector<int> recordedIds;
  std::map<int, int> counts;
};

}  // namespace garage_test

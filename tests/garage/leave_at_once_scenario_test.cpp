// Act, then leave at once, then load: every action (in the garage, a race and its results, a
// lesson, the wheel, the offers) is in the record the moment it is accepted and on disk within
// about a second, whether the game is closed cleanly right after it or killed (a forked game,
// SIGKILL once the save it asked for is made and the writer had its second). The loaded career
// holds what the action gave.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <thread>

#include "clocked_garage_scenario.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "data/save/tutorial_step.h"
#include "engine/ui/button.h"
#include "garage/forms/quick_buy_button.h"
#include "garage/forms/right_top_buttons.h"
#include "garage/offers/free_diamond_reward_panel.h"
#include "garage/offers/offline_earnings_form.h"
#include "meta/guide/guide_form.h"
#include "meta/guide/merge_car_guide.h"
#include "meta/guide/quick_purchase_car_guide.h"
#include "race/hud/match_evaluation_form.h"
#include "app/procedures/procedure_merge.h"
#include "test_support/shipped_save_key.h"

namespace garage_test {
namespace {

using game::CarMergeSlotStatus;
using game::PersistenceData;

enum class Leave { Shutdown, Kill };

// Formats the date in the machine's own time zone and without leading zeros. The C library counts
// years from 1900 and months from 0, so a tm of 124, 2, 5 gives 2024/3/5.
std::string LocalDate(double unixSeconds) {
  const auto t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  return std::to_string(local.tm_year + 1900) + "/" + std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday);
}

/** The part of the record an action may change, but the coins, in one comparable line. */
std::string Summary(const PersistenceData& d, const std::string& exp) {
  // Experience comes in as text because the running game and a loaded record hold it in different
  // places. The line must stay free of line breaks, as the forked game sends it through a pipe
  // where a line break ends the message.
  std::string line = "exp " + exp + " diamonds " + std::to_string(d.diamondCount) + " slots";
  for (int level : d.slotCarLevels) line += " " + std::to_string(level);
  line += " gifts";
  for (int slot : d.giftBoxOnSlotIndexList) line += " " + std::to_string(slot);
  line += " waiting";
  for (int level : d.extraCarLevels) line += " " + std::to_string(level);
  line += " best " + std::to_string(d.maxUnlockCarLevel) + " level " + std::to_string(d.playerLevel) + " race " +
          std::to_string(d.raceLevel) + " guide " + std::to_string(d.guideStep) + " freeDiamonds " +
          std::to_string(d.freeDiamondGetTimes);
  return line;
}

// Declared ahead because the actions in Case take the fixture, whose own methods in turn take a
// Case.
class LeaveAtOnceScenario;

/** The record as the game left it: the summary line and the coins. */
struct AfterAction {
  std::string summary;
  // Decimal digits without a space: PlayAndLeave splits the forked game's line at its first space.
  std::string coins;
};

// Cases fills these fields by position, so a new field or a new order here must be matched in each
// entry there.
struct Case {
  const char* name;
  // A function and not a record, so that every start gets a freshly built save.
  std::function<PersistenceData()> save;
  /** The garage alone, or the whole game from its launch (races, lessons; a new player's launch
   *  goes into the first race). */
  bool fromLaunch = false;
  /** Plays the action through the screen; returns false when it could not be played. */
  std::function<bool(LeaveAtOnceScenario&)> act;
  /** What the loaded record must hold after it. */
  std::function<bool(const PersistenceData&)> gave;
};

// The helpers are public because the lambdas in Cases call them from outside the class; the using
// line opens the inherited Garage for the same reason.
class LeaveAtOnceScenario : public ClockedGarageScenario {
 public:
  using GarageScenario::Garage;
  void TapButton(engine::Button& b) { Tap(Centre(*b.GetGameObject().GetTransformAs<engine::RectTransform>())); }
  game::OfflineEarningsForm* Offer() {
    return game::UIUtility::GetUIForm<game::OfflineEarningsForm>(game::UIFormId::OfflineEarningsForm);
  }
  game::FreeDiamondRewardPanel& DiamondPanel() {
    return *Form()->GetGameObject().GetComponentInChildren<game::FreeDiamondRewardPanel>(true);
  }
  // Succeeds only if the target slot is still merging when the drag's frames are over, so the case
  // really does leave in the middle of the animation.
  bool DragMerge(int from, int to) {
    Drag(SlotPoint(from), SlotPoint(to));
    // Left while the merge still plays.
    return Slot(to).Status() == CarMergeSlotStatus::Merging;
  }
  bool Sell(int slot) {
    Drag(SlotPoint(slot), Centre(*Controller().TrashCanRootRectTrans()));
    return Slot(slot).Status() == CarMergeSlotStatus::Empty;
  }
  // True only means that the tap was made. Whether a car was bought is decided by the case's check
  // on the loaded record.
  bool QuickBuy() {
    Tap(Centre(*Form()->QuickBuyButton()->Button()->GetGameObject().GetTransformAs<engine::RectTransform>()));
    return true;
  }
  bool OpenGiftBox(int slot) {
    Tap(SlotPoint(slot));
    return Slot(slot).Status() == CarMergeSlotStatus::Car;
  }
  bool ClaimFreeDiamonds() {
    Seconds(1.1f);
    Tap(Centre(*DiamondPanel().GetGameObject().GetTransformAs<engine::RectTransform>()));
    return true;
  }
  // The delivery counts as done once the list of waiting cars in the record is empty.
  bool WaitForDelivery() {
    return RunUntil([&] { return Data().ExtraCarLevels().empty(); }, 60);
  }
  bool SpinTheWheelForFree() {
    auto* side = Form()->GetGameObject().GetComponentInChildren<game::RightTopButtons>(true);
    if (!side || !side->LuckyWheelButton()->GetGameObject().ActiveInHierarchy()) return false;
    TapButton(*side->LuckyWheelButton());
    if (!RunUntil([] { return game::UIUtility::IsUIFormOpen(game::UIFormId::LuckyWheelForm); }, 60)) return false;
    Seconds(0.5f);
    auto* wheel = game::UIUtility::GetUIForm(game::UIFormId::LuckyWheelForm);
    engine::Transform* free = wheel->GetGameObject().GetTransform().Find("Window/FreeButton");
    if (!free) return false;
    Tap(Centre(*free->GetGameObject().GetTransformAs<engine::RectTransform>()));
    return Data().LuckyWheelPlayedCount() == 1;  // the prize is the player's from the draw on
  }
  bool FollowMergeLesson() {
    auto lesson = [] {
      auto* guide = game::UIUtility::GetUIForm<game::GuideForm>(game::UIFormId::GuideForm);
      game::MergeCarGuide* m = guide ? guide->GetMergeCarGuide() : nullptr;
      // The guide is returned only when it is showing, knows its slot and its hand has grown to
      // nearly full size, so the drag does not begin while the lesson is still coming in.
      // Otherwise the lambda gives null and the wait goes on.
      return m && m->IsShowing() && m->FromSlot() && m->Hand()->LocalScale().x > 0.99f ? m : nullptr;
    };
    if (!RunUntil([&] { return lesson() != nullptr; }, 900)) return false;
    Drag(Centre(*lesson()->FromSlot()), Centre(*lesson()->ToSlot()));
    // The step is read straight after the drag, so the lesson has to move on with the merge
    // itself.
    return Data().GuideStep() == game::TutorialStep::PurchaseSecondCar;
  }
  /** A new player's first race, never steered, to its results. */
  bool DriveTheFirstRace() {
    return RunUntil([&] { return Results() && game::UIUtility::IsUIFormOpen(game::UIFormId::MatchEvaluationForm); },
                    60 * 120);
  }
  bool FollowQuickBuyLesson() {
    auto lesson = [] {
      auto* guide = game::UIUtility::GetUIForm<game::GuideForm>(game::UIFormId::GuideForm);
      game::QuickPurchaseCarGuide* q = guide ? guide->GetQuickPurchaseGuide() : nullptr;
      return q && q->IsShowing() && q->Target() && q->Hand()->LocalScale().x > 0.99f ? q : nullptr;
    };
    // Once this wait succeeds, the lambda is called again for the target and dereferenced at once,
    // with no frame run in between that could close the guide.
    if (!RunUntil([&] { return lesson() != nullptr; }, 900)) return false;
    Tap(Centre(*lesson()->Target()));
    return Data().GuideStep() == game::TutorialStep::FirstMerge;
  }
  // May be null while the form does not exist, so the waits test it before asking whether the form
  // is open.
  game::MatchEvaluationForm* Results() {
    return game::UIUtility::GetUIForm<game::MatchEvaluationForm>(game::UIFormId::MatchEvaluationForm);
  }
  /** Races from the garage's button to the results. */
  bool RaceToTheResults() {
    TapButton(*Form()->RaceButton());
    return RunUntil([&] { return Results() && game::UIUtility::IsUIFormOpen(game::UIFormId::MatchEvaluationForm); },
                    60 * 120);
  }
  bool CollectOnTheResults(bool withAd) {
    // The scripted advertisements are set up before the race starts, well ahead of the tap that
    // asks for one.
    if (withAd) UseScriptedAds();
    if (!RaceToTheResults()) return false;
    game::MatchEvaluationForm* form = Results();
    engine::Button* button = withAd ? form->CollectByAdButton() : form->CollectButton();
    // The results first play their presentation, and a tap before the button is interactable would
    // not collect anything.
    if (!RunUntil([&] { return !form->IsPresenting() && button->IsInteractable(); }, 1200)) return false;
    TapButton(*button);
    // The advertisement path gets five more frames and the plain one a single frame, on top of the
    // three that Tap runs, so the game is left very soon after the reward.
    Frames(withAd ? 5 : 1);
    return true;
  }
  bool CollectOffline(bool withAd) {
    if (withAd) UseScriptedAds();
    if (!RunUntil([&] { return Offer() != nullptr && Offer()->Available(); }, 120)) return false;
    Frames(30);
    TapButton(withAd ? *Offer()->WatchAdButton() : *Offer()->CloseButton());
    Frames(withAd ? 5 : 1);
    // The offer is taken if its form is gone, or is still there but no longer available.
    return Offer() == nullptr || !Offer()->Available();
  }

  /** Runs the case's action and leaves as asked; returns the record as it stood after the action
   *  and the record loaded from the data folder afterwards. */
  void PlayAndLeave(const Case& c, Leave leave, AfterAction& expected, PersistenceData& loaded) {
    if (leave == Leave::Shutdown) {
      Begin(c);
      ASSERT_TRUE(c.act(*this)) << c.name;
      // The record is noted before the shutdown, because the data system it is read from belongs
      // to the running game.
      expected = Now();
      game->Shutdown();
      game.reset();
    } else {
      // The pipe has to exist before the fork so that both processes share it. Each side closes
      // the end it does not use; if the parent kept its writing end open, its read would never see
      // the end of the stream when the child dies early.
      int pipeEnds[2];
      ASSERT_EQ(::pipe(pipeEnds), 0);
      // The game is started only in the child, so the kill takes the game and its save writer
      // together while the test process lives on to load the file.
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(pipeEnds[0]);
        // The forked game: the action, the frames in which the save it asked for is made (the game
        // goes on meanwhile: a waiting car may drop in), then it waits to be killed with the record
        // as it last saved it.
        Begin(c);
        // Sent as it stands when the action fails, so the parent never waits in vain. It is then
        // split like a record, into coins "the" and summary "action could not be played", and the
        // comparisons in the test fail with that text.
        std::string line = "the action could not be played";
        if (c.act(*this)) {
          Frames(36);
          // No frame runs between seeing the save request cleared and reading the record, so the
          // line describes the state at that moment and not a later one.
          if (RunUntil([&] { return !Data().SaveRequested(); }, 60)) {
            const AfterAction now = Now();
            line = now.coins + " " + now.summary;
          } else {
            line = "no save within a second";
          }
        }
        line += "\n";
        if (::write(pipeEnds[1], line.data(), line.size()) < 0) ::_exit(1);
        // A handled signal makes pause return, hence the loop. The child must never leave this
        // function, or it would carry on with the rest of the tests as a second test process.
        for (;;) ::pause();
      }
      ::close(pipeEnds[1]);
      char buffer[1024];
      std::string line;
      ssize_t n = 0;
      // A pipe may hand over the line in pieces, so reading goes on until the line break arrives.
      // A result of 0 or less means the child closed its end or the read failed, and ends the loop
      // too.
      while (line.find('\n') == std::string::npos && (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        line.append(buffer, static_cast<std::size_t>(n));
      ::close(pipeEnds[0]);
      // The writer's second, then the kill.
      std::this_thread::sleep_for(std::chrono::seconds(1));
      ::kill(child, SIGKILL);
      // Waiting for the child clears its process entry and ensures it has ended before the save
      // file is opened.
      int status = 0;
      ::waitpid(child, &status, 0);
      ASSERT_FALSE(line.empty()) << c.name << ": the forked game ended early";
      line = line.substr(0, line.find('\n'));
      // The coins come before the first space and the summary after it: "1900 exp 0 diamonds 5"
      // gives "1900" and "exp 0 diamonds 5".
      expected.coins = line.substr(0, line.find(' '));
      expected.summary = line.substr(line.find(' ') + 1);
    }
    // Both ways of leaving end here, reading the file from disk, so nothing the game still held in
    // memory can make a case pass.
    const game::SaveLoadResult result =
        game::SaveFile::Load(dataDir / game::SaveSettings::FileName, game::testing::ShippedSaveKey());
    ASSERT_EQ(result.status, game::SaveLoadResult::Status::Loaded) << c.name << ": " << result.problem;
    loaded = result.data;
  }

 private:
  void Begin(const Case& c) {
    if (!c.fromLaunch) {
      Start(c.save());
      return;
    }
    game::testing::GameStart start;
    start.seed = 3;
    start.save = c.save();
    StartGame(start);
    // A record at race level 1 goes straight into the first race, so waiting for the garage here
    // would run out and fail.
    if (start.save->raceLevel == 1) return;  // into the first race
    ASSERT_TRUE(RunUntil([&] {
      // A launch without a chosen entrance reaches the garage through ProcedureMerge, not the
      // ProcedureMergeTest that Start waits for.
      auto* garage = dynamic_cast<game::ProcedureMerge*>(framework::Framework::Get().Procedures().CurrentProcedure());
      return garage && garage->IsLoaded() && Form();
    }, 1200));
    Seconds(1);
  }
  AfterAction Now() { return {Summary(Data().Data(), Data().Experience().get_str()), Data().Coins().get_str()}; }
};

std::vector<Case> Cases() {
  // Returns a function that builds the save, not the save itself, which is why cases that change a
  // field write garage({1})() with a second pair of brackets. The coins are held as a bare
  // pointer, so pass a string literal.
  auto garage = [](std::vector<int> levels, const char* coins = "1000") {
    return [levels, coins] {
      PersistenceData save = LeaveAtOnceScenario::Garage(levels);
      save.coinCount = coins;
      save.guideStep = game::TutorialStep::Finished;
      save.gameLaunchTimes = 3;
      save.lastLeaveGameUTCTime = kNow - 5;  // no welcome-back offer
      save.lastGetFreeDiamondUtcTime = kNow;
      save.luckyWheelLastDrawDateTime = LocalDate(kNow);  // the wheel was played today
      return save;
    };
  };
  auto slot = [](const PersistenceData& d, int i) { return d.slotCarLevels[static_cast<std::size_t>(i)]; };
  // Shared by the three race cases. Their save starts at race level 2 with 1000 coins, so one
  // finished race must give level 3 and more coins. The count is stored as text and has to be
  // parsed: compared as text, "999" would come after "1000".
  auto raced = [](const PersistenceData& d) { return d.raceLevel == 3 && game::BigInteger(d.coinCount) > 1000; };
  return {
      {"finish a race and leave on the results", garage({1, 1, 2}), true,
       [](LeaveAtOnceScenario& s) { return s.RaceToTheResults(); }, raced},
      {"collect on the results", garage({1, 1, 2}), true,
       [](LeaveAtOnceScenario& s) { return s.CollectOnTheResults(false); }, raced},
      {"collect on the results with the advertisement", garage({1, 1, 2}), true,
       [](LeaveAtOnceScenario& s) { return s.CollectOnTheResults(true); }, raced},
      {"the quick-buy lesson",
       [garage] {
         PersistenceData save = garage({1})();
         // Overrides the finished tutorial that garage sets, so the launch brings up this lesson.
         save.guideStep = game::TutorialStep::PurchaseFirstCar;
         return save;
       },
       true, [](LeaveAtOnceScenario& s) { return s.FollowQuickBuyLesson(); },
       [slot](const PersistenceData& d) { return d.guideStep == game::TutorialStep::FirstMerge && slot(d, 1) > 0; }},
      {"the first race, never steered, left on its results", [] { return PersistenceData{}; }, true,
       [](LeaveAtOnceScenario& s) { return s.DriveTheFirstRace(); },
       [](const PersistenceData& d) {
         return d.raceLevel == 2 && d.guideStep == game::TutorialStep::PurchaseFirstCar && game::BigInteger(d.coinCount) > 0;
       }},
      {"the merge lesson",
       [garage] {
         PersistenceData save = garage({1, 1})();
         save.guideStep = game::TutorialStep::FirstMerge;
         return save;
       },
       true, [](LeaveAtOnceScenario& s) { return s.FollowMergeLesson(); },
       [slot](const PersistenceData& d) { return d.guideStep == game::TutorialStep::PurchaseSecondCar && (slot(d, 0) == 2 || slot(d, 1) == 2); }},
      {"a wheel prize",
       [garage] {
         PersistenceData save = garage({1})();
         save.playerLevel = 6;
         return save;
       },
       false, [](LeaveAtOnceScenario& s) { return s.SpinTheWheelForFree(); },
       [](const PersistenceData& d) { return d.luckyWheelPlayedCount == 1; }},
      {"merge during its animation", garage({1, 1}), false, [](LeaveAtOnceScenario& s) { return s.DragMerge(0, 1); },
       [slot](const PersistenceData& d) { return slot(d, 0) == 0 && slot(d, 1) == 2 && d.maxUnlockCarLevel == 2; }},
      {"quick buy", garage({1}), false, [](LeaveAtOnceScenario& s) { return s.QuickBuy(); },
       [slot](const PersistenceData& d) { return slot(d, 1) > 0; }},
      {"sell", garage({1, 2}), false, [](LeaveAtOnceScenario& s) { return s.Sell(1); },
       [slot](const PersistenceData& d) { return slot(d, 1) == 0; }},
      {"open a gift box",
       [garage] {
         PersistenceData save = garage({1, 3})();
         // The slot already stores its level 3 car while the box sits on it. Opening only takes
         // the index off the gift list, so the check wants the level unchanged and the list empty.
         save.giftBoxOnSlotIndexList = {1};
         return save;
       },
       false, [](LeaveAtOnceScenario& s) { return s.OpenGiftBox(1); },
       [slot](const PersistenceData& d) { return slot(d, 1) == 3 && d.giftBoxOnSlotIndexList.empty(); }},
      {"claim free diamonds",
       [garage] {
         PersistenceData save = garage({1})();
         // The shared save was claimed at the present moment; moving the last claim back an hour
         // makes the diamonds due.
         save.lastGetFreeDiamondUtcTime = kNow - 3600;
         return save;
       },
       false, [](LeaveAtOnceScenario& s) { return s.ClaimFreeDiamonds(); },
       [](const PersistenceData& d) { return d.freeDiamondGetTimes == 1 && d.diamondCount > 0; }},
      {"an airdropped car delivered",
       [garage] {
         PersistenceData save = garage({1, 0})();
         save.extraCarLevels = {3};
         return save;
       },
       false, [](LeaveAtOnceScenario& s) { return s.WaitForDelivery(); },
       [slot](const PersistenceData& d) { return slot(d, 1) == 3 && d.extraCarLevels.empty(); }},
      {"collect the offline earnings",
       [garage] {
         PersistenceData save = garage({3, 3, 2})();
         // Ten minutes away in place of the shared save's five seconds, so the welcome-back offer
         // appears.
         save.lastLeaveGameUTCTime = kNow - 600;
         return save;
       },
       false, [](LeaveAtOnceScenario& s) { return s.CollectOffline(false); },
       [](const PersistenceData& d) { return game::BigInteger(d.coinCount) > 1000; }},
      {"collect the offline earnings with the advertisement",
       [garage] {
         PersistenceData save = garage({3, 3, 2})();
         save.lastLeaveGameUTCTime = kNow - 600;
         return save;
       },
       false, [](LeaveAtOnceScenario& s) { return s.CollectOffline(true); },
       [](const PersistenceData& d) { return game::BigInteger(d.coinCount) > 1000; }},
  };
}

TEST_F(LeaveAtOnceScenario, WhatAnActionGaveIsInTheCareerLoadedAfterLeavingAtOnce) {
  for (Leave leave : {Leave::Shutdown, Leave::Kill}) {
    for (const Case& c : Cases()) {
      SCOPED_TRACE(std::string(c.name) + (leave == Leave::Kill ? ", killed" : ", closed"));
      // Every run gets an empty folder, so a save from the case before cannot be loaded in place
      // of one that was never written.
      std::filesystem::remove_all(dataDir);
      std::filesystem::create_directories(dataDir);
      AfterAction expected;
      PersistenceData loaded;
      PlayAndLeave(c, leave, expected, loaded);
      // A fatal failure inside PlayAndLeave returns only from there, and loaded would then be a
      // blank record not worth comparing.
      if (HasFatalFailure()) return;
      const std::string held = Summary(loaded, loaded.exp);
      // The checks need each other: this one shows that the action changed the record, while the
      // two comparisons show that the file matches the game. Without it, an action that did
      // nothing would pass.
      EXPECT_TRUE(c.gave(loaded)) << held;
      EXPECT_EQ(held, expected.summary);
      EXPECT_EQ(loaded.coinCount, expected.coins);
    }
  }
}

}  // namespace
}  // namespace garage_test

// Every rewarded-advertisement offer of the garage, pressed with a video that fails and with one
// closed before its reward: neither pays anything, and the same press with a watched video does.
// (The race's results have their own test of a failed video.)
#include <functional>
#include <string>

#include "clocked_garage_scenario.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "engine/ui/button.h"
#include "garage/forms/buy_car_entry.h"
#include "garage/forms/buy_car_form.h"
#include "garage/forms/multiple_earning_button.h"
#include "garage/forms/right_top_buttons.h"
#include "garage/offers/air_drop_gift_box_form.h"
#include "garage/offers/level_up_form.h"
#include "garage/offers/offline_earnings_form.h"
#include "garage/rewards/earning_system.h"

namespace garage_test {
namespace {

// Table-driven check that an unfinished advertisement leaves the player's holdings unchanged. Each
// row of the table pairs a builder for a save with a callback that brings its offer on screen and
// returns the rectangle to press. The test starts the garage from that save, switches to scripted
// advertisements, presses the same rectangle under two unrewarded outcomes and then under a
// completed one, and compares one-line snapshots of the holdings taken around each press. The game
// and its data directory are torn down between rows, so a row depends only on its own save.
class FailedAdvertisementScenario;

struct Placement {
  const char* name;
  std::function<game::PersistenceData()> save;
  /** Opens the offer; returns the rectangle a finger presses for the video, or nullptr. */
  std::function<const engine::RectTransform*(FailedAdvertisementScenario&)> open;
};

// The placement callbacks are plain lambdas outside the class, so the using-declarations and the
// members declared here are public for them to drive the garage.
class FailedAdvertisementScenario : public ClockedGarageScenario {
 public:
  using GarageScenario::Drag;
  using GarageScenario::Form;
  using GarageScenario::Garage;
  using GarageScenario::Seconds;
  using GarageScenario::SlotPoint;
  using HeadlessGameTest::RunUntil;
  static const engine::RectTransform* RectOf(const engine::Button* button) {
    return button ? button->GetGameObject().GetTransformAs<engine::RectTransform>() : nullptr;
  }
  // The template parameter hides the inherited Form() inside this body. A form that is not open
  // within 120 frames gives nullptr, which callers must check before using it.
  template <typename Form>
  Form* Open(int id) {
    if (!RunUntil([id] { return game::UIUtility::IsUIFormOpen(id); }, 120)) return nullptr;
    Seconds(0.6f);  // past its opening
    return game::UIUtility::GetUIForm<Form>(id);
  }
  // The centre is worked out at the moment of the tap, so a rectangle that moves between presses,
  // such as the falling box, is still hit.
  void TapAt(const engine::RectTransform& rect) { Tap(Centre(rect)); }

  /** What an offer could pay into, in one line. */
  std::string Owned() {
    const game::PersistenceData& d = Data().Data();
    std::string line = "coins " + Data().Coins().get_str() + " diamonds " + std::to_string(d.diamondCount) + " slots";
    for (int level : d.slotCarLevels) line += " " + std::to_string(level);
    line += " waiting";
    for (int level : d.extraCarLevels) line += " " + std::to_string(level);
    const game::EarningSystem* earning = game::EarningSystem::Get();
    // The multiplier is part of the snapshot because an offer can pay by switching it on without
    // adding a coin, diamond or car.
    line += " wheel " + std::to_string(d.luckyWheelPlayedCount) + " multiplied " +
            std::to_string(earning && earning->IsMultipleActive());
    return line;
  }
};

std::vector<Placement> Placements() {
  // Levels and change are captured by value because the returned builder runs after this function
  // has ended. The row's change comes last, so it can override the shared fields: OfflineReward
  // turns the 5-second absence into 600 seconds.
  auto garage = [](std::vector<int> levels, auto change) {
    return [levels, change] {
      game::PersistenceData save = FailedAdvertisementScenario::Garage(levels);
      save.gameLaunchTimes = 3;
      save.lastLeaveGameUTCTime = kNow - 5;
      save.lastGetFreeDiamondUtcTime = kNow;
      change(save);
      return save;
    };
  };
  using S = FailedAdvertisementScenario;
  return {
      {"VehicleStore", garage({1, 2, 3, 4}, [](game::PersistenceData& s) { s.maxUnlockCarLevel = 8; }),
       [](S& s) -> const engine::RectTransform* {
         s.TapAt(*S::RectOf(s.Form()->BuyCarButton()));
         auto* shop = s.Open<game::BuyCarForm>(game::UIFormId::BuyCarForm);
         // The shop builds its entries over time, so the lookup of level 5 waits until building is
         // done.
         if (!shop || !s.RunUntil([shop] { return !shop->IsBuilding(); })) return nullptr;
         s.Seconds(1.2f);  // the button wakes up once it has seen a ready video
         game::BuyCarEntry* five = shop->EntryOfLevel(5);
         return five ? S::RectOf(five->WatchAdButton()) : nullptr;
       }},
      {"TripleReward", garage({1, 2}, [](game::PersistenceData&) {}),
       [](S& s) -> const engine::RectTransform* {
         auto* button = s.Form()->GetGameObject().GetComponentInChildren<game::MultipleEarningButton>(true);
         if (!button || !s.RunUntil([button] { return button->Button()->IsInteractable(); }, 180)) return nullptr;
         return S::RectOf(button->Button());
       }},
      {"LevelUp",
       garage({1, 1},
              [](game::PersistenceData& s) {
                s.exp = "28";  // the merge's experience makes level 2
                // Merging two level-1 cars makes a level-2 car. Counting it as already unlocked
                // keeps a new-car notice from opening along with the level-up form.
                s.maxUnlockCarLevel = 2;
              }),
       [](S& s) -> const engine::RectTransform* {
         s.Drag(s.SlotPoint(0), s.SlotPoint(1));
         auto* form = s.Open<game::LevelUpForm>(game::UIFormId::LevelUpForm);
         s.Seconds(1.2f);  // the button wakes up once it has seen a ready video
         return form ? S::RectOf(form->WatchAdButton()) : nullptr;
       }},
      {"OfflineReward", garage({3, 3, 2}, [](game::PersistenceData& s) { s.lastLeaveGameUTCTime = kNow - 600; }),
       [](S& s) -> const engine::RectTransform* {
         // Nothing is tapped first: the ten-minute absence in the save brings this form up by
         // itself.
         auto* form = s.Open<game::OfflineEarningsForm>(game::UIFormId::OfflineEarningsForm);
         return form ? S::RectOf(form->WatchAdButton()) : nullptr;
       }},
      {"Parachute",
       garage({1, 2, 3, 4},
              [](game::PersistenceData& s) {
                s.playerLevel = 3;
                s.maxUnlockCarLevel = 34;
              }),
       [](S& s) -> const engine::RectTransform* {
         // The form is looked up on every call, since it may not exist yet when the waiting
         // starts.
         auto drop = [] { return game::UIUtility::GetUIForm<game::AirDropGiftBoxForm>(game::UIFormId::AirDropGiftBoxForm); };
         // Two seconds of margin on top of the spawn delay, turned into frames below at 60 a
         // second.
         const float wait = game::SettingRegistry::GameSetting()->AirDropSpawnWhenNotClicked() + 2;
         if (!s.RunUntil([&] { return drop() && drop()->IsParachuteShowing(); }, static_cast<int>(wait * 60))) return nullptr;
         s.Seconds(1.0f);
         return drop()->Box();
       }},
      {"TurntableReward",
       garage({1},
              [](game::PersistenceData& s) {
                s.playerLevel = 6;
                s.diamondCount = 4;
                s.luckyWheelPlayedCount = 3;
              }),
       [](S& s) -> const engine::RectTransform* {
         auto* side = s.Form()->GetGameObject().GetComponentInChildren<game::RightTopButtons>(true);
         if (!side) return nullptr;
         s.TapAt(*S::RectOf(side->LuckyWheelButton()));
         // Only the object tree is needed here, so the base form type is enough and the button is
         // found by its path.
         auto* wheel = s.Open<framework::UIFormLogic>(game::UIFormId::LuckyWheelForm);
         engine::Transform* button = wheel ? wheel->GetGameObject().GetTransform().Find("Window/WatchAdButton") : nullptr;
         return button ? button->GetGameObject().GetTransformAs<engine::RectTransform>() : nullptr;
       }},
  };
}

TEST_F(FailedAdvertisementScenario, AVideoThatFailsOrIsClosedEarlyPaysNothingAtEveryPlacement) {
  for (const Placement& p : Placements()) {
    SCOPED_TRACE(p.name);
    Start(p.save());
    game::ScriptedAdProvider& ads = UseScriptedAds();
    const engine::RectTransform* press = p.open(*this);
    // A missing offer ends the whole test, so later placements are not tried; the EXPECT checks
    // below let the run go on.
    ASSERT_NE(press, nullptr) << "the offer did not show";
    for (game::AdShowOutcome outcome : {game::AdShowOutcome::Fail, game::AdShowOutcome::CloseWithoutReward}) {
      ads.Script().rewardedShow = outcome;
      // Taken anew for every press, so changes during the waits between presses are not blamed on
      // the video.
      const std::string before = Owned();
      // Without this count, a press that missed the button would also leave the holdings unchanged
      // and pass.
      const int shows = ads.showRewardedCalls;
      TapAt(*press);
      Frames(5);
      EXPECT_EQ(ads.showRewardedCalls, shows + 1) << "the video was asked for";
      EXPECT_EQ(Owned(), before) << (outcome == game::AdShowOutcome::Fail ? "failed" : "closed early");
      Seconds(1.2f);  // an offer's button may wait to see a ready video again
    }
    // The same press with a watched video pays: the row above pressed the offer itself.
    ads.Script().rewardedShow = game::AdShowOutcome::Complete;
    const std::string before = Owned();
    TapAt(*press);
    Frames(5);
    EXPECT_NE(Owned(), before) << "a watched video pays";
    game->Shutdown();
    game.reset();
    // The directory is emptied once the game is gone, so the next placement does not find this
    // one's progress.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
  }
}

}  // namespace
}  // namespace garage_test

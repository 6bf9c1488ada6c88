// The parachute drifting over the garage: it waits for the player level and a ready video, a tap
// and a watched advertisement queue its cars (which drop into slots as they free up), and a box
// that reaches the bottom or meets a race counts as missed.
#include <cmath>

#include "core/events/game_events.h"
#include "core/events/race_enter_event_args.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "engine/scene/game_object.h"
#include "garage/offers/air_drop_gift_box_form.h"
#include "garage/offers/air_drop_system.h"
#include "garage_scenario.h"

namespace garage_test {
namespace {

class AirDropScenario : public GarageScenario {
 protected:
  game::AirDropGiftBoxForm* Drop() {
    return game::UIUtility::GetUIForm<game::AirDropGiftBoxForm>(game::UIFormId::AirDropGiftBoxForm);
  }
  bool Showing() { return Drop() && Drop()->IsParachuteShowing(); }
  const game::GameSetting& Setting() { return *game::SettingRegistry::GameSetting(); }
};

TEST_F(AirDropScenario, ATappedAndWatchedDropQueuesItsCarsWhichFillSlotsAsTheyFreeUp) {
  game::PersistenceData save = Garage({1, 2, 3, 4});  // full
  save.playerLevel = 3;
  save.maxUnlockCarLevel = 34;  // the top car: past the last car-level entry the last entry still gives one
  ASSERT_NO_FATAL_FAILURE(Start(save));
  game::ScriptedAdProvider& ads = UseScriptedAds();
  ASSERT_TRUE(RunUntil([&] { return Showing(); }, static_cast<int>((Setting().AirDropSpawnWhenNotClicked() + 2) * 60)));
  Seconds(1.0f);
  ASSERT_TRUE(Showing()) << "still drifting down";

  // A press beside it draws the box toward the pressed point.
  const engine::RectTransform& left = *Drop()->GetGameObject().GetTransform().Find("LeftPoint")->GetGameObject().GetTransformAs<engine::RectTransform>();
  const engine::RectTransform& right = *Drop()->GetGameObject().GetTransform().Find("RightPoint")->GetGameObject().GetTransformAs<engine::RectTransform>();
  const float boxX = Drop()->Box()->Position().x;
  const bool toLeft = std::abs(boxX - left.Position().x) > std::abs(boxX - right.Position().x);
  const engine::RectTransform& aim = toLeft ? left : right;
  const float before = std::abs(boxX - aim.Position().x);
  Tap(Centre(aim));
  Seconds(3.0f);
  ASSERT_TRUE(Showing());
  EXPECT_LT(std::abs(Drop()->Box()->Position().x - aim.Position().x), 0.3f * before + 31) << "it sways 30 around its line";

  ads.Script().rewardedShow = game::AdShowOutcome::CloseWithoutReward;
  Tap(Centre(*Drop()->Box()));
  Frames(5);
  EXPECT_TRUE(Data().ExtraCarLevels().empty());
  EXPECT_TRUE(Showing()) << "an unwatched advertisement leaves the box falling";

  ads.Script().rewardedShow = game::AdShowOutcome::Complete;
  Tap(Centre(*Drop()->Box()));
  Frames(5);
  const int level = Setting().GetAirDropRewardCarLevel(Data().MaxUnlockCarLevel());
  EXPECT_EQ(Data().ExtraCarLevels(), std::vector<int>(static_cast<std::size_t>(Setting().AirDropCarRewardCount()), level));
  EXPECT_FALSE(Showing());
  EXPECT_NEAR(game::AirDropSystem::Get()->NextDropTimer(), Setting().AirDropSpawnWhenHaveClicked(), 0.5f);

  // Selling two cars lets two of them drop in, one after the other.
  Drag(SlotPoint(0), Centre(*Controller().TrashCanRootRectTrans()));
  Drag(SlotPoint(1), Centre(*Controller().TrashCanRootRectTrans()));
  Seconds(0.6f);
  EXPECT_EQ(Stored(0), level);
  EXPECT_EQ(Stored(1), level);
  int placed = 0;
  for (int i = 0; i < Data().UnlockedSlotCount(); ++i) placed += Stored(i) == level ? 1 : 0;
  EXPECT_EQ(placed + static_cast<int>(Data().ExtraCarLevels().size()), Setting().AirDropCarRewardCount()) << "no car lost";
}

// The new-car notice a merge brings opens over the falling box; the box must not drift out of
// sight under it and be lost, but wait in the air and still deliver once the notice is closed.
TEST_F(AirDropScenario, ANoticeOverTheFallingBoxHoldsItUntilTheGarageIsClearAgain) {
  game::PersistenceData save = Garage({4, 4});
  save.playerLevel = 3;
  save.maxUnlockCarLevel = 4;
  ASSERT_NO_FATAL_FAILURE(Start(save));
  game::ScriptedAdProvider& ads = UseScriptedAds();
  ASSERT_TRUE(RunUntil([&] { return Showing(); }, static_cast<int>((Setting().AirDropSpawnWhenNotClicked() + 2) * 60)));
  Seconds(1.0f);

  Drag(SlotPoint(1), SlotPoint(0));  // a level-5 car: never seen before
  ASSERT_TRUE(RunUntil([&] { return game::UIUtility::IsUIFormOpen(game::UIFormId::CarUnlockedForm); }, 120));
  Frames(2);
  const float heldAt = Drop()->Box()->Position().y;
  Seconds(Setting().AirDropDropOutDuration() + 2);
  ASSERT_TRUE(Showing()) << "the box waits under the notice instead of falling out of sight";
  EXPECT_FLOAT_EQ(Drop()->Box()->Position().y, heldAt);
  const int shown = ads.showRewardedCalls;
  Tap(Centre(*Drop()->Box()));  // the notice is in the way: the tap is the notice's
  EXPECT_EQ(ads.showRewardedCalls, shown);

  CloseNotices();
  ASSERT_FALSE(game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::CarUnlockedForm));
  Frames(3);
  ASSERT_TRUE(Showing());
  EXPECT_FALSE(Drop()->IsHeld());
  EXPECT_LT(Drop()->Box()->Position().y, heldAt) << "and it falls on once the garage is clear";
  Tap(Centre(*Drop()->Box()));
  Frames(5);
  const int level = Setting().GetAirDropRewardCarLevel(Data().MaxUnlockCarLevel());
  int delivered = static_cast<int>(Data().ExtraCarLevels().size());
  for (int i = 0; i < Data().UnlockedSlotCount(); ++i) delivered += i != 0 && Stored(i) == level ? 1 : 0;
  EXPECT_EQ(delivered, Setting().AirDropCarRewardCount());
  EXPECT_FALSE(Showing());
}

TEST_F(AirDropScenario, NoDropBelowItsLevelAndAMissedOrRaceHiddenDropWaitsTheShortDelay) {
  game::PersistenceData save = Garage({1});
  save.playerLevel = 1;
  ASSERT_NO_FATAL_FAILURE(Start(save));
  ASSERT_LT(1, Setting().AirDropEnableMinPlayerLevel());
  UseScriptedAds();
  const float delay = Setting().AirDropSpawnWhenNotClicked();
  Seconds(delay + 5);
  EXPECT_FALSE(Showing());
  EXPECT_FLOAT_EQ(game::AirDropSystem::Get()->NextDropTimer(), delay) << "the timer waits for the level";

  const int enable = Setting().AirDropEnableMinPlayerLevel();
  game->Shutdown();
  game.reset();
  save.playerLevel = enable;
  ASSERT_NO_FATAL_FAILURE(Start(save));
  UseScriptedAds();
  ASSERT_TRUE(RunUntil([&] { return Showing(); }, static_cast<int>((delay + 2) * 60)));
  // Untouched, it drifts to the bottom and is gone.
  ASSERT_TRUE(RunUntil([&] { return !Showing(); }, static_cast<int>((Setting().AirDropDropOutDuration() + 2) * 60)));
  EXPECT_NEAR(game::AirDropSystem::Get()->NextDropTimer(), delay, 0.5f);
  EXPECT_TRUE(Data().ExtraCarLevels().empty());

  ASSERT_TRUE(RunUntil([&] { return Showing(); }, static_cast<int>((delay + 2) * 60)));
  game::GameEvents::FireNow(this, game::RaceEnterEventArgs::Create());
  EXPECT_FALSE(Showing());
  Frames(2);
  EXPECT_NEAR(game::AirDropSystem::Get()->NextDropTimer(), delay, 0.5f);
}

}  // namespace
}  // namespace garage_test

namespace garage_test {
namespace {

TEST_F(AirDropScenario, TheCanopyTakesTheTapAndTheBoxNeverFallsIntoTheBottomBar) {
  game::PersistenceData save = Garage({1, 2});
  save.playerLevel = 3;
  Start(save);
  UseScriptedAds();
  ASSERT_TRUE(RunUntil([&] { return Showing(); }, static_cast<int>((Setting().AirDropSpawnWhenNotClicked() + 2) * 60)));
  const auto bar = engine::RectTransformUtility::GetScreenRect(
      *Form()->CachedRectTransform()->Find("Bottom/Panel")->GetGameObject().GetTransformAs<engine::RectTransform>());
  float lowest = 1e9f;
  for (int frame = 0; frame < 60 * 40 && Showing(); ++frame) {
    const engine::Transform* badge = Drop()->Box()->Find("AdBadge");
    lowest = std::min(lowest, engine::RectTransformUtility::GetScreenRect(*badge->GetGameObject().GetTransformAs<engine::RectTransform>()).y);
    Frames(1);
  }
  EXPECT_GT(lowest, bar.YMax()) << "the box and its label stay above the RACE button's bar";

  ASSERT_TRUE(RunUntil([&] { return Showing(); }, static_cast<int>((Setting().AirDropSpawnWhenNotClicked() + 2) * 60)));
  Seconds(1);
  const engine::Transform* canopy = Drop()->Box()->Find("Parachute");
  Tap(Centre(*canopy->GetGameObject().GetTransformAs<engine::RectTransform>()) + engine::Vector2{0, 40});
  Frames(5);
  EXPECT_FALSE(Data().ExtraCarLevels().empty()) << "a tap on the canopy takes the drop";
}

}  // namespace
}  // namespace garage_test

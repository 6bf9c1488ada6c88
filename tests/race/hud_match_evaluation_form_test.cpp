// The results of a race driven by taps: the ranking rows, the world progress, and taking the
// reward plainly or through an advertisement, including an advertisement that fails.
#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/advertisement_setting.h"
#include "core/settings/ai_setting.h"
#include "core/settings/road_entity_name_set.h"
#include "core/settings/setting_json_loader.h"
#include "core/settings/setting_registry.h"
#include "engine/ui/button.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "race/events/combo_event_args.h"
#include "race/events/local_player_place_changed_event_args.h"
#include "race/hud/match_evaluation_form.h"
#include "race/hud/rank_entry.h"
#include "race/hud/world_progress.h"
#include "race/rewards/race_reward_system.h"
#include "services/ads/ad_system.h"
#include "services/ads/reward_ad_button_interact_updater.h"
#include "services/ads/scripted_ad_provider.h"
#include "tests/race/hud_fixture.h"

namespace game::testing {
namespace {

// Opens the results form over standings, settings and coins prepared by hand, then compares what
// it shows and pays. Coins are won through fired events before the form opens, OpenResults waits
// until the presentation has ended, and a tap on a button leads to the onCollected callback, which
// appends to `collected`. The tests step frames until that list fills and compare the player's
// coins from before and after. Settings and standings reach the form through static registries, so
// they must be in place before it opens and be reset after the test.
template <typename T>
std::shared_ptr<T> ReadAsset(const std::string& json, const std::string& path) {
  std::vector<std::uint8_t> bytes(json.begin(), json.end());
  return ReadSettingAsset<T>(bytes, path);
}

class MatchEvaluationFormTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    // The form and its row template are copied before any test opens the form;
    // ASSERT_NO_FATAL_FAILURE ends SetUp if a copy fails, since a failure inside a helper would
    // not do so by itself.
    ASSERT_NO_FATAL_FAILURE(CopyShippedForm("MatchEvaluationForm"));
    ASSERT_NO_FATAL_FAILURE(CopyShipped("UI/Item/RankEntry.prefab"));
    SettingRegistry::SetFirstLevelAiSetting(ReadAsset<AiSetting>(R"({"aiCount": 5})", "Setting/FirstLevelAiSetting.asset"));
    SettingRegistry::SetAdvertisementSetting(
        ReadAsset<AdvertisementSetting>(R"({"androidApplKey": "k", "iosAppKey": "k"})", "Setting/AdvertisementSetting.asset"));
    // By default the player is third of six: the five opponents added below and the player. A test
    // that changes the opponents has to change carCount with them.
    standings.place = 3;
    standings.carCount = 6;
    for (int i = 1; i <= 5; ++i) standings.opponents.push_back({"Opponent" + std::to_string(i), "de"});
  }
  void TearDown() override {
    // The base fixture resets the game setting but not these two, so they are cleared here before
    // it tears down the rest.
    SettingRegistry::SetFirstLevelAiSetting(nullptr);
    SettingRegistry::SetAdvertisementSetting(nullptr);
    HudFixture::TearDown();
  }

  void StartAds(AdScript script) {
    auto owned = std::make_unique<ScriptedAdProvider>(script);
    // The raw pointer is taken before the move below empties `owned`; the ad system owns the
    // provider from then on.
    provider = owned.get();
    SystemEntry::AddSystem(std::make_unique<AdSystem>(std::move(owned)));
    Step();
  }
  /** Drives the record to this race level (1 is the first race). */
  void SetRaceLevel(int level) {
    while (GameDataSystem::Get()->RaceLevel() < level) GameDataSystem::Get()->IncreaseRaceLevel();
  }
  /** The race's reward system with some coins won. */
  void WinCoins(int places, int combos) {
    // Leaves the first race, whose reward is fixed, so that the coins won here count.
    SetRaceLevel(2);
    SystemEntry::AddSystem(std::make_unique<RaceRewardSystem>());
    Step();
    // Each place change pays 7 and each single combo 100 times the first multiplier, 1, from the
    // values HudFixture sets. WinCoins(2, 1) therefore gives 2 × 7 + 100 = 114.
    for (int i = 0; i < places; ++i) GameEvents::FireNow(this, LocalPlayerPlaceChangedEventArgs::Create(3));
    for (int i = 0; i < combos; ++i) GameEvents::FireNow(this, ComboEventArgs::Create(1, false));
  }
  /** Opens the results for a race that offers the advertisement or not, and waits for the collect button. */
  MatchEvaluationForm* OpenResults(bool allowAd) {
    auto data = std::make_shared<MatchEvaluationData>();
    data->allowCollectByAd = allowAd;
    // Each call adds an entry, so the size of the list shows how often the form reported a
    // collection, and not just that it did.
    data->onCollected = [this](const mpz_class& amount, bool byAd) { collected.push_back({amount, byAd}); };
    auto* form = OpenForm<MatchEvaluationForm>(UIFormId::MatchEvaluationForm, data);
    // ASSERT_NE cannot be used in a function that returns a value, so a missing form is recorded
    // here and returned as null; callers must check it.
    EXPECT_NE(form, nullptr);
    if (form) {
      EXPECT_TRUE(StepUntil([form] { return !form->IsPresenting(); }, 600));
      Step(30);  // the collect button grows in
    }
    return form;
  }
  bool CollectShown(MatchEvaluationForm* form) const {
    const auto& button = *form->CollectButton();
    // Being active and interactable is not enough while the button still grows in, so its scale
    // must have all but reached 1.
    return button.GetGameObject().ActiveInHierarchy() && button.IsInteractable() &&
           button.GetGameObject().GetTransform().LocalScale().x > 0.99f;
  }
  // Taps the button's rectangle on screen instead of calling its handler, so the input path is
  // tested along with the button.
  void TapButton(engine::Button* button) { Tap(*button->GetGameObject().GetTransformAs<engine::RectTransform>()); }
  // The tests compare this with a value read earlier, so the balance the record starts with does
  // not matter.
  mpz_class Coins() const { return GameDataSystem::Get()->Coins(); }

  struct Collected {
    mpz_class amount;
    bool byAd;
  };
  std::vector<Collected> collected;
  ScriptedAdProvider* provider = nullptr;
};

std::vector<std::string> RowTexts(const MatchEvaluationForm& form) {
  std::vector<std::string> rows;
  // One string per row, place first, such as "1st Opponent5", so a whole ranking can be compared
  // at once.
  for (RankEntry* row : form.RankEntries()) rows.push_back(row->PlaceText()->GetText() + " " + row->NameText()->GetText());
  return rows;
}

/** The contrast of two colours as screens show them: 1 (none) to 21 (black on white). */
float ContrastRatio(engine::Color a, engine::Color b) {
  auto luminance = [](engine::Color c) {
    // Undoes the screen's gamma for one channel; the straight part near black avoids the steep
    // start of the power curve. Alpha is not considered, so the result holds for opaque colours.
    auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  const float la = luminance(a), lb = luminance(b);
  // The larger value goes on top, so the order of the arguments does not matter. Black on white
  // gives 1.05 / 0.05 = 21, equal colours give 1, and the added 0.05 keeps black from dividing by
  // zero.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST_F(MatchEvaluationFormTest, TheRankingListsTheLeaderFirstAndThePlayerInItsPlace) {
  // The checks below recognise the player's row by this name, so no opponent may be called "Me".
  GameDataSystem::Get()->SetPlayerName("Me");
  SetRaceLevel(2);
  struct Case {
    const char* name;
    int opponents;
    int place;
    std::vector<std::string> rows;
  };
  // Opponents are listed from last to first, so the highest number leads. With five opponents and
  // the player third, Opponent5 and Opponent4 come first, then the player, then Opponent3. At most
  // four rows are shown; a player placed beyond them takes the last row, as in the second case,
  // which pushes out Opponent5.
  const Case cases[] = {
      {"third of six", 5, 3, {"1st Opponent5", "2nd Opponent4", "3rd Me", "4th Opponent3"}},
      {"ninth of nine: the last row is the player's", 8, 9, {"1st Opponent8", "2nd Opponent7", "3rd Opponent6", "9th Me"}},
      {"first race: never more rows than racers", 2, 3, {"1st Opponent2", "2nd Opponent1", "3rd Me"}},
      {"winner of a short race", 2, 1, {"1st Me", "2nd Opponent2", "3rd Opponent1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standings.opponents.clear();
    for (int i = 1; i <= c.opponents; ++i) standings.opponents.push_back({"Opponent" + std::to_string(i), "de"});
    standings.place = c.place;
    // The player is a racer too but is not in the opponents' list, hence the one more.
    standings.carCount = c.opponents + 1;
    MatchEvaluationForm* form = OpenResults(false);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(RowTexts(*form), c.rows);
    for (RankEntry* row : form->RankEntries()) {
      const bool mine = row->NameText()->GetText() == "Me";
      // Exactly one of the two backgrounds may be on, so both are checked in every row.
      EXPECT_EQ(row->LocalPlayerBg()->ActiveSelf(), mine);
      EXPECT_EQ(row->NormalBg()->ActiveSelf(), !mine);
      // The player's row says so in words, not only in its colour.
      engine::Transform* tag = row->LocalPlayerBg()->GetTransform().Find("YouTag/Label");
      ASSERT_NE(tag, nullptr);
      EXPECT_EQ(tag->GetGameObject().GetComponent<engine::Text>()->GetText(), "YOU");
      EXPECT_EQ(row->Crown()->ActiveSelf(), row->PlaceText()->GetText() == "1st");
      // The place reads against its row, the player's yellow one too.
      engine::GameObject* bg = mine ? row->LocalPlayerBg() : row->NormalBg();
      const engine::Image* back = bg->GetComponent<engine::Image>();
      ASSERT_NE(back, nullptr);
      // The scale runs from 1 to 21. The text is compared with the background that is switched on,
      // since the two backgrounds may differ in colour.
      EXPECT_GE(ContrastRatio(row->PlaceText()->GetColor(), back->GetColor()), 3.0f) << row->PlaceText()->GetText();
    }
    EXPECT_TRUE(CollectShown(form));
    UIUtility::CloseUIForm(UIFormId::MatchEvaluationForm);
    // Read straight after closing and before the next step, so the rows must go with the close
    // itself and not some frames later.
    EXPECT_TRUE(form->RankEntries().empty()) << "closing takes the rows away";
    Step();
  }
}

TEST_F(MatchEvaluationFormTest, RowsShowFlagsAndPlacesPastTheColoursShareTheLastColour) {
  standings.opponents.clear();
  for (int i = 1; i <= 9; ++i) standings.opponents.push_back({"Opponent" + std::to_string(i), "jp"});
  // With nine opponents listed from last to first, index 6 is the third from the front, so it
  // lands in rows[2].
  standings.opponents[6].name.reset();  // an opponent without a name and country
  standings.place = 9;
  standings.carCount = 10;
  MatchEvaluationForm* form = OpenResults(false);
  ASSERT_NE(form, nullptr);
  const auto& rows = form->RankEntries();
  // Ten racers still give four rows: the first three opponents and the player in ninth place.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[2]->NameText()->GetText(), "") << "the nameless opponent keeps an empty row";
  // The template has four place colours: the fourth and the ninth place share the last.
  EXPECT_EQ(rows[3]->PlaceText()->GetText(), "9th");
  EXPECT_NE(rows[0]->PlaceText()->GetColor(), rows[1]->PlaceText()->GetColor());
  ASSERT_NE(rows[0]->FlagImage()->GetSprite(), nullptr);
  EXPECT_FLOAT_EQ(rows[0]->FlagImage()->GetColor().a, 1);
  EXPECT_NE(rows[3]->FlagImage()->GetSprite(), nullptr) << "the player's own flag";
}

TEST_F(MatchEvaluationFormTest, CollectPaysTheRaceCoinsOnceAfterTheCoinsFlew) {
  WinCoins(2, 1);  // 2 × 7 place coins + 100 collision coins
  MatchEvaluationForm* form = OpenResults(true);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Reward(), 114);
  EXPECT_EQ(form->CollectCoinCountText()->GetText(), "114");
  EXPECT_EQ(form->AdMultipleText()->GetText(), "X5");
  // The advertisement multiplies the same reward: 114 × 5 = 570.
  EXPECT_EQ(form->CollectByAdCoinCountText()->GetText(), "570");
  ASSERT_TRUE(CollectShown(form));
  // Read before the tap, because the coins are added at the press and not when the icons land.
  const mpz_class before = Coins();
  TapButton(form->CollectButton());
  // The second tap comes while the first collection is still running and must change nothing.
  TapButton(form->CollectButton());
  EXPECT_EQ(Coins(), before + 114) << "paid at the press, and once";
  // Long enough for the icons to be in flight; the callback comes only after they are done, which
  // is why it is awaited separately.
  Step(60);
  EXPECT_GT(form->ActiveCoinIcons(), 0);
  EXPECT_TRUE(StepUntil([&] { return !collected.empty(); }, 400));
  ASSERT_EQ(collected.size(), 1u);
  EXPECT_EQ(collected[0].amount, 114);
  EXPECT_FALSE(collected[0].byAd);
  EXPECT_EQ(form->ActiveCoinIcons(), 0) << "every icon went back to the pool";
  // The counter is compared with the record once the flight is over, when it must have caught up
  // with the amount paid at the press.
  EXPECT_EQ(form->CoinCountText()->GetText(), BigNumberUtility::FormatBigInteger(Coins()));
}

TEST_F(MatchEvaluationFormTest, ARewardedAdvertisementPaysTheMultipliedCoins) {
  StartAds(AdScript::Instant());
  WinCoins(1, 0);
  MatchEvaluationForm* form = OpenResults(true);
  ASSERT_NE(form, nullptr);
  // The button stays locked until an advertisement is ready, even with the instant script, so a
  // tap sent at once could be lost.
  ASSERT_TRUE(StepUntil([&] { return form->CollectByAdButton()->IsInteractable(); }, 120)) << "ready once the ad is";
  const mpz_class before = Coins();
  TapButton(form->CollectByAdButton());
  EXPECT_TRUE(StepUntil([&] { return !collected.empty(); }, 600));
  ASSERT_EQ(collected.size(), 1u);
  // One place change won 7 coins, and 7 × 5 = 35.
  EXPECT_EQ(collected[0].amount, 35);
  EXPECT_TRUE(collected[0].byAd);
  EXPECT_EQ(Coins(), before + 35);
}

TEST_F(MatchEvaluationFormTest, AFailedAdvertisementLeavesThePlainCollectUsable) {
  AdScript script = AdScript::Instant();
  // Only the showing fails. Loading still succeeds, so the advertisement button unlocks and can be
  // tapped.
  script.rewardedShow = AdShowOutcome::Fail;
  StartAds(script);
  WinCoins(1, 0);
  MatchEvaluationForm* form = OpenResults(true);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(StepUntil([&] { return form->CollectByAdButton()->IsInteractable(); }, 120));
  TapButton(form->CollectByAdButton());
  // Checked before a frame is stepped: the lock must hold from the tap on, or both rewards could
  // be taken.
  EXPECT_FALSE(form->CollectButton()->IsInteractable()) << "nothing else is taken while the advertisement shows";
  // Gives the failure time to come back. Afterwards nothing may have been collected and the plain
  // button must work again.
  Step(10);
  EXPECT_TRUE(collected.empty());
  ASSERT_TRUE(form->CollectButton()->IsInteractable());
  const mpz_class before = Coins();
  TapButton(form->CollectButton());
  EXPECT_TRUE(StepUntil([&] { return !collected.empty(); }, 400));
  ASSERT_EQ(collected.size(), 1u);
  // The plain 7 coins, not 35: the failed advertisement leaves no multiplier behind.
  EXPECT_EQ(collected[0].amount, 7);
  EXPECT_FALSE(collected[0].byAd);
  EXPECT_EQ(Coins(), before + 7);
}

TEST_F(MatchEvaluationFormTest, TheFirstRacePaysItsFixedRewardWithoutAnAdvertisement) {
  // Advertisements are running here, so a hidden advertisement button can only come from
  // allowCollectByAd being false.
  StartAds(AdScript::Instant());
  // The reward system is added directly because WinCoins would move the record on to the second
  // race.
  SystemEntry::AddSystem(std::make_unique<RaceRewardSystem>());
  Step();
  GameEvents::FireNow(this, ComboEventArgs::Create(2, true));
  MatchEvaluationForm* form = OpenResults(false);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Reward(), 2100);
  EXPECT_FALSE(form->CollectByAdButton()->GetGameObject().ActiveSelf());
  ASSERT_TRUE(CollectShown(form));
  TapButton(form->CollectButton());
  EXPECT_TRUE(StepUntil([&] { return !collected.empty(); }, 400));
  EXPECT_EQ(collected.at(0).amount, 2100);
}

TEST_F(MatchEvaluationFormTest, TheWorldProgressShowsTheRacesOfTheStyleAndPopsInTheLastOne) {
  struct Case {
    int raceLevel;
    // Five races make up a style, so this is (raceLevel - 1) % 5: race 5 gives 4, race 6 starts
    // over at 0 and race 7 gives 1.
    int shownAtOnce;  // dots up to the race just driven; that one pops in after
    const char* nextStyleIcon;
  };
  // The levels must rise from case to case, since SetRaceLevel can only increase the record and
  // the cases share it.
  for (const Case& c : {Case{5, 4, "RoadStyle/Desert"}, Case{6, 0, "RoadStyle/Snow"}, Case{7, 1, "RoadStyle/Snow"},
                        Case{11, 0, "RoadStyle/City"}}) {
    // Loaded in the first case only; the registry keeps the set for the cases that follow.
    if (c.raceLevel == 5) {
      // The road styles as they ship, for their icons.
      std::ifstream in(std::filesystem::path(TY_CONTENT_DIR) / "Setting/RoadEntityNameSet.asset", std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      SettingRegistry::SetRoadEntityNameSet(ReadSettingAsset<RoadEntityNameSet>(bytes, "Setting/RoadEntityNameSet.asset"));
    }
    SCOPED_TRACE(c.raceLevel);
    SetRaceLevel(c.raceLevel);
    MatchEvaluationForm* form = OpenResults(false);
    ASSERT_NE(form, nullptr);
    WorldProgress* progress = form->Progress();
    // OpenResults has already waited for the presentation to end, so the progress is shown once
    // more to catch its dots at the start.
    progress->Show();
    Step();
    // One frame in, the dot of the race just driven is still at scale 0. For race 7 only dot 0 is
    // full here; after the longer step below, dots 0 and 1 are.
    for (int i = 0; i < 5; ++i)
      EXPECT_FLOAT_EQ(progress->Dots()[static_cast<std::size_t>(i)]->LocalScale().x, i < c.shownAtOnce ? 1 : 0) << i;
    Step(70);
    for (int i = 0; i < 5; ++i)
      EXPECT_FLOAT_EQ(progress->Dots()[static_cast<std::size_t>(i)]->LocalScale().x, i <= c.shownAtOnce ? 1 : 0) << i;
    // The icon of the style the player drives towards, drawn by the game.
    ASSERT_NE(progress->RoadStyleImage()->GetSprite(), nullptr);
    // The icon changes with every fifth race: race 5 still points to the desert, races 6 and 7 to
    // the snow and race 11 to the city.
    EXPECT_EQ(progress->RoadStyleImage()->GetSprite()->Name(), c.nextStyleIcon);
    EXPECT_EQ(progress->RoadStyleImage()->EffectiveColor(), engine::Colors::White) << "shown in its own colours";
    UIUtility::CloseUIForm(UIFormId::MatchEvaluationForm);
    Step();
  }
}

TEST_F(MatchEvaluationFormTest, AFaultInTheRankingOrTheWorldProgressStillEndsWithTheCollectButton) {
  std::vector<std::string> errors;
  // The sink keeps a reference to the local list, so it is taken out again right after the form
  // has opened, before an ASSERT could leave the test early.
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  // This replaces the fixture's whole game setting; fields not named here fall back to their
  // defaults.
  SetGameSetting(R"({"switchToNextRoadStylePerLevel": 4})");  // the template has five dots
  // Opponents() now throws, so building the ranking fails while the world progress fails on its
  // dot count. Both faults happen in one opening, and neither may keep the other steps from
  // running.
  standings.broken = true;
  MatchEvaluationForm* form = OpenResults(true);
  engine::Log::SetSink({});
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(CollectShown(form));
  // A progress that cannot match its dots to the setting is hidden as a whole instead of being
  // shown partly filled.
  EXPECT_FALSE(form->Progress()->GetGameObject().ActiveSelf());
  bool rankingLogged = false, progressLogged = false;
  for (const auto& e : errors) {
    // Other errors may be logged as well and the order is not fixed, so each message is searched
    // for in every line.
    rankingLogged |= e.find("no opponents to tell") != std::string::npos;
    progressLogged |= e.find("world progress dot count is not match: 5,setting is: 4") != std::string::npos;
  }
  EXPECT_TRUE(rankingLogged);
  EXPECT_TRUE(progressLogged);
}

}  // namespace
}  // namespace game::testing

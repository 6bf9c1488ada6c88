// The opponents' names and countries on real cars: their billboards come and go with the loaders,
// a loader removed before its billboard arrived leaves none behind, the wrecked-opponent notice
// names the broken opponent, and the player's finish pays its place coins.
#include <gtest/gtest.h>

#include "core/events/game_events.h"
#include "core/settings/region_flag_sprite_name_set.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_form_system.h"
#include "core/ui/ui_utility.h"
#include "data/table/ai_names_table.h"
#include "engine/ui/text.h"
#include "race/components/car/car_input.h"
#include "race/events/car_break_event_args.h"
#include "race/events/car_reach_finish_line_event_args.h"
#include "race/hud/car_first_place_billboard_loader.h"
#include "race/hud/car_name_and_region.h"
#include "race/hud/car_name_billboard_loader.h"
#include "race/hud/name_billboard_entity.h"
#include "race/hud/race_match_form.h"
#include "race/rewards/race_reward_system.h"
#include "core/settings/setting_json_loader.h"
#include "data/table/table_writer.h"
#include "tests/race/cars_fixture.h"

namespace game::testing {
namespace {

// Puts an opponent's car on a road with a one-flag names table, then checks the components that
// show its name. Adding CarNameAndRegion gives the car its name and country, and a billboard
// loader then fetches a NameBillboard entity some frames later. Removing a loader must take its
// billboard along, whether or not it has arrived. The last test fires race events by hand and
// reads the race form and the reward system.
class CarTagsTest : public CarsFixture {
 protected:
  void SetUp() override {
    CarsFixture::SetUp();
    // The billboards live in this group, so it must exist before a loader asks for one;
    // ShownBillboards counts its entities.
    framework::Framework::Get().Entities().AddEntityGroup("NameBillboard", 60, 8, 60, 0);
    AINamesTable::Parse(NamesTable());
    // Of the three countries in NamesTable only "de" is listed here, which leaves one possible
    // name and makes the expected text predictable.
    const std::string regions = R"({"regionFlagSpriteNames": ["de"]})";
    const std::vector<std::uint8_t> bytes(regions.begin(), regions.end());
    SettingRegistry::SetRegionFlagSpriteNameSet(
        ReadSettingAsset<RegionFlagSpriteNameSet>(bytes, "Setting/RegionFlagSpriteNameSet.asset"));
    AddRoad(-10, 10, -100, 400);
    opponent = ShowCar("AiCarLogic", {0, 0, 10});
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the opponent
    // without checking it again.
    ASSERT_NE(opponent, nullptr);
  }
  void TearDown() override {
    // The names table is static and would otherwise carry its rows into the next test.
    AINamesTable::Clear();
    CarsFixture::TearDown();
  }
  // Only Greta's country has a flag: she is the one name an opponent can get, with her own flag.
  static std::vector<std::uint8_t> NamesTable() {
    TableWriter w;
    // The table starts with its row count, then gives id, name and country for each row, so this
    // number must match the loop below.
    w.WriteInt32(3);
    const char* rows[3][2] = {{"Aino", "fi"}, {"Greta", "de"}, {"Nobody", ""}};
    for (int i = 0; i < 3; ++i) {
      w.WriteInt32(i + 1);
      w.WriteString(rows[i][0]);
      w.WriteString(rows[i][1]);
    }
    return w.Bytes();
  }
  int ShownBillboards() const { return framework::Framework::Get().Entities().GetEntityGroup("NameBillboard")->EntityCount(); }

  CarEntity* opponent = nullptr;
};

TEST_F(CarTagsTest, AnOpponentsBillboardShowsItsNameAndGoesWithItsLoader) {
  opponent->Add<CarNameAndRegion>();
  const CarNameAndRegion* tag = CarNameAndRegion::Of(opponent);
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->DisplayName(), "Greta");
  EXPECT_EQ(tag->RegionCode(), "de");
  auto* loader = opponent->Add<CarNameBillboardLoader>();
  // The billboard arrives after the loader was added, so Billboard() is null for a while and has
  // to be polled.
  ASSERT_TRUE(StepUntil([&] { return loader->Billboard() != nullptr; }));
  // Fetched before the removal below, because the loader must not be asked for it afterwards.
  NameBillboardEntity* billboard = loader->Billboard();
  EXPECT_EQ(billboard->NameText()->GetText(), "Greta");
  EXPECT_EQ(billboard->CachedTransform().Parent(), opponent->NameMountPoint());
  opponent->RemoveComponent(EntityComponentID::CarNameBillboardLoader);
  Step();
  EXPECT_FALSE(billboard->Available());
}

TEST_F(CarTagsTest, LoadersRemovedBeforeTheirBillboardsArriveLeaveNoneBehind) {
  opponent->Add<CarNameBillboardLoader>();
  opponent->Add<CarFirstPlaceBillboardLoader>();
  // No frame runs between adding and removing, so both removals come before a billboard could be
  // taken over.
  opponent->RemoveComponent(EntityComponentID::CarNameBillboardLoader);
  opponent->RemoveComponent(EntityComponentID::CarFirstPlaceBillboardLoader);
  // Thirty frames give a late billboard the time to turn up, so the zero count below means more
  // than that nothing has loaded yet.
  Step(30);
  EXPECT_EQ(ShownBillboards(), 0);
}

TEST_F(CarTagsTest, TheNoticeNamesTheWreckedOpponentAndThePlayersFinishPays) {
  for (int i = 1; i <= 10; ++i) framework::Framework::Get().UI().AddUIGroup(FormTable::GroupName(i), i);
  SystemEntry::AddSystem(std::make_unique<UIFormSystem>());
  Step();
  UIUtility::OpenUIForm(UIFormId::RaceMatchForm);
  // The form opens over several frames, so it is fetched only once it reports itself open.
  ASSERT_TRUE(StepUntil([] { return UIUtility::IsUIFormOpen(UIFormId::RaceMatchForm); }));
  auto* form = UIUtility::GetUIForm<RaceMatchForm>(UIFormId::RaceMatchForm);
  CarEntity* player = ShowCar("LocalPlayerCarLogic", {0, 0, 0});
  ASSERT_NE(player, nullptr);
  player->Add<CarInput>();
  opponent->Add<CarNameAndRegion>();
  // The second argument is the wrecked car: here the player, in the next event the opponent.
  // FireNow runs the handlers before it returns, so the text can be read without a step.
  GameEvents::FireNow(this, CarBreakEventArgs::Create(opponent, player));
  EXPECT_EQ(form->EliminatedNameText()->GetText(), "") << "the player's own wreck names nobody";
  GameEvents::FireNow(this, CarBreakEventArgs::Create(player, opponent));
  EXPECT_EQ(form->EliminatedNameText()->GetText(), "Greta");

  // Added after the wrecks above, so none of those events reach it and its coins start from
  // nothing.
  SystemEntry::AddSystem(std::make_unique<RaceRewardSystem>());
  Step();
  RaceRewardSystem* rewards = RaceRewardSystem::Get();
  ASSERT_NE(rewards, nullptr);
  // The opponent finishes first to show that a finish alone pays nothing; only the player's own
  // does.
  GameEvents::FireNow(this, CarReachFinishLineEventArgs::Create(opponent));
  EXPECT_EQ(rewards->RaceCoins(), 0);
  GameEvents::FireNow(this, CarReachFinishLineEventArgs::Create(player));
  EXPECT_EQ(rewards->RaceCoins(), rewards->PlaceCoinReward());
}

}  // namespace
}  // namespace game::testing

// Track generation: the plan of units, the curve limits, the style of a race level, and whole
// tracks built from the shipped templates, which join end to start and replay from a seed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/game_exception.h"
#include "core/settings/road_setting.h"
#include "core/settings/setting_json_loader.h"
#include "core/settings/setting_registry.h"
#include "data/game_data_system.h"
#include "engine/core/log.h"
#include "engine/math/vector_math.h"
#include "race/track/curve_road_entity.h"
#include "race/track/normal_match_load_system.h"
#include "race/track/road_path_utility.h"
#include "race/track/straight_road_entity.h"
#include "track_fixture.h"

namespace game::testing {
namespace {

// Plans tracks and opponent fields from settings written as inline JSON, then builds whole tracks
// in a running game and walks their pieces. The plan tests call static functions of
// NormalMatchLoadSystem directly, while the fixture tests add the system, run its load to the end
// and read its piece lists. Random draws come from the one shared engine::Random state, so a test
// that needs a repeatable result seeds it just before. A load that throws still counts as ended,
// so those tests look at error as well as at the result of Run.
std::shared_ptr<RoadSetting> Setting(const std::string& json) {
  return ReadSettingAsset<RoadSetting>(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()),
                                       "Setting/TestRoadSetting.asset");
}

// Counts wherever the units stand, since the curves are shuffled and their positions differ from
// plan to plan.
int Count(const std::vector<RoadUnitType>& units, RoadUnitType type) {
  return static_cast<int>(std::count(units.begin(), units.end(), type));
}

TEST(TrackPlan, KeepsTheStartStraightAndShufflesTheCurvesBehindIt) {
  // Seeded once outside the loop, so the twenty plans differ from each other while the whole test
  // still repeats exactly.
  engine::Random::InitState(5);
  const auto defaults = Setting("{}");
  for (int run = 0; run < 20; ++run) {
    const std::vector<RoadUnitType> units = NormalMatchLoadSystem::PlanRoadUnits(*defaults);
    ASSERT_EQ(units.size(), 100u);
    // With the default setting the first 10 of the 100 units are the start straight. A curve
    // shuffled in among them would fail here.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(units[static_cast<std::size_t>(i)], RoadUnitType::Straight);
    const int h = Count(units, RoadUnitType::HorizontalCurve);
    // The number of bends is drawn anew for a plan, so the test holds a range here, while the one
    // crest or dip is a fixed count.
    EXPECT_GE(h, 1);
    EXPECT_LE(h, 2);
    EXPECT_EQ(Count(units, RoadUnitType::VerticalCurve), 1);
  }
  // The same seed gives the same plan.
  engine::Random::InitState(9);
  const auto first = NormalMatchLoadSystem::PlanRoadUnits(*defaults);
  engine::Random::InitState(9);
  EXPECT_EQ(NormalMatchLoadSystem::PlanRoadUnits(*defaults), first);
}

TEST(TrackPlan, CountsAtTheirLimits) {
  struct Case {
    const char* json;
    std::size_t units;
    int horizontal, vertical;
  };
  const Case cases[] = {
      // A maximum of 0 means none, whatever the minimum says.
      {R"({"roadUnitCount": 20, "horizontalCurveRoadUnitMinCount": 3, "horizontalCurveRoadUnitMaxCount": 0,
           "verticalCurveRoadUnitMinCount": 2, "verticalCurveRoadUnitMaxCount": 0})", 20, 0, 0},
      // Exactly start + both maxima fits.
      {R"({"roadUnitCount": 14, "horizontalCurveRoadUnitMinCount": 2, "horizontalCurveRoadUnitMaxCount": 2,
           "verticalCurveRoadUnitMinCount": 2, "verticalCurveRoadUnitMaxCount": 2})", 14, 2, 2},
      // A minimum above the maximum draws the minimum; the start stays straight, so the track grows.
      {R"({"roadUnitCount": 12, "horizontalCurveRoadUnitMinCount": 3, "horizontalCurveRoadUnitMaxCount": 1,
           "verticalCurveRoadUnitMaxCount": 0})", 13, 3, 0},
  };
  // The sink writes into this local list, so it must be replaced before the list goes out of
  // scope.
  std::vector<std::string> warnings;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  for (const Case& c : cases) {
    const auto units = NormalMatchLoadSystem::PlanRoadUnits(*Setting(c.json));
    // The size is not always roadUnitCount: in the last case 10 start straights and 3 bends make
    // 13 units although 12 were asked for. That case still passes the fit check, because the check
    // adds the maxima, 10 + 1 + 0 = 11.
    EXPECT_EQ(units.size(), c.units) << c.json;
    EXPECT_EQ(Count(units, RoadUnitType::HorizontalCurve), c.horizontal) << c.json;
    EXPECT_EQ(Count(units, RoadUnitType::VerticalCurve), c.vertical) << c.json;
  }
  // Dropped before the assertions below, because a failing ASSERT leaves the test at once and the
  // sink would then keep a reference to a dead list.
  engine::Log::SetSink({});
  // Only the range whose minimum lies above its maximum is told of.
  ASSERT_EQ(warnings.size(), 1u);
  // The first case also has minimums of 3 and 2 over maximums of 0, yet it adds no warning: a
  // maximum of 0 switches that kind off.
  EXPECT_NE(warnings[0].find("horizontalCurveRoadUnitMinCount 3 is above horizontalCurveRoadUnitMaxCount 1"), std::string::npos)
      << warnings[0];
  try {
    // One unit short: 10 start straights and 2 + 2 curves need 14. The check goes by the maxima
    // and not by the drawn counts, so the plan fails on each run and not just on unlucky draws.
    NormalMatchLoadSystem::PlanRoadUnits(*Setting(R"({"roadUnitCount": 13, "horizontalCurveRoadUnitMaxCount": 2,
                                                      "verticalCurveRoadUnitMaxCount": 2})"));
    FAIL() << "a track that cannot hold its curves was planned";
  } catch (const GameException& e) {
    // The whole text is compared. It says that the total unit count is below the start straight
    // plus both curve maxima.
    EXPECT_STREQ(e.what(),
                 "赛道配置文件可能存在问题，总的赛道单元数量 < 开始直线赛道单元数量 + 最大水平弯道赛道单元数量 + "
                 "最大竖直弯道赛道单元数量");
  }
}

TEST(TrackPlan, CurveRangesKeepTheSharedBendWithinTheLimit) {
  struct Case {
    float accumulated, limit, lower, upper;
  };
  // The rows follow one rule: lower is -limit - accumulated held within [-limit, 0], and upper is
  // limit - accumulated held within [0, limit]. For 25 within 30 that gives -55, held to -30, and
  // 5. For -70 within 30 it gives 40, held to 0, and 100, held to 30.
  const Case cases[] = {
      {0, 60, -60, 60},
      {60, 60, -60, 0},    // after a full bend one way only the other way is left
      {60, 30, -30, 0},    // a crest after that bend: the accumulator is shared
      {-20, 60, -40, 60},
      {-70, 30, 0, 30},    // already past a smaller limit: the bend may not grow
      {25, 30, -30, 5},
  };
  for (const Case& c : cases) {
    float lower = 0, upper = 0;
    NormalMatchLoadSystem::CurveAngleRange(c.accumulated, c.limit, lower, upper);
    EXPECT_FLOAT_EQ(lower, c.lower) << c.accumulated << " within " << c.limit;
    EXPECT_FLOAT_EQ(upper, c.upper) << c.accumulated << " within " << c.limit;
  }
}

TEST(TrackPlan, TheStyleFollowsTheRaceLevel) {
  // Each row is level, levels per style, expected index. The index is (level - 1) / levels per
  // style in whole numbers: level 5 gives 4 / 5 = 0 and level 6 gives 5 / 5 = 1. An interval of 0
  // gives the first style instead of dividing by zero.
  const int cases[][3] = {{1, 5, 0}, {5, 5, 0}, {6, 5, 1}, {10, 5, 1}, {11, 5, 2}, {40, 0, 0}, {7, 1, 6}};
  for (const auto& c : cases) EXPECT_EQ(NormalMatchLoadSystem::StyleIndexForLevel(c[0], c[1]), c[2]) << c[0];
}

class TrackGenerationTest : public TrackFixture {
 protected:
  // Plain copies of what identifies a track. The replay test removes the system and hides its
  // pieces before it compares, so pointers to the pieces would not do.
  struct Built {
    std::vector<std::string> names;
    std::vector<engine::Vector3> entrances;
  };

  // Ownership moves into SystemEntry, so the pointer to work with is fetched back through Get.
  NormalMatchLoadSystem* AddSystem() {
    SystemEntry::AddSystem(std::make_unique<NormalMatchLoadSystem>());
    return NormalMatchLoadSystem::Get();
  }

  // Seeds right before the load, so two calls with the same seed and setting draw the same
  // numbers. It adds a new system on each call, so a test that generates twice removes the earlier
  // one first.
  Built Generate(std::uint32_t seed, std::shared_ptr<const RoadSetting> setting) {
    engine::Random::InitState(seed);
    NormalMatchLoadSystem* system = AddSystem();
    EXPECT_TRUE(Run(system->LoadRoadAsync(std::move(setting))));
    // Run returns true for a load that threw, because the exception also ends the task. Without
    // this line a failed load would look like an empty track.
    EXPECT_EQ(error, "");
    Built built;
    for (RoadEntity* piece : system->AllRoadList()) {
      built.names.push_back(piece->Entity()->EntityAssetName());
      built.entrances.push_back(piece->EntranceTransform()->Position());
    }
    return built;
  }
};

TEST_F(TrackGenerationTest, ATrackJoinsEndToStartAndItsLengthIsWhatTheDistancesAddUpTo) {
  const auto setting = SettingRegistry::NormalRoadSetting();
  ASSERT_NE(setting, nullptr);
  Generate(21, setting);
  NormalMatchLoadSystem* system = NormalMatchLoadSystem::Get();
  const RoadList& all = system->AllRoadList();
  const RoadList& units = system->RoadUnitList();
  // At least and not exactly, because a plan may outgrow the setting when a curve minimum exceeds
  // its maximum.
  ASSERT_GE(units.size(), static_cast<std::size_t>(setting->RoadUnitCount()));
  // The full list holds two pieces that are not units: the lead-in at the front and the finish
  // line at the back.
  ASSERT_EQ(all.size(), units.size() + 2);
  EXPECT_EQ(all.front()->GameObject()->Name(), "road -1");
  // Units are named from 0, so with 100 units the last is "road 99" and the finish line carries
  // the number 100.
  EXPECT_EQ(all.back()->GameObject()->Name(), fmt::format("road {0}_finish line", units.size()));
  EXPECT_EQ((*std::next(all.begin()))->GameObject()->Name(), "road 0");
  auto* finish = dynamic_cast<StraightRoadEntity*>(all.back());
  ASSERT_NE(finish, nullptr);
  EXPECT_TRUE(finish->IsFinishLine());

  // The first unit stands at the origin; the lead-in lies behind it.
  RoadEntity* first = units.front();
  EXPECT_TRUE(engine::Approximately(first->EntranceTransform()->Position(), engine::Vectors::Zero));
  EXPECT_TRUE(engine::Approximately(first->EntranceTransform()->Rotation(), engine::IdentityRotation));
  // Distances count from the entrance of the lead-in, so the origin is one lead-in length along
  // the track.
  EXPECT_NEAR(RoadPathUtility::GetDistanceFromStart(all, first, engine::Vectors::Zero), all.front()->RoadLength(), 1e-3f);

  float sum = 0;
  // Signed and shared by bends, crests and dips: 30 followed by -30 brings it back to 0. The limit
  // applies to this running sum and not to a single curve.
  float bend = 0;
  const RoadEntity* previous = nullptr;
  for (const RoadEntity* piece : all) {
    sum += piece->RoadLength();
    // The lead-in has no piece before it, so the join check starts with the second piece. Position
    // and rotation must both match, or the road would show a gap or a kink.
    if (previous) {
      EXPECT_LT(engine::Distance(previous->ExitTransform()->Position(), piece->EntranceTransform()->Position()), 0.01f)
          << piece->GameObject()->Name();
      EXPECT_LT(engine::Angle(previous->ExitTransform()->Rotation(), piece->EntranceTransform()->Rotation()), 0.01f)
          << piece->GameObject()->Name();
    }
    if (auto* curve = dynamic_cast<const CurveRoadEntity*>(piece)) {
      bend += curve->CurveAngle();
      EXPECT_LE(std::abs(bend), 60.0f) << piece->GameObject()->Name();
      // Arc length is radius times the angle in radians: 30 degrees at radius 60 gives about
      // 31.416. The angle is signed, hence the abs.
      EXPECT_NEAR(piece->RoadLength(), curve->CurveRadius() * std::abs(curve->CurveAngle()) * engine::Mathf::Deg2Rad, 1e-3f);
    } else {
      EXPECT_NEAR(piece->RoadLength(),
                  engine::Distance(piece->EntranceTransform()->Position(), piece->ExitTransform()->Position()), 1e-3f);
    }
    previous = piece;
  }
  const float total = RoadPathUtility::GetTotalLength(all);
  // Looser than the check on a single piece, because rounding errors add up over the whole list.
  EXPECT_NEAR(total, sum, 1e-2f);
  EXPECT_NEAR(RoadPathUtility::GetDistanceFromStart(all, all.back(), all.back()->ExitTransform()->Position()), total, 0.05f);
}

TEST_F(TrackGenerationTest, ASeedReplaysTheTrackAndTheRaceLevelPicksTheStyle) {
  const auto setting = SettingRegistry::FirstLevelRoadSetting();
  const Built first = Generate(33, setting);
  SystemEntry::RemoveSystem(SystemId::NormalMatchLoadSystem);
  // The frame after the removal lets the hiding take effect. The entity count is checked after it,
  // and the next track is built with none of the old pieces left.
  Step();
  EXPECT_EQ(framework::Framework::Get().Entities().EntityCount(), 0) << "the track was hidden";
  const Built again = Generate(33, setting);
  EXPECT_EQ(again.names, first.names);
  // An ASSERT, because the loop below indexes both lists by the size of the first.
  ASSERT_EQ(again.entrances.size(), first.entrances.size());
  for (std::size_t i = 0; i < first.entrances.size(); ++i)
    EXPECT_LT(engine::Distance(again.entrances[i], first.entrances[i]), 1e-5f) << i;
  // rfind with position 0 tests for a prefix: it returns 0 when the name begins with the folder
  // and npos otherwise.
  for (const std::string& name : first.names) EXPECT_EQ(name.rfind("Assets/Game/Entity/Road/City/", 0), 0u) << name;
  SystemEntry::RemoveSystem(SystemId::NormalMatchLoadSystem);
  Step();

  // Race level 6 with a style every 5 levels: the second style.
  for (int i = 0; i < 5; ++i) GameDataSystem::Get()->IncreaseRaceLevel();
  // The seed and the setting are the same as before, so the race level is what moves the track to
  // another folder.
  const Built desert = Generate(33, setting);
  EXPECT_EQ(NormalMatchLoadSystem::Get()->RoadStyleIndex(), 1);
  for (const std::string& name : desert.names) EXPECT_EQ(name.rfind("Assets/Game/Entity/Road/Desert/", 0), 0u) << name;
}

TEST_F(TrackGenerationTest, ASettingThatCannotFitShowsNothing) {
  NormalMatchLoadSystem* system = AddSystem();
  // Five units cannot hold the 10 start straights, so the load throws. Run still returns true, and
  // the message ends up in error.
  ASSERT_TRUE(Run(system->LoadRoadAsync(Setting(R"({"roadUnitCount": 5})"))));
  EXPECT_NE(error.find("赛道配置文件可能存在问题"), std::string::npos) << error;
  EXPECT_TRUE(system->AllRoadList().empty());
  EXPECT_EQ(framework::Framework::Get().Entities().EntityCount(), 0);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST(MatchSetupPlan, OpponentLevelsAreDistinctSortedAndNeverThePlayersBest) {
  engine::Random::InitState(3);
  // The 99 is a leftover that the call must clear. The same vector goes through all the runs, so
  // levels that piled up would show as a wrong size.
  std::vector<int> levels{99};
  for (int run = 0; run < 30; ++run) {
    // The arguments are lowest level, highest level, count and the player's best. Levels 2 to 9
    // without 5 leave seven to draw four from.
    NormalMatchLoadSystem::PickAiLevels(levels, 2, 9, 4, 5);
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
    // adjacent_find sees equal neighbours only, so it proves the levels distinct because the list
    // is sorted.
    EXPECT_EQ(std::adjacent_find(levels.begin(), levels.end()), levels.end());
    for (int level : levels) {
      EXPECT_NE(level, 5);
      EXPECT_GE(level, 2);
      EXPECT_LE(level, 9);
    }
  }
  // A narrow range yields fewer levels than asked for.
  NormalMatchLoadSystem::PickAiLevels(levels, 3, 4, 5, 4);
  // Of levels 3 and 4 the player's best, 4, drops out. One level is left of the five asked for,
  // and it is not repeated to fill the list.
  EXPECT_EQ(levels, std::vector<int>{3});
}

TEST(MatchSetupPlan, PlaneBoostersSpreadOverTheirUnitsWithTheRemainderOnTheLast) {
  using Drop = NormalMatchLoadSystem::BoosterDrop;
  struct Case {
    const char* json;
    int units;
    std::vector<Drop> drops;
  };
  // Three boosters stand three units apart, on 13, 16 and 19. With 15 units the last index is 14,
  // so the two that do not fit are merged there into one drop of 2. A range that ends before it
  // starts, or starts past the end of the track, gives no drops at all.
  const std::vector<Case> cases = {
      // The defaults: a count range of [1, 1) gives exactly one booster, on unit 19.
      {"{}", 100, {{19, 1}}},
      {R"({"planeBoosterSpawnMinCount": 3, "planeBoosterSpawnMaxCount": 3})", 100, {{13, 1}, {16, 1}, {19, 1}}},
      // A track shorter than the range puts the rest on its own last unit.
      {R"({"planeBoosterSpawnMinCount": 3, "planeBoosterSpawnMaxCount": 3})", 15, {{13, 1}, {14, 2}}},
      {R"({"planeBoosterSpawnStartRoadUnitIndex": 30, "planeBoosterSpawnEndRoadUnitIndex": 20})", 100, {}},
      // A minimum above the maximum is read as the minimum.
      {R"({"planeBoosterSpawnMinCount": 3, "planeBoosterSpawnMaxCount": 1})", 100, {{13, 1}, {16, 1}, {19, 1}}},
      {R"({"planeBoosterSpawnStartRoadUnitIndex": 30, "planeBoosterSpawnEndRoadUnitIndex": 40})", 20, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NormalMatchLoadSystem::PlanPlaneBoosters(*Setting(c.json), c.units), c.drops) << c.json;
}

}  // namespace
}  // namespace game::testing

// The screen probe the browser tests play by: what it reports must be where the game really is,
// so a press at a reported point does what a finger there does.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/procedures/procedure_merge_test.h"
#include "app/screen_probe.h"
#include "framework/framework.h"
#include "test_support/headless_game_test.h"

namespace app {
namespace {

using nlohmann::json;

// Plays one garage merge by the probe's JSON alone: it reads where two cars are reported, drags a
// pointer from one point to the other and reads the outcome back. Probe parses a new description
// at each call, so a stored state does not follow the game and has to be taken again after frames
// have run.
class ScreenProbeTest : public game::testing::HeadlessGameTest {
 protected:
  json Probe() { return json::parse(ScreenProbe::Describe()); }

  // Keeps the order in which the probe lists the slots. The lookups on a const json need both keys
  // to exist, so the garage must be reported before this is called.
  static std::vector<json> Cars(const json& state) {
    std::vector<json> cars;
    for (const json& slot : state["garage"]["slots"])
      if (slot["status"] == "car") cars.push_back(slot);
    return cars;
  }

  static engine::Vector2 Point(const json& at) { return {at[0].get<float>(), at[1].get<float>()}; }
};

TEST_F(ScreenProbeTest, AGarageCarDraggedFromItsReportedPointOntoAnEqualOneMerges) {
  game::testing::GameStart start;
  start.entrance = "ProcedureMergeTest";
  start.save = game::PersistenceData{};
  start.save->raceLevel = 2;
  start.save->slotCarLevels.fill(0);
  start.save->slotCarLevels[0] = 1;
  start.save->slotCarLevels[2] = 1;
  ASSERT_NO_FATAL_FAILURE(StartGame(start));
  ASSERT_TRUE(RunUntil([&] {
    auto* garage = framework::Framework::Get().Procedures().GetProcedure<game::ProcedureMergeTest>();
    // A loaded garage is not enough: the probe must report it too, since its slots are read next.
    return garage && garage->IsLoaded() && !Probe()["garage"].is_null();
  }));
  Frames(2);

  json state = Probe();
  ASSERT_EQ(state["screen"], json::array({540, 960}));
  EXPECT_EQ(state["player"]["maxCarLevel"], 1);
  EXPECT_FALSE(state["racing"].get<bool>());
  EXPECT_TRUE(state["steer"].is_null());
  EXPECT_TRUE(state["collect"].is_null());
  // The garage-only start has no race behind its button.
  EXPECT_TRUE(state["garage"]["race"].is_null());
  std::vector<json> cars = Cars(state);
  ASSERT_EQ(cars.size(), 2u);
  for (const json& car : cars) {
    EXPECT_EQ(car["level"], 1);
    const engine::Vector2 at = Point(car["at"]);
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x, 540);
    EXPECT_GT(at.y, 0);
    EXPECT_LT(at.y, 960);
  }

  const engine::Vector2 from = Point(cars[0]["at"]), to = Point(cars[1]["at"]);
  std::vector<std::vector<engine::PointerInput>> frames{{{0, engine::PointerPhase::Down, from}}};
  // Moves in sixths of the way, so the last one, at 6/6, is already on the target before the
  // pointer lifts.
  for (int k = 1; k <= 6; ++k) frames.push_back({{0, engine::PointerPhase::Move, from + (to - from) * (k / 6.0f)}});
  frames.push_back({{0, engine::PointerPhase::Up, to}});
  input->PushFrames(frames);
  // One Down, six Moves and one Up make 8 input frames, and one more lets the game act on the
  // release.
  Frames(static_cast<int>(frames.size()) + 1);
  EXPECT_TRUE(Probe()["garage"]["merging"].get<bool>());
  ASSERT_TRUE(RunUntil([&] { return !Probe()["garage"]["merging"].get<bool>(); }, 120));

  state = Probe();
  cars = Cars(state);
  ASSERT_EQ(cars.size(), 1u);
  EXPECT_EQ(cars[0]["level"], 2);
  // The merged car must be reported at exactly the point where the drag ended, the target car's
  // own.
  EXPECT_EQ(cars[0]["at"], json::array({to.x, to.y}));
  EXPECT_EQ(state["player"]["maxCarLevel"], 2);
}

}  // namespace
}  // namespace app

/*
 * Rams opponents with the player's car, or breaks them directly, and checks what follows: flying
 * parts, the player's boost, combos, slow motion, coins, the camera close-up and the restoring of
 * the model. The first test runs the whole chain with the collide and camera systems in place; the
 * others add a breaker or an AI control by hand, or call the static range functions, so they need
 * no collision. The fixture collects combo counts from the event for the whole test and replaces
 * the base's game setting with one whose timings the frame counts are built on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cars_fixture.h"
#include "core/events/game_events.h"
#include "engine/physics/rigidbody.h"
#include "race/components/ai/car_ai_control.h"
#include "race/components/car/car_boosting.h"
#include "race/components/car/car_breaker.h"
#include "race/components/car/car_collide_detector.h"
#include "race/components/car/car_logic_move.h"
#include "race/components/car/car_view_move.h"
#include "race/components/car/car_utility.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/race_camera_system.h"
#include "race/entities/race_coin_entity.h"
#include "race/events/car_break_inner_event_args.h"
#include "race/events/combo_event_args.h"
#include "race/systems/car_collide_system.h"

namespace game::testing {
namespace {

class CarCollisionTest : public CarsFixture {
 protected:
  void SetUp() override {
    // The base comes first because it creates the framework and installs a game setting of its
    // own, which the next call replaces.
    CarsFixture::SetUp();
    SettingRegistry::SetGameSetting(MakeGameSetting(R"({"roadWidth": 10, "breakCarThrowOutCoinCount": 2,
      "completeDestroyAiWhenCombos": [2], "firePathColorConfigs": [{"combo": 99, "color": "#FF4A1CFF"}],
      "carBreakMinTimeScale": 0.3, "carBreakToTimeMinScaleTime": 0.5, "carBreakMinTimeScaleDuration": 0.5,
      "carBreakResetTimeScaleTime": 0.5, "completeDestroyCarTimeMinScale": 0.1})"));
    GameEvents::Subscribe(ComboEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
      if (auto* combo = EventAs<ComboEventArgs>(e)) combos.push_back(combo->ComboCount());
    });
  }
  void TearDown() override {
    // Unsubscribed before the base destroys the framework; the handler captures this fixture.
    GameEvents::Unsubscribe(ComboEventArgs::EventId, this);
    CarsFixture::TearDown();
  }

  /** The player's car with the shipped defaults for breaking apart (2 parts at least, 0 at most). */
  CarEntity* Player(engine::Vector3 at) {
    CarEntity* car = ShowCar("LocalPlayerCarLogic", at);
    car->SetCarSetting(MakeCarSetting(R"({"forwardSpeed": 20, "forwardAcceleration": 100,
      "speedIncreaseByBreak": 10, "speedIncreaseByBreakEffectTime": 1, "speedIncreaseBySpecialCollideEffectTime": 2})"));
    Equip(*car, "player");
    car->Add<CarLogicMove>();
    car->Add<CarViewMove>();
    car->Add<CarCollideDetector>();
    return car;
  }
  CarEntity* Opponent(engine::Vector3 at) {
    CarEntity* car = ShowCar("AiCarLogic", at);
    // Each opponent gets a setting of its own, because CarAiControl writes its weaving ratio into
    // the car's setting and a shared one would pass it on to other cars.
    car->SetCarSetting(MakeCarSetting(R"({"forwardSpeed": 5})"));
    Equip(*car, "opponent", 3);
    car->Add<CarLogicMove>();
    car->Add<CarViewMove>();
    car->Add<CarAiControl>(MakeAiSetting("{}"));
    return car;
  }
  static CarModelEntity* ModelOf(const CarEntity& car) { return CarUtility::Model(car); }

  std::vector<int> combos;
};

TEST_F(CarCollisionTest, RammingBreaksTheOpponentBoostsThePlayerAndSlowsTheWorldOnRealTime) {
  AddRoad(-5, 5, -10, 400);
  SystemEntry::AddSystem(std::make_unique<CarCollideSystem>());
  SystemEntry::AddSystem(std::make_unique<RaceCameraSystem>());
  Step();
  framework::TaskScheduler::Get().Spawn([]() -> framework::Task<void> {
    co_await RaceCameraSystem::Get()->LoadRaceCameraAsync();
  }());
  // The camera loads in a task over several frames. It has to be there before the ram, since the
  // checks for the close-up look at its components.
  ASSERT_TRUE(StepUntil([] { return RaceCameraSystem::GetRaceCamera() != nullptr; }));
  CarEntity* opponent = Opponent({0, 0, 20});
  CarEntity* player = Player({0, 0, 0});
  std::vector<CarEntity*> brokenSeen;
  opponent->SubscribeComponentInnerEvent(ComponentInnerEventId::CarBreak, this, [&](const void*, const framework::GameEventArgs& e) {
    brokenSeen.push_back(static_cast<const CarBreakInnerEventArgs&>(e).Broken());
  });
  // With the opponent at its full 5, the gap of 20 closes at 15 a second, in about 80 of the 120
  // frames.
  MovementOf(*player)->currentForwardSpeed = 20;
  ASSERT_TRUE(StepUntil([&] { return opponent->ContainComponent(EntityComponentID::CarBreaker); }, 120));
  EXPECT_EQ(brokenSeen, std::vector<CarEntity*>{opponent});

  // The opponent stops driving and can never be rammed again; parts fly.
  EXPECT_FALSE(opponent->ContainComponent(EntityComponentID::CarLogicMove));
  EXPECT_FALSE(opponent->ContainComponent(EntityComponentID::CarAiControl));
  EXPECT_FALSE(opponent->CarTriggerCollider()->Enabled());
  auto* breaker = opponent->Get<CarBreaker>(EntityComponentID::CarBreaker);
  // The model and the two parts a new asset's 2..0 range means: the range cannot go wrong.
  EXPECT_EQ(breaker->AddedBodies().size(), 3u);
  auto* boost = player->Get<CarBoosting>(EntityComponentID::CarBoosting);
  ASSERT_NE(boost, nullptr);
  // 20 plus the 10 of speedIncreaseByBreak.
  EXPECT_NEAR(MovementOf(*player)->currentForwardSpeed, 30, 1e-3);

  // The break reaches the combo, and the slow motion dips and comes back in 1.5 real seconds.
  Step();
  EXPECT_EQ(combos, std::vector<int>{1});
  EXPECT_FALSE(RaceCameraSystem::GetRaceCamera()->ContainComponent(EntityComponentID::CameraMovementInCarCollide))
      << "the first break is no complete destroy: no close-up";
  EXPECT_EQ(CarCollideSystem::Get()->BrokenCarCount(), 1);
  // Half a second of real time brings the scale down to its minimum of 0.3. Steps are 1/60 s
  // whatever the time scale, so frames count real time here.
  Step(30);
  EXPECT_NEAR(engine::Time::TimeScale(), 0.3f, 0.03f);
  // 1 + 30 + 60 = 91 frames, one more than the 0.5 + 0.5 + 0.5 s of going down, holding and coming
  // back.
  Step(60);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(CarCollideSystem::Get()->SlowMotionRunning());

  // A second ram is the complete destroy: every part flies and the dip goes deeper.
  CarEntity* second = Opponent(player->CachedTransform().Position() + engine::Vector3{0, 0, 15});
  ASSERT_TRUE(StepUntil([&] { return second->ContainComponent(EntityComponentID::CarBreaker); }, 120));
  // Each part gets a body and the model one more; the first break gave just two parts and the
  // model.
  EXPECT_EQ(second->Get<CarBreaker>(EntityComponentID::CarBreaker)->AddedBodies().size(),
            ModelOf(*second)->carPartsGameObjectList.size() + 1);
  // Combo 2 is listed in completeDestroyAiWhenCombos, so this dip goes to 0.1 instead of 0.3 and
  // the camera moves to its close-up.
  Step(31);
  EXPECT_EQ(combos, (std::vector<int>{1, 2}));
  EXPECT_TRUE(RaceCameraSystem::GetRaceCamera()->ContainComponent(EntityComponentID::CameraMovementInCarCollide));
  EXPECT_NEAR(engine::Time::TimeScale(), 0.1f, 0.03f);
  auto coinsShown = [] {
    int count = 0;
    // Coins are counted among the loaded entities by the type of their logic; the cast gives null
    // for the others, which adds 0.
    for (framework::Entity* e : framework::Framework::Get().Entities().GetAllLoadedEntities())
      count += dynamic_cast<RaceCoinEntity*>(e->Logic()) != nullptr;
    return count;
  };
  EXPECT_EQ(coinsShown(), 4);  // two from each break, for a few seconds
  // The race ends mid-dip: the world runs at full speed again and the coins go with the race.
  SystemEntry::RemoveSystem(SystemId::CarCollideSystem);
  Step();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(coinsShown(), 0);
  opponent->UnSubscribeComponentInnerEvent(ComponentInnerEventId::CarBreak, this);
}

TEST_F(CarCollisionTest, ABrokenCarIsRestoredAfterTenSecondsAndAFallenPartIsRemoved) {
  AddRoad(-5, 5, -10, 100);
  CarEntity* player = Player({0, 0, -5});
  // This one stands beside the road: whatever flies off it falls off the world.
  CarEntity* overEdge = Opponent({40, 0, 0});
  CarEntity* onRoad = Opponent({0, 0, 30});
  // The breaker is added by hand, so no collision is needed; the player's car serves as the one
  // that broke it and lends its setting.
  auto* fallBreaker = overEdge->Add<CarBreaker>(player->GetCarSetting(), player);
  fallBreaker->Break({0, 1, 2}, true);
  auto* breaker = onRoad->Add<CarBreaker>(player->GetCarSetting(), player);
  breaker->Break({0, 1, 1}, true);
  CarModelEntity* model = ModelOf(*onRoad);
  const std::size_t parts = model->carPartsGameObjectList.size();
  // Recorded before any frame runs, so physics has not moved the parts yet; the restored positions
  // are compared with these.
  std::vector<engine::Vector3> before;
  for (engine::GameObject* part : model->carPartsGameObjectList) before.push_back(part->GetTransform().LocalPosition());
  ASSERT_EQ(breaker->AddedBodies().size(), parts + 1);
  for (engine::MeshCollider* collider : model->carPartsMeshColliderList) EXPECT_TRUE(collider->Enabled());

  StepSeconds(4);
  EXPECT_TRUE(fallBreaker->AddedBodies().empty());  // 30 units down in about 2.5 s: removed
  for (engine::GameObject* part : ModelOf(*overEdge)->carPartsGameObjectList) EXPECT_FALSE(part->ActiveSelf());
  // The road holds the parts (the model's own body, with every part gone, has nothing to land on).
  std::size_t partBodies = 0;
  // Each body above y = -1 adds 1. Parts resting on the road, whose top is at y = 0, count; the
  // model's own body has fallen below and does not.
  for (engine::Rigidbody* body : breaker->AddedBodies()) partBodies += body->GetGameObject().GetTransform().Position().y > -1;
  EXPECT_EQ(partBodies, parts);

  // 4 + 6.1 = 10.1 s, just past the ten after which the car is restored.
  StepSeconds(6.1f);
  EXPECT_TRUE(breaker->Restored());
  EXPECT_TRUE(breaker->AddedBodies().empty());
  EXPECT_FALSE(onRoad->ContainComponent(EntityComponentID::CarModelLoader));  // the model is hidden
  EXPECT_FALSE(model->Available());
  // A restored part is active again at its old local place, without a rigidbody and with its mesh
  // collider off, so a model shown again from the pool starts whole.
  for (std::size_t i = 0; i < parts; ++i) {
    engine::GameObject* part = model->carPartsGameObjectList[i];
    EXPECT_EQ(part->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_TRUE(part->ActiveSelf());
    EXPECT_NEAR(glm::length(part->GetTransform().LocalPosition() - before[i]), 0, 1e-4);
    EXPECT_FALSE(model->carPartsMeshColliderList[i]->Enabled());
  }
  EXPECT_TRUE(onRoad->Available());  // the car itself stays until the race ends
}

TEST_F(CarCollisionTest, OpponentsShareTheRegistrysCarSettingSoAWeavingRatioReachesAll) {
  auto shared = MakeCarSetting(R"({"forwardSpeed": 5, "sideMaxSpeedToForwardSpeedRatio": 0.1})");
  // Registered before the cars are shown, because they take their setting from the registry when
  // they appear.
  SettingRegistry::SetAiCarSetting(shared);
  CarEntity* a = ShowCar("AiCarLogic", {0, 0, 0});
  CarEntity* b = ShowCar("AiCarLogic", {0, 0, 10});
  EXPECT_EQ(a->CarSettingPtr(), shared);
  EXPECT_EQ(b->CarSettingPtr(), shared);
  a->Add<CarAiControl>(MakeAiSetting(R"({"canSideMoveProbability": 1, "sideMaxSpeedRatioMin": 0.35,
    "sideMaxSpeedRatioMax": 0.35})"));
  // Only a was given the AI control, yet b reads 0.35 instead of 0.1, since both hold the same
  // object.
  EXPECT_FLOAT_EQ(b->GetCarSetting()->SideMaxSpeedToForwardSpeedRatio(), 0.35f);
  CarEntity* player = ShowCar("LocalPlayerCarLogic", {0, 0, 20});
  EXPECT_NE(player->CarSettingPtr(), shared);
}

TEST_F(CarCollisionTest, RangesWithTheirEndsSwappedTakeTheMinimum) {
  // low and high are the bounds the drawn count must stay within.
  struct Case {
    int min, max, available, low, high;
  };
  // Swapped ends 2..0 give 2, a range of 5..9 is cut to the 3 parts available, and negative ends
  // give 0.
  for (const Case& c : {Case{2, 0, 7, 2, 2}, Case{1, 3, 7, 1, 3}, Case{4, 4, 7, 4, 4}, Case{5, 9, 3, 3, 3},
                        Case{-2, -5, 7, 0, 0}}) {
    // The count is random, so one draw would prove little about the bounds.
    for (int i = 0; i < 20; ++i) {
      const int n = CarBreaker::PartCount(c.min, c.max, c.available);
      EXPECT_GE(n, c.low) << c.min << ".." << c.max;
      EXPECT_LE(n, c.high) << c.min << ".." << c.max;
    }
  }
  EXPECT_EQ(CarAiControl::DrawRange(2, 1), 2);
  for (int i = 0; i < 20; ++i) {
    const float v = CarAiControl::DrawRange(1, 2);
    EXPECT_TRUE(v >= 1 && v <= 2);
  }
}

}  // namespace
}  // namespace game::testing

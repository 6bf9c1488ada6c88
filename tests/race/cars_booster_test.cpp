/*
 * Cars and boosters from the shipped templates run on a made road through the real frame loop, and
 * the tests read the outcome from the components, colliders and transforms left behind. The
 * fixture's helpers build a car or a booster; a test then writes the speed straight into the car's
 * movement component and steps frames until a component appears or a handler has run. Those
 * handlers capture locals of the test body, so they are unsubscribed before it ends. Frame budgets
 * and tolerances follow from a step of 1/60 s and the numbers in the JSON settings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cars_fixture.h"
#include "core/events/game_events.h"
#include "race/components/ai/car_ai_control.h"
#include "race/components/booster/bind_life_time_to_road.h"
#include "race/components/booster/ramp_booster_movement.h"
#include "race/components/car/car_booster_detector.h"
#include "race/components/car/car_boosting.h"
#include "race/components/car/car_brake_at_finish.h"
#include "race/components/car/car_finish_line_detector.h"
#include "race/components/car/car_fx_handler.h"
#include "race/components/car/car_logic_move.h"
#include "race/components/car/car_ramp_booster_jump.h"
#include "race/components/car/car_utility.h"
#include "race/components/car/car_view_move.h"
#include "race/entities/booster_entity.h"
#include "race/events/booster_hit_inner_event_args.h"
#include "race/events/car_break_event_args.h"
#include "race/events/car_reach_finish_line_event_args.h"
#include "race/systems/car_collide_system.h"

namespace game::testing {
namespace {

class CarBoosterTest : public CarsFixture {
 protected:
  // The setting goes in before the components, because the booster detector is handed
  // GetCarSetting() at the moment it is added. Equip comes before the move components and waits
  // until the model has loaded.
  CarEntity* Player(engine::Vector3 at, const std::string& handling) {
    CarEntity* car = ShowCar("LocalPlayerCarLogic", at);
    car->SetCarSetting(MakeCarSetting(handling));
    Equip(*car, "player");
    car->Add<CarLogicMove>();
    car->Add<CarViewMove>();
    car->Add<CarBoosterDetector>(&car->CachedTransform(), car->GetCarSetting());
    return car;
  }
  // The entity arrives through a callback some frames later, so the loop is stepped until the
  // pointer is filled. On a timeout the failure is recorded without stopping the test and null is
  // returned; a caller that goes on to use the pad should assert on it.
  BoosterEntity* ShowBooster(const std::string& name, engine::Vector3 at) {
    BoosterEntity* booster = nullptr;
    EntitySystem::Get()->ShowEntity(name, "Road", [&](framework::Entity* e) { booster = dynamic_cast<BoosterEntity*>(e->Logic()); });
    EXPECT_TRUE(StepUntil([&] { return booster != nullptr; }));
    if (booster) booster->CachedTransform().SetPosition(at);
    return booster;
  }
};

TEST_F(CarBoosterTest, APlaneBoosterAnimatesAndIsTakenOnce) {
  AddRoad(-5, 5, -10, 400);
  BoosterEntity* pad = ShowBooster("PlaneBooster", {0, 0, 30});
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->BoosterType(), BoosterType::Plane);
  std::vector<int> frames;
  for (int i = 0; i < 30; ++i) {  // 10 frames a second: one per 6 steps
    // The index is read before the step, so frames[i] is the picture after i steps.
    frames.push_back(pad->FrameIndex());
    Step();
  }
  EXPECT_EQ(frames[0], 0);
  // With six steps to a picture, step 7 is one past the first change and step 25 one past the wrap
  // at 24, so an animation that changes a step late or early does not upset these checks.
  EXPECT_EQ(frames[7], 1);
  EXPECT_EQ(frames[25], 0);  // four frames, then round again

  CarEntity* car = Player({0, 0, 0}, R"({"forwardSpeed": 20, "planeBoosterIncreaseSpeed": 10,
    "planeBoosterIncreaseSpeedEffectTime": 3, "boosterCheckRadius": 1.5})");
  std::vector<BoosterEntity*> hits;
  car->SubscribeComponentInnerEvent(ComponentInnerEventId::BoosterHit, this, [&](const void*, const framework::GameEventArgs& e) {
    hits.push_back(static_cast<const BoosterHitInnerEventArgs&>(e).Booster());
  });
  // The car starts at its full speed instead of accelerating: 30 units at 20 a second take about
  // 90 frames, half of the 180 allowed.
  MovementOf(*car)->currentForwardSpeed = 20;
  ASSERT_TRUE(StepUntil([&] { return car->ContainComponent(EntityComponentID::CarBoosting); }, 180));
  EXPECT_EQ(hits, std::vector<BoosterEntity*>{pad});
  // 20 plus the plane booster's 10.
  EXPECT_NEAR(MovementOf(*car)->currentForwardSpeed, 30, 1e-3);
  EXPECT_FALSE(pad->BoosterCollider()->Enabled());
  // At about 30 units a second this second carries the car over the pad and well past it, so a pad
  // that could still be taken would add a second hit.
  StepSeconds(1);
  EXPECT_EQ(hits.size(), 1u);
  car->UnSubscribeComponentInnerEvent(ComponentInnerEventId::BoosterHit, this);

  // Shown again from the pool (a later race), it can be taken again.
  EntitySystem::Get()->HideEntity(pad->Entity());
  // Getting the same pointer back proves the pooled object was reused, so the collider switched
  // off by the hit must have been switched on again between the two showings. It stands at z =
  // 300, far ahead of the car.
  BoosterEntity* again = ShowBooster("PlaneBooster", {0, 0, 300});
  EXPECT_EQ(again, pad);
  EXPECT_TRUE(again->BoosterCollider()->Enabled());
}

TEST_F(CarBoosterTest, TheRampThrowsTheCarIntoAJumpThatLandsOnce) {
  AddRoad(-5, 5, -10, 600);
  BoosterEntity* ramp = ShowBooster("RampBooster", {0, 0, 20});
  // This pad is 25 units beyond the ramp. At 40 units a second the car crosses it about 0.6 s into
  // its 3 s jump, while it is off the ground.
  BoosterEntity* padInTheAir = ShowBooster("PlaneBooster", {0, 0, 45});
  CarEntity* car = Player({0, 0, 0}, R"({"forwardSpeed": 10, "rampBoosterIncreaseSpeed": 30,
    "rampBoosterCarJumpHeight": 5, "rampBoosterCarJumpInAirTime": 3, "rampBoosterJumpMaxPitchAngle": 45})");
  int landings = 0;
  car->SubscribeComponentInnerEvent(ComponentInnerEventId::RampLand, this, [&](const void*, const framework::GameEventArgs&) { ++landings; });
  MovementOf(*car)->currentForwardSpeed = 10;
  ASSERT_TRUE(StepUntil([&] { return car->ContainComponent(EntityComponentID::CarRampBoosterJump); }, 180));
  // 10 plus the ramp's 30.
  EXPECT_NEAR(MovementOf(*car)->currentForwardSpeed, 40, 1e-3);
  EXPECT_FALSE(ramp->BoosterCollider()->Enabled());
  StepSeconds(1.5f);
  // The jump lifts the XRotateRoot inside the car, so the height is read there as a local y.
  EXPECT_NEAR(car->XRotateRoot()->LocalPosition().y, 5, 0.2);  // at the top half way through
  EXPECT_EQ(landings, 0);
  // 1.5 + 1.55 = 3.05 s, just past the 3 s in the air: the landing has been reported, and the 0.6
  // s that follow give the component time to finish and remove itself.
  StepSeconds(1.55f);
  EXPECT_EQ(landings, 1);
  EXPECT_NEAR(car->XRotateRoot()->LocalPosition().y, 0, 1e-4);
  EXPECT_TRUE(padInTheAir->BoosterCollider()->Enabled());  // flown over, not taken
  StepSeconds(0.6f);
  EXPECT_FALSE(car->ContainComponent(EntityComponentID::CarRampBoosterJump));  // shaken level and gone
  EXPECT_EQ(landings, 1);
  car->UnSubscribeComponentInnerEvent(ComponentInnerEventId::RampLand, this);

  // The jump only serves cars.
  EXPECT_THROW(ramp->Add<CarRampBoosterJump>(), std::logic_error);
}

TEST_F(CarBoosterTest, ARampWithoutPacerSlidesAtItsSpeedAndWeavesInsideTheRoad) {
  AddRoad(-5, 5, -10, 600);
  BoosterEntity* ramp = ShowBooster("RampBooster", {0, 0, 10});
  ramp->Add<RoadDetector>("ramp booster");
  // The null argument is the absent pacer; without one the ramp runs at the 10 units a second
  // checked below. The road detector is added first and gets a frame before measuring starts.
  auto* movement = ramp->Add<RampBoosterMovement>(nullptr);
  Step();
  // Taken after the first step, so the 240 steps of the loop are exactly 4 s of travel.
  const float z0 = ramp->CachedTransform().Position().z;
  float minX = 0, maxX = 0;
  for (int i = 0; i < 240; ++i) {
    Step();
    const float rx = ramp->CachedTransform().Position().x;
    minX = std::min(minX, rx);
    maxX = std::max(maxX, rx);
  }
  EXPECT_NEAR(movement->MoveSpeed(), 10, 1e-4);
  EXPECT_NEAR(ramp->CachedTransform().Position().z - z0, 40, 1.0);  // 4 s at 10 units a second
  // The position is the ramp's middle, so half its width is added to test its sides against the
  // road's edges at -5 and 5, with 0.2 to spare.
  EXPECT_GE(minX - ramp->Width() / 2, -5 - 0.2);
  EXPECT_LE(maxX + ramp->Width() / 2, 5 + 0.2);
  EXPECT_LT(minX, -2);  // it went from one edge to the other
  EXPECT_GT(maxX, 2);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(CarBoosterTest, AtTheFinishLineTheCarReportsOnceThenBrakesToAStopSwingingSideways) {
  AddRoad(-5, 5, -10, 600);
  engine::GameObject* finish = engine::GameObject::Create("finish line");
  finish->SetLayer(CarFinishLineDetector::FinishLayer);
  finish->GetTransform().SetPosition({0, 1, 40});
  // A thin trigger across the whole road: x from -5 to 5, y from 0 to 2, z from 39.9 to 40.1.
  finish->AddComponent<engine::BoxCollider>(engine::Vector3{10, 2, 0.2f}).isTrigger = true;
  CarEntity* car = Player({0, 0, 0}, R"({"forwardSpeed": 30, "forwardDecelerationWhenThroughFinishLine": 20,
    "stopAngleYWhenThroughFinishLine": 30})");
  car->Add<CarFinishLineDetector>();
  std::vector<CarEntity*> finished;
  GameEvents::Subscribe(CarReachFinishLineEventArgs::EventId, this, [&](const void*, const framework::GameEventArgs& e) {
    auto* car = static_cast<const CarReachFinishLineEventArgs&>(e).Car();
    finished.push_back(car);
    car->Add<CarBrakeAtFinish>();  // what the race does for the player's car
  });
  MovementOf(*car)->currentForwardSpeed = 30;
  ASSERT_TRUE(StepUntil([&] { return !finished.empty(); }, 180));
  GameEvents::Unsubscribe(CarReachFinishLineEventArgs::EventId, this);
  // Comparing with a list of one checks both that the right car was reported and that it was
  // reported once.
  EXPECT_EQ(finished, std::vector<CarEntity*>{car});
  EXPECT_FALSE(car->ContainComponent(EntityComponentID::CarFinishLineDetector));
  EXPECT_FALSE(car->ContainComponent(EntityComponentID::CarLogicMove));
  auto* brake = car->Get<CarBrakeAtFinish>(EntityComponentID::CarBrakeAtFinish);
  ASSERT_NE(brake, nullptr);
  // From 30 to 0 at 20 a second each second: 30 / 20 = 1.5 s.
  EXPECT_NEAR(brake->BrakeTime(), 1.5, 0.05);
  const float z = car->CachedTransform().Position().z;
  StepSeconds(1.55f);
  EXPECT_EQ(MovementOf(*car)->currentForwardSpeed, 0);
  // The braking distance is v² / 2a = 900 / 40 = 22.5 units.
  EXPECT_NEAR(car->CachedTransform().Position().z - z, 22.5, 1.0);  // 30 to 0 at 20/s²
  EXPECT_NEAR(CarUtility::LocalYaw(*car->YRotateRoot()), 30, 1.0);
}

TEST_F(CarBoosterTest, ACarNeverDrivesThroughItsFinishGateUnseen) {
  // A frame's ray that ends just short of the gate, and the next frame's start a hair before its
  // face: the physics counts a ray starting that close to a box as starting inside it, so a ray
  // only as long as the step would never see the gate. Gates just beyond the tenth step.
  const float step = 64.0f / 60.0f;
  for (float gap : {0.005f, 0.02f, 0.035f, 0.5f}) {
    SCOPED_TRACE(gap);
    AddRoad(-5, 5, -10, 600);
    engine::GameObject* finish = engine::GameObject::Create("finish line");
    finish->SetLayer(CarFinishLineDetector::FinishLayer);
    // Adding half the box's depth of 1 puts its near face, not its middle, the gap beyond the
    // tenth step: for 0.005 that is 10.667 + 0.005 = 10.672.
    finish->GetTransform().SetPosition({0, 1, 10 * step + gap + 0.5f});
    finish->AddComponent<engine::BoxCollider>(engine::Vector3{10, 4, 1}).isTrigger = true;
    CarEntity* car = Player({0, 0, 0}, R"({"forwardSpeed": 64})");
    car->Add<CarFinishLineDetector>();
    bool finished = false;
    GameEvents::Subscribe(CarReachFinishLineEventArgs::EventId, this,
                          [&](const void*, const framework::GameEventArgs&) { finished = true; });
    MovementOf(*car)->currentForwardSpeed = 64;
    // Passing z = 20 also ends the wait, since the deepest gate ends near 12.2; a missed gate then
    // shows as finished still being false.
    StepUntil([&] { return finished || car->CachedTransform().Position().z > 20; }, 120);
    GameEvents::Unsubscribe(CarReachFinishLineEventArgs::EventId, this);
    EXPECT_TRUE(finished);
    // The world is rebuilt for the next gap, or the old gate and car would still be on the road.
    // The last round ends in SetUp too, so the TearDown run by the test framework finds a complete
    // fixture.
    TearDown();
    SetUp();
  }
}

TEST_F(CarBoosterTest, AWeavingOpponentRestsAtTheEdgeThenSteersToTheOtherSide) {
  AddRoad(-5, 5, -10, 2000);
  CarEntity* car = ShowCar("AiCarLogic", {3, 0, 0});
  car->SetCarSetting(MakeCarSetting(R"({"forwardSpeed": 20, "sideMaxSpeedToForwardSpeedRatio": 0.3,
    "sideSpeedAcceleration": 20, "sideSpeedDeceleration": 20})"));
  Equip(*car, "opponent");
  car->Add<CarLogicMove>();
  car->Add<CarViewMove>();
  // Swapped pause bounds take the shorter one.
  auto* ai = car->Add<CarAiControl>(MakeAiSetting(R"({"canSideMoveProbability": 1, "sideMaxSpeedRatioMin": 0.3,
    "sideMaxSpeedRatioMax": 0.3, "waitingAtEdgeMinTime": 1, "waitingAtEdgeMaxTime": 0.5})"));
  // A probability of 1 and equal ratio bounds take the chance out of the draw; what remains random
  // is the side it sets off to.
  ASSERT_TRUE(ai->CanSideMove());
  MovementOf(*car)->currentForwardSpeed = 20;
  // Whichever way it set off, it reaches an edge and rests there.
  ASSERT_TRUE(StepUntil([&] { return ai->EdgeWaitTime() > 0; }, 600));
  // Read during the rest, the direction already points to the side the car will steer to next,
  // which the last check relies on.
  const int heading = ai->SideDirection();
  // The longer bound, 1, is the minimum here. The tolerance covers one frame of 0.0167 s already
  // counted off.
  EXPECT_NEAR(ai->EdgeWaitTime(), 1, 0.02);
  StepSeconds(0.5f);
  EXPECT_EQ(MovementOf(*car)->targetSideSpeed, 0);
  // 0.5 + 0.6 = 1.1 s, just past the rest of 1 s.
  StepSeconds(0.6f);
  EXPECT_NEAR(MovementOf(*car)->targetSideSpeed, 6.0f * static_cast<float>(heading), 0.01);  // full steering, 0.3 x 20
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(CarBoosterTest, EffectsFollowTheCar) {
  AddRoad(-5, 5, -10, 600);
  CarEntity* car = Player({0, 0, 0}, R"({"forwardSpeed": 20, "brakePrintShowRotateYAngle": 10})");
  car->Add<CarFxHandler>();
  SettingRegistry::SetGameSetting(MakeGameSetting(R"({"roadWidth": 10, "firePathDuration": 2,
    "completeDestroyAiWhenCombos": [1], "firePathColorConfigs": [{"combo": 3, "color": "#FF0000FF"}]})"));
  SystemEntry::AddSystem(std::make_unique<CarCollideSystem>());
  Step();
  CarModelEntity* model = CarUtility::Model(*car);
  auto* fx = car->Get<CarFxHandler>(EntityComponentID::CarFxHandler);
  Step();
  EXPECT_FALSE(fx->IsBrakePrinting());
  EXPECT_FALSE(model->nitrogenRootGameObject->ActiveSelf());

  // Drifting prints skid marks; boosting lights the flame.
  CarUtility::SetCarDrifting(car, true);
  CarBoosting::GetOrAdd(*car)->Boost(10, 5);
  Step();
  EXPECT_TRUE(fx->IsBrakePrinting());
  for (engine::TrailRenderer* trail : model->brakePrintTrailRenderers) EXPECT_TRUE(trail->emitting);
  EXPECT_TRUE(model->nitrogenRootGameObject->ActiveSelf());

  // A break that completes a destroy colours the fire path and plays it while the boost lasts.
  GameEvents::Fire(this, CarBreakEventArgs::Create(car, car));
  Step(2);
  EXPECT_EQ(CarCollideSystem::Get()->BrokenCarCount(), 1);
  // The path lasts 2 s and two frames have gone, so most of it must be left.
  EXPECT_GT(fx->FirePathTimer(), 1.5f);
  for (engine::ParticleSystem* ps : model->firePathParticleSystems) {
    EXPECT_TRUE(ps->IsEmitting());
    // The one colour entry is for combo 3, yet this first break already gets its red: an entry
    // also serves combos below its number.
    EXPECT_EQ(ps->startColor, engine::Color(1, 0, 0, 1));
  }
  // Taking the boost away long before the 2 s are up must end the fire path at once, with its
  // timer at zero.
  car->RemoveComponent(EntityComponentID::CarBoosting);
  Step(2);
  EXPECT_EQ(fx->FirePathTimer(), 0);
  for (engine::ParticleSystem* ps : model->firePathParticleSystems) EXPECT_FALSE(ps->IsEmitting());
  EXPECT_FALSE(model->nitrogenRootGameObject->ActiveSelf());
}

TEST_F(CarBoosterTest, ABoosterBoundToARoadThatIsGoneIsHidden) {
  TestRoad* road = AddRoad(-5, 5, -10, 100);  // never shown as an entity: not available
  BoosterEntity* pad = ShowBooster("PlaneBooster", {0, 0, 10});
  // The road given is not available, so the pad is already hidden when Add returns; no step is
  // needed before the check.
  pad->Add<BindLifeTimeToRoad>(road, false);
  EXPECT_FALSE(pad->Available());
  BoosterEntity* follower = ShowBooster("PlaneBooster", {0, 0, 200});  // beyond the road
  follower->Add<RoadDetector>("follower");
  // With no road given, the follower depends on its detector, which finds nothing at z = 200
  // because the road ends at 100. That takes frames, hence the steps before the check.
  follower->Add<BindLifeTimeToRoad>(nullptr, false);
  Step(2);
  EXPECT_FALSE(follower->Available());
}

}  // namespace
}  // namespace game::testing

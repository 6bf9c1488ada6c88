/*
 * Builds a small world for car tests and takes it down again. SetUp creates the framework, the
 * entity groups, the systems and the frame loop in that order; a test then adds a road, shows a
 * car, gives it its setting and equips it, stepping the loop whenever something loads over several
 * frames. The setting helpers turn a JSON snippet into a setting object. Time, physics, random
 * numbers, the world and the setting registry are global, so SetUp and TearDown reset them to keep
 * one test from reaching the next.
 */
#pragma once
// A race in miniature: the real frame loop and the shipped car templates and models, with a
// road made here (flat box colliders on the road layer) and settings written by each test.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/frame_loop.h"
#include "core/entities/entity_system.h"
#include "core/settings/ai_setting.h"
#include "core/settings/car_setting.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "app/startup/game_types.h"
#include "core/system/system_entry.h"
#include "engine/app/screen.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/vector_math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "framework/entity/entity.h"
#include "framework/entity/entity_manager.h"
#include "framework/framework.h"
#include "framework/serialization/json_reader.h"
#include "framework/task/task_scheduler.h"
#include "platform/headless/headless_platform.h"
#include "race/components/car/car_movement_property.h"
#include "race/components/car/car_model_loader.h"
#include "race/components/road/road_detector.h"
#include "race/track/road_entity.h"
#include "race/track/road_part.h"
#include "race/entities/car_entity.h"
#include "race/entities/car_model_entity.h"
#include "tween/tween_manager.h"

namespace game::testing {

/** A straight road along +z from the origin, or a right-hand bend around a centre. */
class TestRoad : public RoadEntity {
 public:
  // While this is false, center and radius are ignored.
  bool curved = false;
  engine::Vector3 center{0, 0, 0};
  float radius = 0;

  // Gives the road frame at the point of the centre line nearest p. On a bend around (10, 0, 0)
  // with radius 10, p = (0, 0, 0) gives radial (-1, 0, 0), forward (0, 0, 1) and right (1, 0, 0):
  // right points at the centre, which makes it a right-hand bend.
  void CalculateRoadInfosAtPoint(engine::Vector3 p, engine::Vector3& centerPoint, engine::Vector3& forward,
                                 engine::Vector3& up, engine::Vector3& right) const override {
    up = {0, 1, 0};
    if (!curved) {
      centerPoint = {0, 0, p.z};
      forward = {0, 0, 1};
      right = {1, 0, 0};
      return;
    }
    engine::Vector3 v = p - center;
    // Height is dropped so that a car in the air gets the same level frame. The point must not lie
    // straight above or below the centre, where there is no direction to normalize.
    v.y = 0;
    const engine::Vector3 radial = glm::normalize(v);
    centerPoint = center + radial * radius;
    forward = glm::normalize(glm::cross(up, radial));
    right = glm::cross(up, forward);
  }
  // The car components ask only for the road frame.
  void GetRandomPositionInRoad(engine::Vector3&, engine::Quaternion&, float) const override {}
  float CalculatePercentAlongRoad(engine::Vector3) const override { return 0; }
  engine::Vector3 GetRoadCenterPositionAlongRoadPercent(float) const override { return {}; }
  engine::Vector3 GetRoadRandomPositionAlongRoadPercent(float, float) const override { return {}; }
  void SampleCentreLine(std::vector<RoadSample>&, float) const override {}
};

// The fields are a JSON object such as {"forwardSpeed": 20}. Malformed text makes the parse throw,
// which fails the test that wrote it.
inline std::shared_ptr<CarSetting> MakeCarSetting(const std::string& fields) {
  auto setting = std::make_shared<CarSetting>();
  const nlohmann::json json = nlohmann::json::parse(fields);
  framework::JsonFieldReader reader(json, "test car setting");
  setting->Read(reader);
  return setting;
}

inline std::shared_ptr<GameSetting> MakeGameSetting(const std::string& fields) {
  auto setting = std::make_shared<GameSetting>();
  const nlohmann::json json = nlohmann::json::parse(fields);
  framework::JsonFieldReader reader(json, "test game setting");
  setting->Read(reader);
  return setting;
}

inline std::shared_ptr<AiSetting> MakeAiSetting(const std::string& fields) {
  auto setting = std::make_shared<AiSetting>();
  const nlohmann::json json = nlohmann::json::parse(fields);
  framework::JsonFieldReader reader(json, "test ai setting");
  setting->Read(reader);
  return setting;
}

class CarsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Physics::Reset();
    // A fixed seed makes random draws, such as weaving and part counts, repeat from run to run.
    engine::Random::InitState(11);
    engine::Screen::SetSize(540, 960);
    framework::FrameworkConfig config;
    config.contentRoot = TY_CONTENT_DIR;
    framework::Framework::Create(config);
    RegisterGameTypes(framework::Framework::Get().Resources());
    auto& entities = framework::Framework::Get().Entities();
    for (const char* group : {"CarLogic", "Car", "Road", "RaceCamera"}) entities.AddEntityGroup(group, 60, 40, 60, 0);
    // Created before the first AddSystem, which is static and works on this entry.
    systems = std::make_unique<SystemEntry>();
    SystemEntry::AddSystem(std::make_unique<EntitySystem>());
    loop.emplace(platform, *systems);
    SettingRegistry::SetGameSetting(MakeGameSetting(R"({"roadWidth": 10, "firePathColorConfigs": [{"combo": 1, "color": "#FFD23FFF"}, {"combo": 99, "color": "#FF4A1CFF"}]})"));
    Step();
  }

  // Systems are disabled while the framework still exists, then waiting tasks and tweens are
  // dropped before it is destroyed. The loop goes before the systems it was built on. The time
  // scale is put back last, as a test may end in slow motion. Tests may call this and SetUp
  // midway, so it must leave nothing SetUp cannot build over.
  void TearDown() override {
    systems->Disable();
    framework::TaskScheduler::Get().Clear();
    tween::TweenManager::Get().Clear();
    framework::Framework::Destroy();
    loop.reset();
    systems.reset();
    engine::World::Get().Clear();
    engine::Physics::Reset();
    SettingRegistry::Clear();
    engine::Time::SetTimeScale(1);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop->Step(1.0f / 60.0f);
  }
  // Rounded to the nearest frame: 1.55 s is 93 steps. Cutting off instead could lose a frame when
  // the product falls just short.
  void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
  // Tests the condition before each step, so one that already holds costs no frame, and once more
  // after the last step. Returns false after maxFrames, by default 240 or 4 s; the caller has to
  // check it.
  template <typename Predicate>
  bool StepUntil(Predicate done, int maxFrames = 240) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  /** A flat road piece: a thin box on the road layer, its top at y = 0, spanning the given
   *  x and z ranges, answering with the road frame of road. */
  TestRoad* AddRoad(float minX, float maxX, float minZ, float maxZ, bool curved = false, engine::Vector3 center = {},
                    float radius = 0) {
    engine::GameObject* object = engine::GameObject::Create("test road");
    auto& road = object->AddComponent<TestRoad>();
    road.curved = curved;
    road.center = center;
    road.radius = radius;
    // The surface is a child, so it can be moved to the middle of the ranges while the road object
    // stays at the origin.
    engine::GameObject* collider = engine::GameObject::Create("surface", &object->GetTransform());
    collider->SetLayer(RoadEntity::RoadLayer);
    // For x -5 to 5 and z -10 to 400 the middle is (0, -0.05, 195) and the size (10, 0.1, 410);
    // half the thickness below zero puts the top at y = 0.
    collider->GetTransform().SetPosition({(minX + maxX) / 2, -0.05f, (minZ + maxZ) / 2});
    collider->AddComponent<engine::BoxCollider>(engine::Vector3{maxX - minX, 0.1f, maxZ - minZ});
    // Links the collider to its road, so that a hit on the surface leads to the frame TestRoad
    // calculates.
    collider->AddComponent<RoadPart>().SetOwner(&road);
    return &road;
  }

  /** Shows a car template at a position and waits until it is there. */
  CarEntity* ShowCar(const std::string& templateName, engine::Vector3 position) {
    CarEntity* car = nullptr;
    EntitySystem::Get()->ShowEntity(templateName, "CarLogic", [&](framework::Entity* e) {
      car = dynamic_cast<CarEntity*>(e->Logic());
    });
    // A timeout is recorded as a failure but does not stop the test, and null is returned.
    EXPECT_TRUE(StepUntil([&] { return car != nullptr; }));
    if (car) car->CachedTransform().SetPosition(position);
    return car;
  }

  /** Adds the parts every car has: speeds, model, road detector; waits for the model. */
  void Equip(CarEntity& car, const std::string& name, int level = 1) {
    car.Add<CarMovementProperty>();
    car.Add<CarModelLoader>(car.ModelRoot(), level);
    car.Add<RoadDetector>(name);
    // The loader is tested before its model, as it may not be there; the model itself arrives some
    // frames after the loader is added.
    EXPECT_TRUE(StepUntil([&] { return CarModelLoaderOf(car) && CarModelLoaderOf(car)->Model(); }));
  }
  static CarModelLoader* CarModelLoaderOf(const CarEntity& car) {
    return car.Get<CarModelLoader>(EntityComponentID::CarModelLoader);
  }
  static CarMovementProperty* MovementOf(const CarEntity& car) {
    return car.Get<CarMovementProperty>(EntityComponentID::CarMovementProperty);
  }
  static RoadDetector* DetectorOf(const CarEntity& car) { return car.Get<RoadDetector>(EntityComponentID::RoadDetector); }

  // Members are destroyed in reverse order, so the loop would go before the systems and the
  // platform it was built from, even without TearDown.
  platform::HeadlessPlatform platform;
  std::unique_ptr<SystemEntry> systems;
  // Optional because it can be built only once the systems exist, and it is built anew when a test
  // calls SetUp again.
  std::optional<app::FrameLoop> loop;
};

}  // namespace game::testing

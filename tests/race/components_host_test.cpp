#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../core/core_fixture.h"
#include "framework/entity/entity_manager.h"
#include "framework/templates/logic_registry.h"
#include "race/components/component_host_entity.h"
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"
#include "race/events/ramp_land_inner_event_args.h"

namespace game {
namespace {

class ProbeEntity : public ComponentHostEntity {};
class OtherEntity : public ComponentHostEntity {};

/** Writes what happens to it into a shared journal. */
class Recorder : public EntityComponentBase {
 public:
  Recorder(std::vector<std::string>& journal, int id, int priority, std::string name)
      : journal(journal), id(id), priority(priority), name(std::move(name)) {}
  int ID() const override { return id; }
  int Priority() const override { return priority; }
  void OnComponentAttach() override {
    EntityComponentBase::OnComponentAttach();
    journal.push_back("attach " + name);
  }
  void OnComponentDetach() override {
    EntityComponentBase::OnComponentDetach();
    journal.push_back("detach " + name);
  }
  void OnEntityUpdate(float, float) override {
    journal.push_back("update " + name);
    if (onUpdate) onUpdate(*this);
  }
  std::vector<std::string>& journal;
  int id, priority;
  std::string name;
  std::function<void(Recorder&)> onUpdate;
};

class TypedProbe : public TypedEntityComponentBase<OtherEntity> {
 public:
  int ID() const override { return EntityComponentID::CarInput; }
};

class ComponentHostTest : public testing::CoreFixture {
 protected:
  static constexpr const char* kProbeLogic = "ComponentHostProbe";
  void SetUp() override {
    CoreFixture::SetUp();
    // A logic name of this test's own: the registry outlives a test, and other tests register
    // probes of their own kinds.
    framework::LogicRegistry::Register<ProbeEntity>(kProbeLogic);
    WriteContent("Entity/Probe.prefab", R"({"name": "Probe", "logic": "ComponentHostProbe"})");
    auto& entities = framework::Framework::Get().Entities();
    entities.AddEntityGroup("Test", 60, 4, 60, 0);
    entities.ShowEntity(1, "Assets/Game/Entity/Probe.prefab", "Test");
    ASSERT_TRUE(StepUntil([&] { return entities.HasEntity(1); }));
    probe = dynamic_cast<ProbeEntity*>(entities.GetEntity(1)->Logic());
    ASSERT_NE(probe, nullptr);
  }
  void TearDown() override {
    CoreFixture::TearDown();
    framework::LogicRegistry::Unregister(kProbeLogic);
  }
  Recorder* Add(int id, int priority, const std::string& name) {
    return probe->Add<Recorder>(journal, id, priority, name);
  }
  std::vector<std::string> Take() { return std::exchange(journal, {}); }

  ProbeEntity* probe = nullptr;
  std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

TEST_F(ComponentHostTest, UpdatesInPriorityOrderAndActivatesAdditionsAtTheLateUpdate) {
  Add(EntityComponentID::CarViewMove, EntityComponentPriority::Common, "view");
  Add(EntityComponentID::CarLogicMove, EntityComponentPriority::CarLogicMove, "move");
  Recorder* detector = Add(EntityComponentID::RoadDetector, EntityComponentPriority::RoadDetector, "road");
  EXPECT_EQ(probe->GetComponent(EntityComponentID::RoadDetector), detector);  // findable before it is active
  Step();
  EXPECT_EQ(Take(), (Lines{"attach view", "attach move", "attach road"}));  // not updated in the frame it came
  Step();
  EXPECT_EQ(Take(), (Lines{"update road", "update move", "update view"}));

  // A component added during another's update is found at once and updated from the next frame.
  detector->onUpdate = [&](Recorder& self) {
    self.onUpdate = nullptr;
    Add(EntityComponentID::CarBoosting, EntityComponentPriority::BindLifeTimeToRoad, "boost");
    EXPECT_TRUE(probe->ContainComponent(EntityComponentID::CarBoosting));
  };
  Step();
  EXPECT_EQ(Take(), (Lines{"update road", "attach boost", "update move", "update view"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"update road", "update boost", "update move", "update view"}));

  // A phase hands over in its own update: it adds its successor and removes itself. The successor
  // takes over from the next frame, and the old one is gone at once.
  Recorder* boost = static_cast<Recorder*>(probe->GetComponent(EntityComponentID::CarBoosting));
  boost->onUpdate = [&](Recorder& self) {
    self.onUpdate = nullptr;
    Add(EntityComponentID::CarBoosterDetector, EntityComponentPriority::BindLifeTimeToRoad, "next");
    self.RemoveSelf();
  };
  Step();
  EXPECT_EQ(Take(), (Lines{"update road", "update boost", "attach next", "detach boost", "update move", "update view"}));
  EXPECT_FALSE(probe->ContainComponent(EntityComponentID::CarBoosting));
  Step();
  EXPECT_EQ(Take(), (Lines{"update road", "update next", "update move", "update view"}));
}

TEST_F(ComponentHostTest, RemovalsDetachAtOnceAndLeaveAtTheLateUpdate) {
  Recorder* first = Add(EntityComponentID::RoadDetector, 80, "first");
  Add(EntityComponentID::CarLogicMove, 95, "second");
  Step();
  Take();
  first->onUpdate = [](Recorder& self) { self.RemoveSelf(); };
  Step();
  EXPECT_EQ(Take(), (Lines{"update first", "detach first", "update second"}));
  EXPECT_FALSE(probe->ContainComponent(EntityComponentID::RoadDetector));
  EXPECT_EQ(probe->SortedComponents().size(), 1u);

  // Remove and re-add one id within a frame: the new component wins at the late update.
  Recorder* old = Add(EntityComponentID::CarInput, 100, "old");
  Step();
  probe->RemoveComponent(EntityComponentID::CarInput);
  probe->RemoveComponent(EntityComponentID::CarInput);  // already waiting: nothing more
  Recorder* fresh = Add(EntityComponentID::CarInput, 100, "fresh");
  EXPECT_EQ(probe->GetComponent(EntityComponentID::CarInput), fresh);
  (void)old;
  Step();
  EXPECT_EQ(probe->GetComponent(EntityComponentID::CarInput), fresh);
  EXPECT_EQ(probe->SortedComponents().size(), 2u);
  Take();

  // Added and removed before the late update: attached, detached, never active.
  Add(EntityComponentID::CarBoosting, 100, "brief");
  probe->RemoveComponent(EntityComponentID::CarBoosting);
  Step();
  EXPECT_EQ(Take(), (Lines{"attach brief", "detach brief", "update second", "update fresh"}));
  probe->RemoveComponent(EntityComponentID::CarBreaker);  // an id nobody has: nothing
}

TEST_F(ComponentHostTest, OneComponentPerIdAndNothingWhileHidden) {
  Add(EntityComponentID::CarInput, 100, "a");
  EXPECT_THROW(Add(EntityComponentID::CarInput, 100, "b"), std::logic_error);  // still waiting
  Step();
  EXPECT_THROW(Add(EntityComponentID::CarInput, 100, "c"), std::logic_error);  // active
  EXPECT_EQ(Take(), (Lines{"attach a"}));

  Recorder loose(journal, EntityComponentID::CarInput, 100, "loose");
  EXPECT_THROW(loose.RemoveSelf(), std::logic_error);

  // Hiding detaches everything once, including what came this frame but not what already left.
  Add(EntityComponentID::CarBoosting, 100, "new");
  Add(EntityComponentID::CarBreaker, 100, "gone");
  probe->RemoveComponent(EntityComponentID::CarBreaker);
  Take();
  framework::Framework::Get().Entities().HideEntity(1);
  Lines hidden = Take();
  std::sort(hidden.begin(), hidden.end());
  EXPECT_EQ(hidden, (Lines{"detach a", "detach new"}));
  EXPECT_EQ(Add(EntityComponentID::CarAiControl, 100, "late"), nullptr);  // not shown: not attached
  EXPECT_EQ(probe->GetComponent(EntityComponentID::CarInput), nullptr);
  EXPECT_TRUE(Take().empty());
  Step();
}

TEST_F(ComponentHostTest, AThrowingComponentIsDetachedAndTheOthersGoOn) {
  Recorder* bad = Add(EntityComponentID::CarLogicMove, 95, "bad");
  Add(EntityComponentID::CarViewMove, 100, "good");
  bad->onUpdate = [](Recorder&) { throw std::runtime_error("road missing"); };
  Step(2);
  EXPECT_EQ(Take(), (Lines{"attach bad", "attach good", "update bad", "detach bad", "update good"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"update good"}));
  EXPECT_FALSE(probe->ContainComponent(EntityComponentID::CarLogicMove));

  // A typed component on an entity of another type cannot reach its owner.
  auto* typed = probe->Add<TypedProbe>();
  ASSERT_NE(typed, nullptr);
  EXPECT_THROW(typed->OwnerLogic(), std::logic_error);
}

TEST_F(ComponentHostTest, InnerEventsReachEveryHandlerBeforeTheFireReturns) {
  std::vector<int> calls;
  probe->FireComponentInnerEvent(this, RampLandInnerEventArgs::Create());  // no handler: dropped
  int a = 0, b = 0;
  probe->SubscribeComponentInnerEvent(ComponentInnerEventId::RampLand, &a, [&](const void*, const framework::GameEventArgs&) { calls.push_back(1); });
  probe->SubscribeComponentInnerEvent(ComponentInnerEventId::RampLand, &b, [&](const void*, const framework::GameEventArgs&) { calls.push_back(2); });
  EXPECT_THROW(probe->SubscribeComponentInnerEvent(ComponentInnerEventId::RampLand, &a, {}), std::logic_error);
  auto before = framework::ReferencePool::GetInfo<RampLandInnerEventArgs>();
  probe->FireComponentInnerEvent(this, RampLandInnerEventArgs::Create());
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  auto after = framework::ReferencePool::GetInfo<RampLandInnerEventArgs>();
  EXPECT_EQ(after.usingCount, before.usingCount);  // back in the pool
  probe->UnSubscribeComponentInnerEvent(ComponentInnerEventId::RampLand, &a);
  probe->FireComponentInnerEvent(this, RampLandInnerEventArgs::Create());
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

}  // namespace
}  // namespace game

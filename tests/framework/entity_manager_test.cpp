/*
 * Tests the life of an entity from ShowEntity through loading, updates and attachment to hiding,
 * pooling and release, using small templates written by the fixture. ShowEntity either reuses a
 * pooled instance at once or waits for ResourceManager to load the template; success and failure
 * go through the EventPool, whose handler fills the succeeded and failures lists. Frame drives
 * these parts in a fixed order, and CarLogic counts the callbacks it receives. Template reference
 * counts show whether instances gave back what they held.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "framework/entity/entity_manager.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/resource/resource_manager.h"
#include "framework/templates/logic_registry.h"
#include "framework/templates/template_asset.h"
#include "template_test_support.h"

using namespace framework;

namespace {

class CarLogic : public EntityLogic {
 public:
  // Only bound names are accepted among a template's fields: "speed" reaches the member, while
  // "sped" in the broken template makes the show fail.
  void Bind(TemplateBinder& b) override { b.Field("speed", speed); }
  float speed = 0;
  int inits = 0, shows = 0, hides = 0, updates = 0;
  std::vector<int> attachedChildren;

 protected:
  void OnInit(const UserData&) override { ++inits; }
  void OnShow(const UserData&) override { ++shows; }
  void OnHide(bool, const UserData&) override { ++hides; }
  void OnUpdate(float, float) override { ++updates; }
  void OnAttached(framework::Entity* child, engine::Transform*, const UserData&) override {
    attachedChildren.push_back(child->Id());
  }
};

// A registered logic that is not an EntityLogic, so its template loads but must be refused for an
// entity.
class PlainLogic : public TemplateLogic {};

const std::string kCar = "Assets/Game/Entity/Car.prefab";
const std::string kTruck = "Assets/Game/Entity/Truck.prefab";

class EntityManagerTest : public ::testing::Test {
 protected:
  EntityManagerTest() : content("entities") {
    // Objects left over from another test would upset the object count that the failure test
    // checks.
    engine::World::Get().Clear();
    LogicRegistry::Register<CarLogic>("CarLogic");
    LogicRegistry::Register<PlainLogic>("PlainLogic");
    content.Write("Entity/Car.prefab",
                  R"({"logic": "CarLogic", "fields": {"speed": 12}, "children": [{"name": "Body", "children": [{"name": "Roof"}]}]})");
    content.Write("Entity/Truck.prefab", R"({"logic": "CarLogic"})");
    content.Write("Entity/Plain.prefab", R"({"logic": "PlainLogic"})");
    content.Write("Entity/NoLogic.prefab", R"({"name": "Rock"})");
    content.Write("Entity/Broken.prefab", R"({"logic": "CarLogic", "fields": {"sped": 1}})");
    // Files written under Entity/ are requested as Assets/Game/Entity/, so this root takes the
    // place of Assets/Game.
    resources.SetContentRoot(content.Dir());
    TemplateAsset::RegisterLoader(resources);
    // One handler serves both ids and the casts sort the events. The id and the text are copied
    // out because the event goes back to its pool after delivery.
    for (int id : {FrameworkEventId::ShowEntitySuccess, FrameworkEventId::ShowEntityFailure})
      events.Subscribe(id, this, [this](const void*, const GameEventArgs& e) {
        if (auto* s = dynamic_cast<const ShowEntitySuccessEventArgs*>(&e)) succeeded.push_back(s->entityId);
        if (auto* f = dynamic_cast<const ShowEntityFailureEventArgs*>(&e)) failures.push_back(f->errorMessage);
      });
    // The group keeps at most 2 hidden instances and lets them expire after 5 seconds; the pooling
    // tests count on both values.
    entities.AddEntityGroup("Car", 1, 2, 5, 0);
  }
  ~EntityManagerTest() override {
    // The manager lets go of its entities while their game objects still exist; clearing the world
    // first would pull the objects from under them.
    entities.Shutdown();
    engine::World::Get().Clear();
  }
  /** One frame: loads complete, entities update, queued events are delivered. */
  void Frame(float seconds = 0.1f) {
    // Loading comes first so that an entity whose template arrives now is already updated in this
    // frame. Events come after both, so those queued by either step are delivered in the same
    // frame, and destroyed objects are flushed last.
    resources.Update();
    entities.Update(seconds, seconds);
    events.Update();
    engine::World::Get().FlushDestroyed();
  }
  // The id must belong to a shown entity, since the result of GetEntity is dereferenced without a
  // check.
  CarLogic* Logic(int id) { return dynamic_cast<CarLogic*>(entities.GetEntity(id)->Logic()); }

  template_test::TempContent content;
  ResourceManager resources;
  EventPool events;
  // Declared after resources and events, which it is built from, so it is constructed after them
  // and destroyed before them.
  EntityManager entities{resources, events};
  std::vector<int> succeeded;
  std::vector<std::string> failures;
};

TEST_F(EntityManagerTest, ShowCompletesInALaterFrameAndQueuesTheSuccessEvent) {
  entities.ShowEntity(1, kCar, "Car", 0, std::string("payload"));
  EXPECT_TRUE(entities.IsLoadingEntity(1));
  EXPECT_FALSE(entities.HasEntity(1));

  resources.Update();  // the template arrives: shown, but the event waits for the event pool
  ASSERT_TRUE(entities.HasEntity(1));
  EXPECT_FALSE(entities.IsLoadingEntity(1));
  EXPECT_TRUE(succeeded.empty());
  events.Update();
  EXPECT_EQ(succeeded, std::vector<int>{1});

  Entity* car = entities.GetEntity(1);
  EXPECT_EQ(car->Id(), 1);
  EXPECT_EQ(car->EntityAssetName(), kCar);
  EXPECT_EQ(car->Group()->Name(), "Car");
  EXPECT_EQ(car->Logic()->Entity(), car);
  EXPECT_EQ(car->Logic()->GameObject(), car->GameObject());
  EXPECT_TRUE(car->Logic()->Available());
  EXPECT_TRUE(car->GameObject()->ActiveInHierarchy());
  EXPECT_EQ(&car->GameObject()->GetTransform().Parent()->GetGameObject(), car->Group()->Object());
  EXPECT_FLOAT_EQ(Logic(1)->speed, 12);
  EXPECT_EQ(Logic(1)->inits, 1);
  EXPECT_EQ(Logic(1)->shows, 1);

  Frame();
  Frame();
  // Only EntityManager's own Update counts, not the resources.Update above: two frames, two
  // updates.
  EXPECT_EQ(Logic(1)->updates, 2);
  Logic(1)->SetVisible(false);
  Frame();
  EXPECT_EQ(Logic(1)->updates, 2) << "an invisible entity is not updated";
}

// The list of entities to update is kept from frame to frame; every show and hide in between,
// including one of each between two frames, must reach it.
TEST_F(EntityManagerTest, UpdatesFollowEveryShowAndHideBetweenFrames) {
  entities.ShowEntity(1, kCar, "Car");
  entities.ShowEntity(2, kTruck, "Car");
  Frame();  // both load and are shown before this frame's updates
  Frame();
  // Taken while both ids are shown. Hiding frees the id, but the pooled instance lives on and its
  // counter can still be read through the pointer.
  CarLogic* car = Logic(1);
  CarLogic* truck = Logic(2);
  EXPECT_EQ(car->updates, 2);
  EXPECT_EQ(truck->updates, 2);

  entities.ShowEntity(4, kTruck, "Car");  // nothing pooled: a new truck loads, nothing is hidden
  Frame();
  ASSERT_TRUE(entities.HasEntity(4));
  EXPECT_EQ(Logic(4)->updates, 1) << "a newly shown entity is updated";
  entities.HideEntity(4);

  // One hidden and a new one shown: as many entities as before, but not the same ones.
  entities.HideEntity(2);
  entities.ShowEntity(3, kCar, "Car");  // only trucks are pooled: a new car loads
  Frame();
  ASSERT_TRUE(entities.HasEntity(3));
  CarLogic* second = Logic(3);
  EXPECT_NE(second, car);
  // Two frames at the start plus the one that loaded entity 4 make three; the fourth came after
  // the truck was hidden. The car was shown throughout and has four.
  EXPECT_EQ(truck->updates, 3) << "a hidden entity is not updated";
  EXPECT_EQ(car->updates, 4);
  EXPECT_EQ(second->updates, 1) << "a newly shown entity is updated";

  entities.HideAllLoadedEntities();
  Frame();
  EXPECT_EQ(car->updates, 4);
  EXPECT_EQ(second->updates, 1);
}

TEST_F(EntityManagerTest, HiddenInstancesAreReusedThenExpire) {
  entities.ShowEntity(1, kCar, "Car");
  Frame();
  Entity* first = entities.GetEntity(1);
  CarLogic* logic = Logic(1);
  entities.HideEntity(1);
  EXPECT_FALSE(entities.HasEntity(1));
  EXPECT_EQ(logic->hides, 1);
  EXPECT_FALSE(first->GameObject()->ActiveSelf());
  EXPECT_EQ(resources.ReferenceCount<TemplateAsset>(kCar), 1) << "the pooled instance keeps its template";

  entities.ShowEntity(2, kCar, "Car");  // reused at once, no load
  EXPECT_EQ(resources.PendingCount(), 0u);
  ASSERT_EQ(entities.GetEntity(2), first);
  EXPECT_EQ(first->Id(), 2);
  EXPECT_EQ(logic->inits, 1) << "OnInit runs once per instance";
  EXPECT_EQ(logic->shows, 2);
  events.Update();
  EXPECT_EQ(succeeded, (std::vector<int>{1, 2}));

  // Another asset in the same group is never handed an unrelated instance.
  entities.HideEntity(2);
  entities.ShowEntity(3, kTruck, "Car");
  EXPECT_TRUE(entities.IsLoadingEntity(3));
  Frame();
  EXPECT_NE(entities.GetEntity(3), first);
  // The count includes both the hidden car and the shown truck.
  EXPECT_EQ(entities.GetEntityGroup("Car")->InstanceCount(), 2);

  // Unused for longer than the expire time (5 s): destroyed and the template given back.
  for (int i = 0; i < 40; ++i) Frame(0.1f);
  // About 4 s have passed since the car was hidden, still under 5; the next 30 frames bring it to
  // about 7.
  EXPECT_EQ(entities.GetEntityGroup("Car")->InstanceCount(), 2);
  for (int i = 0; i < 30; ++i) Frame(0.1f);
  EXPECT_EQ(entities.GetEntityGroup("Car")->InstanceCount(), 1) << "the shown truck stays";
  EXPECT_EQ(resources.ReferenceCount<TemplateAsset>(kCar), 0);
  EXPECT_EQ(resources.ReferenceCount<TemplateAsset>(kTruck), 1);
}

TEST_F(EntityManagerTest, CapacityLimitsHiddenInstances) {
  for (int id = 1; id <= 3; ++id) entities.ShowEntity(id, kCar, "Car");
  Frame();
  EXPECT_EQ(entities.GetEntityGroup("Car")->InstanceCount(), 3) << "shown entities are never released";
  for (int id = 1; id <= 3; ++id) entities.HideEntity(id);
  Frame(1.0f);
  // One second is far below the expire time, so the third instance went because of the capacity of
  // 2. Each remaining instance holds one template reference, hence 2 below.
  EXPECT_EQ(entities.GetEntityGroup("Car")->InstanceCount(), 2);
  EXPECT_EQ(resources.ReferenceCount<TemplateAsset>(kCar), 2);
}

TEST_F(EntityManagerTest, HideWhileLoadingCancelsAndGivesTheTemplateBack) {
  entities.ShowEntity(1, kCar, "Car");
  // The load is still pending, so there is no entity to hide yet. The id is freed at once, and
  // whatever the load brings must not turn into an entity, an event or a lasting reference.
  entities.HideEntity(1);
  EXPECT_FALSE(entities.IsLoadingEntity(1));
  Frame();
  EXPECT_FALSE(entities.HasEntity(1));
  EXPECT_TRUE(succeeded.empty());
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(resources.ReferenceCount<TemplateAsset>(kCar), 0);
  EXPECT_EQ(entities.GetEntityGroup("Car")->InstanceCount(), 0);

  // The id is free again, and a new show of it is not confused with the cancelled one.
  entities.ShowEntity(1, kCar, "Car");
  Frame();
  EXPECT_TRUE(entities.HasEntity(1));
  EXPECT_EQ(succeeded, std::vector<int>{1});
}

TEST_F(EntityManagerTest, FailuresAreQueuedWithAClearError) {
  // Entity 1 has to be shown first, so that the first case meets an id already in use.
  entities.ShowEntity(1, kCar, "Car");
  Frame();
  struct Case {
    int id;
    std::string asset, group, mentions;
  };
  const std::vector<Case> cases = {
      {1, kCar, "Car", "already shown"},
      {2, kCar, "Boats", "Boats"},
      {3, "Assets/Game/Entity/Missing.prefab", "Car", "Missing.prefab"},
      {4, "Assets/Game/Entity/Plain.prefab", "Car", "not an EntityLogic"},
      {5, "Assets/Game/Entity/NoLogic.prefab", "Car", "no logic"},
      {6, "Assets/Game/Entity/Broken.prefab", "Car", "sped"},
  };
  for (const Case& c : cases) entities.ShowEntity(c.id, c.asset, c.group);
  EXPECT_TRUE(failures.empty()) << "failures are queued, not delivered inside ShowEntity";
  Frame();
  ASSERT_EQ(failures.size(), cases.size());
  for (const Case& c : cases) {
    bool found = false;
    // Searched without regard to order, because requests refused at once and those that fail on
    // loading need not be queued in the order of the cases.
    for (const std::string& message : failures) found = found || message.find(c.mentions) != std::string::npos;
    EXPECT_TRUE(found) << "no failure mentions '" << c.mentions << "'";
    // Id 1 still belongs to the entity shown before, which its failed second show must not
    // disturb.
    if (c.id != 1) {
      EXPECT_FALSE(entities.HasEntity(c.id));
    }
  }
  EXPECT_EQ(entities.EntityCount(), 1);
  // A template that was read but could not become an entity must not stay referenced.
  for (const char* asset : {"Plain", "NoLogic", "Broken"})
    EXPECT_EQ(resources.ReferenceCount<TemplateAsset>(std::string("Assets/Game/Entity/") + asset + ".prefab"), 0);
  EXPECT_EQ(engine::World::Get().ObjectCount(), 1u + 3u) << "the group object and one car of three objects";
}

TEST_F(EntityManagerTest, AttachedEntitiesFollowTheirParentAndHideWithIt) {
  entities.ShowEntity(1, kCar, "Car");
  entities.ShowEntity(2, kTruck, "Car");
  Frame();
  // The path is looked up from the parent entity's own transform, so the child ends up under Roof
  // and not under the car's root.
  entities.AttachEntity(2, 1, "Body/Roof");
  Entity* child = entities.GetEntity(2);
  EXPECT_EQ(child->GameObject()->GetTransform().Parent(),
            entities.GetEntity(1)->GameObject()->GetTransform().Find("Body/Roof"));
  EXPECT_EQ(entities.GetParentEntity(2), entities.GetEntity(1));
  EXPECT_EQ(Logic(1)->attachedChildren, std::vector<int>{2});
  // Entity 2 already hangs on 1, so attaching 1 to 2 would close a circle. The next call fails for
  // another reason: the car has no Door below Body.
  EXPECT_THROW(entities.AttachEntity(1, 2), std::invalid_argument) << "a loop";
  EXPECT_THROW(entities.AttachEntity(2, 1, "Body/Door"), std::invalid_argument);

  entities.HideEntity(1);
  EXPECT_FALSE(entities.HasEntity(2));
  // The child went back under its group object instead of staying below Roof, so it is pooled
  // apart from its former parent. Its pointer can still be used because hiding does not destroy
  // the instance.
  EXPECT_EQ(&child->GameObject()->GetTransform().Parent()->GetGameObject(), child->Group()->Object());
}

}  // namespace

/*
 * Shows, hides, cancels and awaits entities through EntityUtility in a headless world. A request
 * returns its id at once, while the entity itself arrives in a later frame. So the tests that need
 * the entity step frames until a callback or coroutine has filled a local variable.
 */
#include <gtest/gtest.h>

#include "core/entities/entity_system.h"
#include "core/entities/entity_utility.h"
#include "core_fixture.h"
#include "framework/entity/entity.h"
#include "framework/entity/entity_logic.h"
#include "framework/task/task.h"
#include "framework/templates/logic_registry.h"

namespace game::testing {
namespace {

class ProbeEntity : public framework::EntityLogic {};

class EntitySystemTest : public CoreFixture {
 protected:
  // The base set-up runs first, because WriteContent needs its folder and AddEntityGroup needs the
  // framework it creates.
  void SetUp() override {
    CoreFixture::SetUp();
    framework::LogicRegistry::Register<ProbeEntity>("ProbeEntity");
    WriteContent("Entity/Probe.prefab", R"({"name": "Probe", "logic": "ProbeEntity"})");
    framework::Framework::Get().Entities().AddEntityGroup("Fx", 10, 20, 60, 0);
    SystemEntry::AddSystem(std::make_unique<EntitySystem>());
    Step();
  }
};

TEST_F(EntitySystemTest, IdsCountUpAndAreNeverReused) {
  std::vector<framework::Entity*> shown;
  auto keep = [&](framework::Entity* e) { shown.push_back(e); };
  EXPECT_EQ(EntityUtility::ShowEntity("Probe", "Fx", keep), 1);
  EXPECT_EQ(EntityUtility::ShowEntity("Probe", "Fx", keep), 2);
  ASSERT_TRUE(StepUntil([&] { return shown.size() == 2; }));
  EntityUtility::HideEntity(shown[0]);
  EntityUtility::HideEntity(0);   // ids of 0 and below are ignored
  EntityUtility::HideEntity(-1);
  // Hiding the entity with id 1 does not free that id, so the next request gets 3.
  EXPECT_EQ(EntityUtility::ShowEntity("Probe", "Fx", keep), 3);
  ASSERT_TRUE(StepUntil([&] { return shown.size() == 3; }));
  EXPECT_EQ(shown[2]->Id(), 3);
}

TEST_F(EntitySystemTest, CancelOnlyStopsAnEntityThatIsStillLoading) {
  int loading = EntityUtility::ShowEntity("Probe", "Fx");
  EXPECT_TRUE(EntityUtility::IsLoadingEntity(loading));
  // No frame has run since the request, so the entity is still loading here.
  EntityUtility::CancelEntityLoad(loading);
  EXPECT_FALSE(EntityUtility::IsLoadingEntity(loading));
  framework::Entity* loaded = nullptr;
  int id = EntityUtility::ShowEntity("Probe", "Fx", [&](framework::Entity* e) { loaded = e; });
  ASSERT_TRUE(StepUntil([&] { return loaded != nullptr; }));
  EntityUtility::CancelEntityLoad(id);
  EXPECT_TRUE(framework::Framework::Get().Entities().HasEntity(id));
}

TEST_F(EntitySystemTest, ShowEntityAsyncCompletesWithNothingForAMissingTemplate) {
  framework::Entity* found = nullptr;
  // A non-null start value, never dereferenced, so the null check at the end proves that the await
  // assigned it.
  framework::Entity* missing = reinterpret_cast<framework::Entity*>(1);
  bool done = false;
  // The coroutine reaches its captures through this lambda object, so the lambda has to stay alive
  // until done is set.
  auto run = [&]() -> framework::Task<void> {
    found = co_await EntityUtility::ShowEntityAsync("Probe", "Fx");
    missing = co_await EntityUtility::ShowEntityAsync("NoSuchTemplate", "Fx");
    done = true;
  };
  framework::TaskScheduler::Get().Spawn(run());
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_NE(found, nullptr);
  EXPECT_EQ(missing, nullptr);
}

}  // namespace
}  // namespace game::testing

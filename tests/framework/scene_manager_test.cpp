/*
 * Tests the loading of scenes from JSON files into the global engine world, including the
 * templates that scenes refer to. A load takes several steps: the scene file arrives, its
 * templates are requested, and once they are in, the objects are built and the callback runs.
 * Events about the outcome are queued and reach their subscribers only when the event pool is
 * updated. Tests step through this frame by frame, then check the callbacks, the events, the
 * world's roots and the reference counts of the assets.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/resource/resource_manager.h"
#include "framework/scene/scene_asset.h"
#include "framework/scene/scene_manager.h"
#include "framework/templates/template_asset.h"
#include "template_test_support.h"

using namespace framework;

namespace {

const std::string kGarage = "Assets/Game/Scenes/Garage.scene";
const std::string kLamp = "Assets/Game/Entity/Lamp.prefab";

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() : content("scenes") {
    template_test::RegisterMarker();
    content.Write("Entity/Lamp.prefab", R"({"name": "Lamp", "children": [{"name": "Bulb", "components": [{"type": "Marker", "count": 2}]}]})");
    // Three kinds of object: one written out in full, a template with its name and position
    // overridden, and a template that is only switched off.
    content.Write("Scenes/Garage.scene", R"({"objects": [
        {"name": "Floor", "components": [{"type": "Marker", "count": 9}]},
        {"template": "Assets/Game/Entity/Lamp.prefab", "name": "LeftLamp", "transform": {"position": [-2, 0, 0]}},
        {"template": "Assets/Game/Entity/Lamp.prefab", "active": false}]})");
    // The first object is valid and the second needs a missing template, so a partly built scene
    // would leave a Floor behind.
    content.Write("Scenes/Broken.scene", R"({"objects": [{"name": "Floor"}, {"template": "Assets/Game/Entity/Gone.prefab"}]})");
    content.Write("Scenes/Typo.scene", R"({"objects": [{"name": "Floor", "componets": []}]})");
    resources.SetContentRoot(content.Dir());
    for (int id : {FrameworkEventId::LoadSceneSuccess, FrameworkEventId::LoadSceneFailure,
                   FrameworkEventId::UnloadSceneSuccess})
      events.Subscribe(id, this, [this](const void*, const GameEventArgs& e) { delivered.push_back(e.Id()); });
  }
  ~SceneManagerTest() override {
    // Ends the scenes while the resources and events they refer to still exist, then empties the
    // world that the next test will share.
    scenes.Shutdown();
    engine::World::Get().Clear();
  }
  // One frame of the game loop. Resources go first so that finished loads reach the scenes, events
  // follow so that those raised in this frame are delivered in it, and destroyed objects are
  // removed last.
  void Frame() {
    resources.Update();
    scenes.Update();
    events.Update();
    engine::World::Get().FlushDestroyed();
  }
  // Callbacks write to log and progressSeen, apart from delivered, so a test can tell a direct
  // call from a queued event.
  LoadSceneCallbacks Callbacks() {
    LoadSceneCallbacks callbacks;
    callbacks.success = [this](const std::string& name, float, const UserData&) { log.push_back("loaded " + name); };
    callbacks.failure = [this](const std::string&, const std::string& error, const UserData&) {
      log.push_back("failed " + error);
    };
    callbacks.progress = [this](const std::string&, float progress, const UserData&) { progressSeen.push_back(progress); };
    return callbacks;
  }

  // Members are built in the order they are declared, so this empties the world before the
  // managers below exist.
  struct ClearWorld {
    ClearWorld() { engine::World::Get().Clear(); }
  } clearWorld;
  template_test::TempContent content;
  ResourceManager resources;
  EventPool events;
  // Declared after the two objects it is given, so it is built after them and destroyed before
  // them.
  SceneManager scenes{resources, events};
  std::vector<int> delivered;
  std::vector<std::string> log;
  std::vector<float> progressSeen;
};

TEST_F(SceneManagerTest, LoadBuildsRootsInALaterFrameAndUnloadDestroysThem) {
  scenes.LoadScene(kGarage, Callbacks());
  EXPECT_TRUE(scenes.SceneIsLoading(kGarage));
  Frame();  // the scene file arrives and asks for its template
  EXPECT_FALSE(scenes.SceneIsLoaded(kGarage));
  resources.Update();  // the template arrives: built, success called, the event still queued
  ASSERT_TRUE(scenes.SceneIsLoaded(kGarage));
  EXPECT_EQ(log, std::vector<std::string>{"loaded " + kGarage});
  EXPECT_TRUE(delivered.empty());
  events.Update();
  EXPECT_EQ(delivered, std::vector<int>{FrameworkEventId::LoadSceneSuccess});
  EXPECT_EQ(scenes.GetLoadedSceneNames(), std::vector<std::string>{kGarage});
  ASSERT_FALSE(progressSeen.empty());
  // The first report came before the load was complete, while the template was still awaited.
  EXPECT_LT(progressSeen.front(), 1.0f);

  std::vector<engine::GameObject*> roots = scenes.GetSceneRoots(kGarage);
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots[0]->Name(), "Floor");
  EXPECT_EQ(roots[0]->GetComponent<template_test::Marker>()->count, 9);
  EXPECT_EQ(roots[1]->Name(), "LeftLamp");
  EXPECT_EQ(roots[1]->GetTransform().LocalPosition(), engine::Vector3(-2, 0, 0));
  // With no name in the scene, the object takes the one from its template.
  EXPECT_EQ(roots[2]->Name(), "Lamp");
  EXPECT_FALSE(roots[2]->ActiveSelf());
  EXPECT_EQ(engine::World::Get().Roots().size(), 3u);
  EXPECT_EQ(resources.ReferenceCount<TemplateAsset>(kLamp), 1) << "a template used twice loads once";

  scenes.UnloadScene(kGarage);
  EXPECT_FALSE(scenes.SceneIsLoaded(kGarage));
  // The pointers can still be read here because destruction is only marked; the objects go when
  // the next Frame flushes them.
  for (engine::GameObject* root : roots) EXPECT_TRUE(root->IsDestroyed());
  // Assets are given back during UnloadScene itself, without waiting for a frame.
  EXPECT_EQ(resources.ReferenceCount<TemplateAsset>(kLamp), 0);
  EXPECT_EQ(resources.ReferenceCount<SceneAsset>(kGarage), 0);
  Frame();
  EXPECT_EQ(delivered.back(), FrameworkEventId::UnloadSceneSuccess);
  EXPECT_TRUE(engine::World::Get().Roots().empty());
}

TEST_F(SceneManagerTest, BrokenScenesFailWithTheFileNamedAndLeaveNothing) {
  scenes.LoadScene("Assets/Game/Scenes/Broken.scene", Callbacks());
  scenes.LoadScene("Assets/Game/Scenes/Typo.scene", Callbacks());
  scenes.LoadScene("Assets/Game/Scenes/Missing.scene", Callbacks());
  // Three frames leave time for the scene file, then for the template it asks for, with one to
  // spare.
  for (int i = 0; i < 3; ++i) Frame();
  ASSERT_EQ(log.size(), 3u);
  // Searches all messages, because the three loads need not fail in the order they were requested:
  // Broken has to wait for its template.
  auto mentioned = [&](const std::string& word) {
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(word) != std::string::npos; });
  };
  EXPECT_TRUE(mentioned("Gone.prefab"));
  EXPECT_TRUE(mentioned("componets"));
  EXPECT_TRUE(mentioned("Missing.scene"));
  EXPECT_EQ(std::count(delivered.begin(), delivered.end(), FrameworkEventId::LoadSceneFailure), 3);
  EXPECT_TRUE(scenes.GetLoadedSceneNames().empty());
  EXPECT_TRUE(engine::World::Get().Roots().empty());
  // The scene file itself did load, so its reference has to be given back when the template fails.
  EXPECT_EQ(resources.ReferenceCount<SceneAsset>("Assets/Game/Scenes/Broken.scene"), 0);
}

TEST_F(SceneManagerTest, UnloadWhileLoadingCancelsAndLoadingTwiceFails) {
  scenes.LoadScene(kGarage, Callbacks());
  scenes.LoadScene(kGarage, Callbacks());
  Frame();  // the scene file is in; its template is on the way
  EXPECT_EQ(log.size(), 1u) << "the second load of the same scene fails";
  // Cancels at the point where the scene asset is already held and the template is still queued;
  // both counts must be back at zero afterwards.
  scenes.UnloadScene(kGarage);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FALSE(scenes.SceneIsLoaded(kGarage));
  EXPECT_TRUE(engine::World::Get().Roots().empty());
  EXPECT_EQ(resources.ReferenceCount<TemplateAsset>(kLamp), 0);
  EXPECT_EQ(resources.ReferenceCount<SceneAsset>(kGarage), 0);
  EXPECT_EQ(log.size(), 1u) << "a cancelled load calls back nothing";
}

}  // namespace

// The frame runs its parts in one fixed order. Every part leaves a mark in a journal, and one
// frame's journal must read in that order: input, procedure, entities, scene behaviours, forms,
// systems, queued events, coroutines, tweens, late updates, drawing, then freeing.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/entity/entity_manager.h"
#include "framework/event/event_pool.h"
#include "framework/framework.h"
#include "framework/procedure/procedure_manager.h"
#include "framework/reference/reference_pool.h"
#include "framework/task/task.h"
#include "framework/templates/logic_registry.h"
#include "framework/ui/ui_manager.h"
#include "test_support/test_folder.h"
#include "tween/tween_factory.h"
#include "tween/tween_manager.h"

namespace app {
namespace {

// Null except inside Frame, so marks made while the fixture sets up or tears down are dropped.
std::vector<std::string>* journal = nullptr;
void Mark(const char* what) {
  if (journal) journal->push_back(what);
}

class JournalInput final : public engine::IInputSource {
 public:
  void Poll(std::vector<engine::PointerInput>&, engine::AppEvents&) override { Mark("input"); }
};

class JournalRenderer final : public engine::IRenderer {
 public:
  void Render() override { Mark("render"); }
  bool Screenshot(const std::string&) override { return false; }
  void Resize(int, int) override {}
};

// Gives the loop only an input source and a renderer that leave marks; the other devices are null.
// The step length comes from Frame, so no clock is needed.
class JournalPlatform final : public engine::IPlatform {
 public:
  std::string_view Name() const override { return "journal"; }
  engine::IRenderer* Renderer() override { return &renderer; }
  engine::IAudioDevice* AudioDevice() override { return nullptr; }
  engine::IInputSource* InputSource() override { return &input; }
  engine::IVibrator* Vibrator() override { return nullptr; }
  engine::IUrlOpener* UrlOpener() override { return nullptr; }
  engine::IClock* Clock() override { return nullptr; }
  JournalInput input;
  JournalRenderer renderer;
};

class JournalProcedure final : public framework::ProcedureBase {
 public:
  JournalProcedure() : ProcedureBase("JournalProcedure") {}
  void OnUpdate(framework::ProcedureOwner&, float, float) override { Mark("procedure"); }
};

class JournalEntity final : public framework::EntityLogic {
 protected:
  void OnUpdate(float, float) override { Mark("entity"); }
};

class JournalForm final : public framework::UIFormLogic {
 protected:
  void OnUpdate(float, float) override { Mark("form"); }
};

/** Leaves a mark when it is freed, which is after the frame that destroyed it has drawn. */
class FreedMarker final : public engine::Component {
 public:
  ~FreedMarker() override { Mark("freed"); }
};

/** A scene behaviour; its late update destroys a throwaway object every frame. */
class JournalBehaviour final : public engine::Behaviour {
 public:
  void Update() override { Mark("behaviour"); }
  // Created and destroyed within one late update, the object leaves its "freed" mark only after
  // "render", which shows that destruction waits for the end of the frame.
  void LateUpdate() override {
    Mark("late update");
    engine::GameObject* doomed = engine::GameObject::Create("doomed");
    doomed->AddComponent<FreedMarker>();
    engine::GameObject::Destroy(doomed);
  }
};

struct JournalEventArgs final : framework::GameEventArgs {
  static constexpr int EventId = 9001;
  int Id() const override { return EventId; }
  void Clear() override {}
};

/** Ticks with the systems and queues an event each tick, delivered later in the same frame. */
class JournalSystem final : public game::GameSystemBase {
 public:
  // Borrows a real system's id, which is free because no other system is added here.
  int Id() const override { return game::SystemId::EarningSystem; }
  void OnUpdate(float) override {
    Mark("system");
    // The subscription made in SetUp turns the delivery of this event into the "event" mark.
    framework::Framework::Get().Events().Fire(this, framework::ReferencePool::Acquire<JournalEventArgs>());
  }
};

// Waits before it marks, so spawning leaves no mark and each later resumption leaves one. The loop
// has no end; TearDown drops the task by clearing the scheduler.
framework::Task<void> EveryFrame() {
  for (;;) {
    co_await framework::NextFrame();
    Mark("task");
  }
}

class FrameOrder : public ::testing::Test {
 protected:
  // The framework comes first because the managers used below belong to it. The logic names are
  // registered and the prefab files written before the entity and the form that need them are
  // requested.
  void SetUp() override {
    engine::Time::Reset();
    framework::FrameworkConfig config;
    // Assets are read from the test's own folder: "Assets/Game/Entity/Journal.prefab" is the file
    // written below as "Entity/Journal.prefab".
    config.contentRoot = folder.Path().string();
    framework::Framework& fw = framework::Framework::Create(config);
    framework::LogicRegistry::Register<JournalEntity>("JournalEntity");
    framework::LogicRegistry::Register<JournalForm>("JournalForm");
    Write("Entity/Journal.prefab", R"({"logic": "JournalEntity"})");
    Write("UI/Form/Journal.prefab", R"({"rectTransform": {}, "logic": "JournalForm"})");

    std::vector<std::unique_ptr<framework::ProcedureBase>> procedures;
    procedures.push_back(std::make_unique<JournalProcedure>());
    fw.Procedures().Initialize(std::move(procedures));
    fw.Procedures().StartProcedure<JournalProcedure>();
    fw.Entities().AddEntityGroup("Journal", 60, 4, 60, 0);
    fw.Entities().ShowEntity(1, "Assets/Game/Entity/Journal.prefab", "Journal");
    fw.UI().AddUIGroup("Journal", 1);
    fw.UI().OpenUIForm("Assets/Game/UI/Form/Journal.prefab", "Journal");
    engine::GameObject::Create("behaviour")->AddComponent<JournalBehaviour>();
    // The fixture's address is the subscriber's key, and TearDown unsubscribes with the same id
    // and key.
    fw.Events().Subscribe(JournalEventArgs::EventId, this, [](const void*, const framework::GameEventArgs&) {
      Mark("event");
    });
    game::SystemEntry::AddSystem(std::make_unique<JournalSystem>());
    framework::TaskScheduler::Get().Spawn(EveryFrame());
    // A length of 1000 outlasts the test's seven frames of a sixtieth of a second, so the tween is
    // still running in the last of them.
    everyFrame = tween::Float(0, 1, 1000, [](float) { Mark("tween"); });
    // The optional puts off building the loop until the framework exists.
    loop.emplace(platform, systems);
  }

  // The unsubscribe still needs the framework, so the framework is destroyed after it. The
  // registry, scheduler, tween manager and world are shared by the whole process, so what this
  // test put there is removed before the next one.
  void TearDown() override {
    // Frame has already reset this unless Step threw, and then the pointer would lead to a vector
    // that is gone.
    journal = nullptr;
    systems.Disable();
    framework::TaskScheduler::Get().Clear();
    tween::TweenManager::Get().Clear();
    framework::Framework::Get().Events().Unsubscribe(JournalEventArgs::EventId, this);
    framework::Framework::Destroy();
    engine::World::Get().Clear();
    framework::LogicRegistry::Unregister("JournalEntity");
    framework::LogicRegistry::Unregister("JournalForm");
  }

  void Write(const std::string& relative, const std::string& text) {
    auto path = folder / relative;
    // An ofstream does not create missing folders and would fail without a word.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  /** The journal of one frame. */
  std::vector<std::string> Frame() {
    std::vector<std::string> marks;
    journal = &marks;
    loop->Step(1.0f / 60.0f);
    journal = nullptr;
    return marks;
  }

  game::testing::TestFolder folder{"frame-order"};
  JournalPlatform platform;
  game::SystemEntry systems;
  std::optional<FrameLoop> loop;
  tween::TweenPtr everyFrame;
};

TEST_F(FrameOrder, EveryPartOfTheGameHasItsTurnInOneFixedOrder) {
  // The first frames finish the template loads and let the new system join.
  for (int i = 0; i < 5; ++i) Frame();
  // Checked first, so that a template that failed to load is reported as such and not as a missing
  // mark below.
  ASSERT_TRUE(framework::Framework::Get().Entities().HasEntity(1));
  ASSERT_EQ(framework::Framework::Get().UI().GetAllLoadedUIForms().size(), 1u);

  // Whole lists are compared, so a part that runs twice or not at all fails the test as surely as
  // one out of turn.
  const std::vector<std::string> expected = {"input", "procedure", "entity",      "behaviour", "form",  "system",
                                             "event", "task",      "tween",       "late update", "render", "freed"};
  EXPECT_EQ(Frame(), expected);
  EXPECT_EQ(Frame(), expected) << "and again the next frame";
}

}  // namespace
}  // namespace app

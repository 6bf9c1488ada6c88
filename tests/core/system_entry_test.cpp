/*
 * Checks the life cycle of systems held by a SystemEntry: an added system is initialised at once,
 * waits as pending, becomes active in a tick and gets updates from the next tick on. The probe
 * writes its init, update and shutdown calls to a shared journal, so a test reads order as well as
 * count from it. The fixture owns the entry that the static calls act on, and the last test runs
 * without one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/system/system_entry.h"
#include "core/system/system_id.h"

namespace game {
namespace {

// Shared by the probes of a test and cleared in SetUp, since tests in one process would otherwise
// see each other's entries.
std::vector<std::string> journal;

class ProbeSystem : public GameSystemBase {
 public:
  ProbeSystem(int id, std::string name) : id(id), name(std::move(name)) {}
  int Id() const override { return id; }
  void OnInit() override { journal.push_back(name + ".init"); }
  void OnShutdown() override {
    GameSystemBase::OnShutdown();
    journal.push_back(name + ".shutdown");
  }
  void OnUpdate(float) override {
    journal.push_back(name + ".update");
    // The entry written after RemoveSelf proves that the call returns into the running update: the
    // probe is shut down inside it, yet must stay alive until the update ends.
    if (removeSelfOnUpdate) {
      RemoveSelf();
      journal.push_back(name + ".after-remove");
    }
  }
  bool removeSelfOnUpdate = false;

 private:
  int id;
  std::string name;
};

class SystemEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  ProbeSystem* Add(int id, const std::string& name) {
    auto system = std::make_unique<ProbeSystem>(id, name);
    ProbeSystem* raw = system.get();
    SystemEntry::AddSystem(std::move(system));
    return raw;
  }
  SystemEntry entry;
};

TEST_F(SystemEntryTest, AddedSystemIsFindableAtOnceButTicksOnlyAfterTheTick) {
  ProbeSystem* a = Add(SystemId::EarningSystem, "a");
  EXPECT_EQ(journal, (std::vector<std::string>{"a.init"}));
  EXPECT_EQ(SystemEntry::GetSystem(SystemId::EarningSystem), a);
  EXPECT_TRUE(SystemEntry::ContainSystem(SystemId::EarningSystem));
  entry.Tick(0.016f);  // still pending during this tick: not updated
  EXPECT_EQ(journal.size(), 1u);
  entry.Tick(0.016f);
  EXPECT_EQ(journal.back(), "a.update");
  EXPECT_EQ(entry.ActiveCount(), 1u);
}

TEST_F(SystemEntryTest, RemoveSelfFinishesTheUpdateAndLeavesAtTheEndOfTheTick) {
  ProbeSystem* a = Add(SystemId::AdSystem, "a");
  entry.Tick(0);
  a->removeSelfOnUpdate = true;
  journal.clear();
  entry.Tick(0);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.update", "a.shutdown", "a.after-remove"}));
  EXPECT_FALSE(SystemEntry::ContainSystem(SystemId::AdSystem));
  EXPECT_EQ(SystemEntry::GetSystem(SystemId::AdSystem), nullptr);
}

TEST_F(SystemEntryTest, ReplacingASystemInOneFrameKeepsTheOldUntilTheTick) {
  ProbeSystem* oldOne = Add(SystemId::LevelUpNoticeSystem, "old");
  entry.Tick(0);
  SystemEntry::RemoveSystem(SystemId::LevelUpNoticeSystem);
  ProbeSystem* newOne = Add(SystemId::LevelUpNoticeSystem, "new");
  EXPECT_FALSE(oldOne->Enabled());
  EXPECT_EQ(SystemEntry::GetSystem(SystemId::LevelUpNoticeSystem), oldOne);  // shut down, still found
  // The tick has to drop the old system before it admits the new one, or the new one would be
  // refused as a duplicate of an active id.
  entry.Tick(0);
  EXPECT_EQ(SystemEntry::GetSystem(SystemId::LevelUpNoticeSystem), newOne);
  EXPECT_TRUE(newOne->Enabled());
}

TEST_F(SystemEntryTest, AddThenRemoveBeforeTheTickNeverActivates) {
  Add(SystemId::GuideSystem, "g");
  SystemEntry::RemoveSystem(SystemId::GuideSystem);
  SystemEntry::RemoveSystem(SystemId::AirDropSystem);  // unknown id: nothing
  EXPECT_EQ(journal, (std::vector<std::string>{"g.init", "g.shutdown"}));
  entry.Tick(0);
  EXPECT_EQ(entry.ActiveCount(), 0u);
  EXPECT_FALSE(SystemEntry::ContainSystem(SystemId::GuideSystem));
}

TEST_F(SystemEntryTest, ASecondSystemForAnActiveIdIsRefused) {
  ProbeSystem* first = Add(SystemId::AudioSystem, "first");
  entry.Tick(0);
  Add(SystemId::AudioSystem, "second");
  entry.Tick(0);
  EXPECT_EQ(SystemEntry::GetSystem(SystemId::AudioSystem), first);
  // The newcomer was initialised when added, so refusing it in the tick takes a matching shutdown.
  EXPECT_EQ(journal.back(), "second.shutdown");
}

TEST_F(SystemEntryTest, DisableShutsDownActiveThenPendingOnceMore) {
  Add(SystemId::SceneSystem, "active");
  entry.Tick(0);
  SystemEntry::RemoveSystem(SystemId::SceneSystem);  // shut down this frame, still active
  Add(SystemId::EntitySystem, "pending");
  journal.clear();
  entry.Disable();
  // RemoveSystem already shut the active one down before the journal was cleared, so Disable calls
  // its OnShutdown a second time; a system has to tolerate that.
  EXPECT_EQ(journal, (std::vector<std::string>{"active.shutdown", "pending.shutdown"}));
}

TEST_F(SystemEntryTest, TypedAccessorWantsTheVeryClass) {
  struct Derived : ProbeSystem {
    Derived() : ProbeSystem(SystemId::EarningSystem, "derived") {}
  };
  SystemEntry::AddSystem(std::make_unique<Derived>());
  // Asking for the base class fails although a Derived is one: the match is on the exact type, not
  // on what a dynamic_cast would accept.
  EXPECT_EQ(GetSystemAs<ProbeSystem>(SystemId::EarningSystem), nullptr);
  EXPECT_NE(GetSystemAs<Derived>(SystemId::EarningSystem), nullptr);
}

TEST(SystemEntryWithout, AccessorsReturnNothing) {
  EXPECT_EQ(SystemEntry::Instance(), nullptr);
  EXPECT_EQ(SystemEntry::GetSystem(SystemId::GameDataSystem), nullptr);
  EXPECT_FALSE(SystemEntry::ContainSystem(SystemId::GameDataSystem));
  SystemEntry::RemoveSystem(SystemId::GameDataSystem);
}

}  // namespace
}  // namespace game

/*
 * Checks the order in which a procedure manager calls its procedures, by having each of them write
 * to one shared journal that the tests compare whole. The fixture registers three recording
 * procedures and keeps raw pointers to them, so a test can plant a hook that asks for a change
 * from inside a callback. Bad requests are tested both from outside, where they throw, and from
 * inside an update, where they end up in the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/procedure/procedure_manager.h"

using namespace framework;

namespace {
// Shared by all procedures so that the order between them is visible, not just the order within
// one.
std::vector<std::string> journal;

// Every call is written to the journal as "<name>.<operation>".
class Recording : public ProcedureBase {
 public:
  using ProcedureBase::ProcedureBase;
  void OnInit(ProcedureOwner&) override { journal.push_back(Name() + ".init"); }
  void OnEnter(ProcedureOwner& owner) override {
    journal.push_back(Name() + ".enter");
    // The hook runs after the journal entry, so an enter is written before any leave that the hook
    // itself causes.
    if (onEnter) onEnter(owner);
  }
  void OnUpdate(ProcedureOwner& owner, float elapsed, float real) override {
    // Times are written as whole tenths to keep the text exact: 0.5 and 1.0 become "5/10".
    journal.push_back(Name() + ".update " + std::to_string(int(elapsed * 10)) + "/" + std::to_string(int(real * 10)));
    if (onUpdate) onUpdate(owner);
  }
  void OnLeave(ProcedureOwner&, bool isShutdown) override {
    journal.push_back(Name() + (isShutdown ? ".shutdown" : ".leave"));
  }
  void OnDestroy(ProcedureOwner&) override { journal.push_back(Name() + ".destroy"); }
  std::function<void(ProcedureOwner&)> onEnter, onUpdate;
};
struct ProcedureLaunch : Recording {
  ProcedureLaunch() : Recording("ProcedureLaunch") {}
};
struct ProcedureMerge : Recording {
  ProcedureMerge() : Recording("ProcedureMerge") {}
};
struct ProcedureRace : Recording {
  ProcedureRace() : Recording("ProcedureRace") {}
};

class ProcedureManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    std::vector<std::unique_ptr<ProcedureBase>> list;
    list.push_back(std::make_unique<ProcedureLaunch>());
    list.push_back(std::make_unique<ProcedureMerge>());
    list.push_back(std::make_unique<ProcedureRace>());
    manager.Initialize(std::move(list));
    // The manager owns the procedures, so these pointers are good only as long as it keeps them.
    launch = manager.GetProcedure<ProcedureLaunch>();
    merge = manager.GetProcedure<ProcedureMerge>();
    race = manager.GetProcedure<ProcedureRace>();
    // Drops what was written during Initialize, so the expected journals begin with the first
    // enter.
    journal.clear();
  }
  ProcedureManager manager;
  ProcedureLaunch* launch = nullptr;
  ProcedureMerge* merge = nullptr;
  ProcedureRace* race = nullptr;
};
}  // namespace

TEST_F(ProcedureManagerTest, LifecycleRunsInOrderAndShutdownLeavesThenDestroysAll) {
  manager.StartProcedure("ProcedureLaunch");
  manager.Update(0.5f, 1.0f);
  manager.Update(0.5f, 1.0f);
  // Procedure time adds up the first argument of Update: two steps of 0.5 give 1.0, where the
  // second argument would have given 2.0.
  EXPECT_FLOAT_EQ(manager.CurrentProcedureTime(), 1.0f);
  manager.ChangeProcedure<ProcedureMerge>();
  EXPECT_EQ(manager.CurrentProcedure(), merge);
  EXPECT_FLOAT_EQ(manager.CurrentProcedureTime(), 0);
  manager.Shutdown();
  // Only the current procedure is told about the shutdown; Launch had already left in the ordinary
  // way. All three are then destroyed in the order they were registered, including Race, which was
  // never entered.
  EXPECT_EQ(journal, (std::vector<std::string>{"ProcedureLaunch.enter", "ProcedureLaunch.update 5/10",
                                               "ProcedureLaunch.update 5/10", "ProcedureLaunch.leave",
                                               "ProcedureMerge.enter", "ProcedureMerge.shutdown",
                                               "ProcedureLaunch.destroy", "ProcedureMerge.destroy",
                                               "ProcedureRace.destroy"}));
  EXPECT_EQ(manager.CurrentProcedure(), nullptr);
}

TEST_F(ProcedureManagerTest, ChangingFromInsideEnterAndUpdateIsSafe) {
  // The launch hands over to the garage from its OnEnter; the garage goes racing from OnUpdate.
  launch->onEnter = [](ProcedureOwner& owner) { owner.ChangeProcedure("ProcedureMerge"); };
  merge->onUpdate = [](ProcedureOwner& owner) { owner.ChangeProcedure<ProcedureRace>(); };
  manager.StartProcedure<ProcedureLaunch>();
  // The change asked for in OnEnter is complete by the time StartProcedure returns.
  EXPECT_EQ(manager.CurrentProcedure(), merge);
  manager.Update(0.1f, 0.1f);
  EXPECT_EQ(manager.CurrentProcedure(), race);
  // Race was entered during the previous Update but not updated in it; its first update comes only
  // now.
  manager.Update(0.1f, 0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"ProcedureLaunch.enter", "ProcedureLaunch.leave", "ProcedureMerge.enter",
                                               "ProcedureMerge.update 1/1", "ProcedureMerge.leave",
                                               "ProcedureRace.enter", "ProcedureRace.update 1/1"}));
}

TEST_F(ProcedureManagerTest, BadRequestsAreRejectedAndThrowingProceduresAreLogged) {
  EXPECT_THROW(manager.ChangeProcedure<ProcedureMerge>(), std::logic_error);  // nothing started
  EXPECT_THROW(manager.StartProcedure("ProcedureNowhere"), std::invalid_argument);
  manager.StartProcedure<ProcedureLaunch>();
  EXPECT_THROW(manager.StartProcedure<ProcedureMerge>(), std::logic_error);
  EXPECT_TRUE(manager.HasProcedure("ProcedureRace"));
  EXPECT_FALSE(manager.HasProcedure("ProcedureFirstRace"));

  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { errors.emplace_back(m); });
  launch->onUpdate = [](ProcedureOwner& owner) { owner.ChangeProcedure("ProcedureNowhere"); };
  manager.Update(0.1f, 0.1f);
  // The sink refers to the local errors vector, so it is removed before that vector goes away.
  engine::Log::SetSink(nullptr);
  // The exception thrown by the inner ChangeProcedure does not escape Update. It is logged once,
  // with the procedure and the callback named, and the current procedure stays as it was.
  EXPECT_EQ(manager.CurrentProcedure(), launch);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("ProcedureLaunch.OnUpdate"), std::string::npos);
  EXPECT_NE(errors[0].find("no procedure named ProcedureNowhere"), std::string::npos);

  ProcedureManager other;
  std::vector<std::unique_ptr<ProcedureBase>> twins;
  // Two instances of one type also share one name, which Initialize refuses.
  twins.push_back(std::make_unique<ProcedureLaunch>());
  twins.push_back(std::make_unique<ProcedureLaunch>());
  EXPECT_THROW(other.Initialize(std::move(twins)), std::invalid_argument);
}

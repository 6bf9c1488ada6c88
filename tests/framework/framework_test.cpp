/*
 * Drives the global framework instance through one whole life: absent, created, running a
 * procedure, destroyed and destroyed again. The steps depend on each other, since each check
 * relies on the state left by the one before. The procedure fires a pooled event while shutdown is
 * under way, and the pool counters read afterwards show where that event ended up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/framework.h"
#include "framework/reference/reference_pool.h"

using namespace framework;

namespace {
struct NoticeEventArgs : GameEventArgs {
  int Id() const override { return 7; }
  void Clear() override {}
};

// Fires an event as it leaves at shutdown, as a phase that announces its end would.
struct ProcedureGarage : ProcedureBase {
  ProcedureGarage() : ProcedureBase("ProcedureGarage") {}
  void OnLeave(ProcedureOwner&, bool isShutdown) override {
    leftAtShutdown = isShutdown;
    sawFramework = Framework::Exists();
    Framework::Get().Events().Fire(this, ReferencePool::Acquire<NoticeEventArgs>());
  }
  // Static because the procedure is moved into the framework, and the test reads these flags only
  // after Destroy.
  static inline bool leftAtShutdown = false;
  static inline bool sawFramework = false;
};
}  // namespace

TEST(FrameworkTest, OneInstanceWhoseShutdownLetsProceduresUseItAndReturnsPooledEvents) {
  EXPECT_FALSE(Framework::Exists());
  EXPECT_THROW(Framework::Get(), std::logic_error);
  Framework& fw = Framework::Create({.contentRoot = "/tmp", .editorResourceMode = true});
  EXPECT_THROW(Framework::Create({}), std::logic_error);
  EXPECT_EQ(&Framework::Get(), &fw);
  EXPECT_TRUE(fw.EditorResourceMode());
  EXPECT_EQ(fw.Resources().ContentRoot(), "/tmp");

  std::vector<std::unique_ptr<ProcedureBase>> procedures;
  procedures.push_back(std::make_unique<ProcedureGarage>());
  fw.Procedures().Initialize(std::move(procedures));
  EXPECT_EQ(fw.Config().entranceProcedure, "ProcedureLaunch");
  fw.Procedures().StartProcedure("ProcedureGarage");
  int delivered = 0;
  fw.Events().Subscribe(7, &delivered, [&](const void*, const GameEventArgs&) { ++delivered; });

  Framework::Destroy();
  EXPECT_FALSE(Framework::Exists());
  EXPECT_TRUE(ProcedureGarage::leftAtShutdown);
  EXPECT_TRUE(ProcedureGarage::sawFramework);
  // The handler listens for id 7, the id of the fired event, yet it is not called: an event queued
  // during shutdown goes back to the pool undelivered.
  EXPECT_EQ(delivered, 0);
  ReferencePoolInfo info = ReferencePool::GetInfo<NoticeEventArgs>();
  EXPECT_EQ(info.usingCount, 0u);
  EXPECT_EQ(info.unusedCount, 0u);  // and the pool was emptied last
  Framework::Destroy();             // a second destroy does nothing
}

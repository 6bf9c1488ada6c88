/*
 * Exercises a static pool that lends out objects by type, clears them on release and lends them
 * again. Tests compare pointers to see reuse and read the per-type counters to see the
 * bookkeeping, while the fixture collects error messages from the log. Because the pool outlives
 * each test, every test gives back what it borrowed and the teardown empties the rest.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/reference/reference_pool.h"

using namespace framework;

namespace {
struct Request : IReference {
  int value = 0;
  void Clear() override { value = 0; }
};
struct OtherRequest : IReference {
  void Clear() override {}
};
struct ThrowingClear : IReference {
  void Clear() override { throw std::runtime_error("clear broke"); }
};

class ReferencePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) {
      // Only errors are kept, so other log output cannot upset the counts in the tests.
      if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it must be gone before the fixture is.
    engine::Log::SetSink(nullptr);
    ReferencePool::ClearAll();
  }
  std::vector<std::string> errors;
};
}  // namespace

TEST_F(ReferencePoolTest, ReleasedInstanceIsClearedAndReusedByItsOwnTypeOnly) {
  Request* first = ReferencePool::Acquire<Request>();
  first->value = 7;
  ReferencePool::Release(first);
  // Reading through the pointer after the release works here because the pool keeps the instance
  // instead of deleting it.
  EXPECT_EQ(first->value, 0);

  OtherRequest* other = ReferencePool::Acquire<OtherRequest>();
  EXPECT_NE(static_cast<void*>(other), static_cast<void*>(first));
  Request* again = ReferencePool::Acquire<Request>();
  EXPECT_EQ(again, first);
  Request* fresh = ReferencePool::Acquire<Request>();
  EXPECT_NE(fresh, first);

  ReferencePoolInfo info = ReferencePool::GetInfo<Request>();
  // Request was acquired three times (first, again, fresh) and released once, so two are out and
  // none is waiting. The OtherRequest is counted under its own type.
  EXPECT_EQ(info.usingCount, 2u);
  EXPECT_EQ(info.unusedCount, 0u);
  EXPECT_EQ(info.acquireCount, 3u);
  EXPECT_EQ(info.releaseCount, 1u);
  ReferencePool::Release(again);
  ReferencePool::Release(fresh);
  ReferencePool::Release(other);
  EXPECT_EQ(ReferencePool::GetInfo<Request>().unusedCount, 2u);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ReferencePoolTest, DoubleAndForeignReleaseAreLoggedAndLeaveThePoolIntact) {
  Request* r = ReferencePool::Acquire<Request>();
  ReferencePool::Release(r);
  ReferencePool::Release(r);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("released twice"), std::string::npos);

  // Lives on the stack, so a pool that took it in would later hand out or free memory it does not
  // own.
  Request notPooled;
  ReferencePool::Release(&notPooled);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[1].find("not acquired"), std::string::npos);

  ReferencePoolInfo info = ReferencePool::GetInfo<Request>();
  // Neither the repeated nor the foreign release was counted: one instance is waiting and one
  // release is on record.
  EXPECT_EQ(info.unusedCount, 1u);
  EXPECT_EQ(info.releaseCount, 1u);
  // Had the second release been kept, both acquisitions would return the same object.
  Request* a = ReferencePool::Acquire<Request>();
  Request* b = ReferencePool::Acquire<Request>();
  EXPECT_NE(a, b);
  ReferencePool::Release(a);
  ReferencePool::Release(b);
}

TEST_F(ReferencePoolTest, ThrowingClearIsLoggedAndTheInstanceStillComesBack) {
  ThrowingClear* t = ReferencePool::Acquire<ThrowingClear>();
  ReferencePool::Release(t);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("clear broke"), std::string::npos);
  // An exception from Clear does not keep the instance marked as borrowed.
  EXPECT_EQ(ReferencePool::GetInfo<ThrowingClear>().usingCount, 0u);
  ThrowingClear* again = ReferencePool::Acquire<ThrowingClear>();
  EXPECT_EQ(again, t);
  ReferencePool::Release(again);  // the pool as the test found it
}

TEST_F(ReferencePoolTest, ClearAllFreesUnusedButKeepsBorrowedInstancesReleasable) {
  Request* kept = ReferencePool::Acquire<Request>();
  ReferencePool::Release(ReferencePool::Acquire<Request>());
  ReferencePool::ClearAll();
  ReferencePoolInfo info = ReferencePool::GetInfo<Request>();
  EXPECT_EQ(info.unusedCount, 0u);
  // The two acquisitions are forgotten and the unused instance is freed, but the one still held by
  // the test stays on the books. That is why its release below logs no error.
  EXPECT_EQ(info.usingCount, 1u);
  EXPECT_EQ(info.acquireCount, 0u);
  ReferencePool::Release(kept);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(ReferencePool::GetInfo<Request>().unusedCount, 1u);
}

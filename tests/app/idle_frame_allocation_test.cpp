// An idle garage frame allocates nothing: this program replaces the global allocation functions
// (and the big-number library's) with ones that count while a test asks them to, on the main
// thread only, and runs the real headless garage for a few hundred frames with nothing moving.
#include <gmp.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "app/procedures/procedure_merge_test.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "garage/forms/car_merge_main_form.h"
#include "garage/forms/rolling_number.h"
#include "garage/rewards/burst_animator.h"
#include "test_support/headless_game_test.h"

namespace {

// Counts heap requests by replacing the global new operators and GMP's memory hooks with helpers
// that add to one running total while the calling thread's flag is set. An AllocationCount raises
// that flag for its scope and reports how far the total has moved since it was built. The tests
// therefore bring the game to a steady state first, open the scope around the measured frames
// alone, and judge the number once it has closed. Direct malloc calls bypass these helpers and are
// not counted.
thread_local bool counting = false;
std::atomic<long> allocations{0};

// A zero-size new must still yield a non-null pointer, while malloc(0) may return null, so zero
// becomes one byte. The count goes up before malloc runs, so a failed request is counted as well.
void* Allocate(std::size_t size) {
  if (counting) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  if (counting) allocations.fetch_add(1, std::memory_order_relaxed);
  const auto alignment = static_cast<std::size_t>(align);
  // Rounds the size up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at
  // alignment 64 become (100 + 63) / 64 * 64 = 128. A size of 0 stays 0 and is replaced by one
  // full alignment block below.
  const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
  if (void* p = std::aligned_alloc(alignment, rounded ? rounded : alignment)) return p;
  throw std::bad_alloc();
}

void* CountedGmpAlloc(std::size_t size) { return Allocate(size); }
// A resize counts as one allocation even when realloc grows the block in place. The old size GMP
// passes is not needed.
void* CountedGmpRealloc(void* p, std::size_t, std::size_t size) {
  if (counting) allocations.fetch_add(1, std::memory_order_relaxed);
  return std::realloc(p, size);
}
void CountedGmpFree(void* p, std::size_t) { std::free(p); }

/** Counts the allocations made on this thread while it lives. */
class AllocationCount {
 public:
  // The total is remembered, not reset. Scopes must not be nested on one thread: the end of the
  // inner one would switch counting off for the outer one too.
  AllocationCount() : start(allocations.load()) { counting = true; }
  ~AllocationCount() { counting = false; }
  long Made() const { return allocations.load() - start; }

 private:
  long start;
};

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The nothrow forms report failure as null. The exception has to be caught here, because one
// leaving a noexcept function ends the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// Both malloc and aligned_alloc memory may go to free, so the delete forms share it. They are
// replaced together with new so that each block is released by the matching allocator.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace app {
namespace {

class IdleFrame : public game::testing::HeadlessGameTest {
 protected:
  // GMP's hooks hold for the whole process. Null arguments restore its defaults, which also rest
  // on malloc and free, so a number that outlives the switch can still be released.
  static void SetUpTestSuite() { mp_set_memory_functions(&CountedGmpAlloc, &CountedGmpRealloc, &CountedGmpFree); }
  static void TearDownTestSuite() { mp_set_memory_functions(nullptr, nullptr, nullptr); }
};

TEST_F(IdleFrame, AnIdleGarageFrameAllocatesNothing) {
  // An empty garage: no car earns, so nothing moves on screen.
  game::testing::GameStart start;
  start.entrance = "ProcedureMergeTest";
  start.save.emplace();
  start.save->raceLevel = 2;
  start.save->slotCarLevels.fill(0);
  ASSERT_NO_FATAL_FAILURE(StartGame(start));
  auto* garage = framework::Framework::Get().Procedures().GetProcedure<game::ProcedureMergeTest>();
  ASSERT_TRUE(RunUntil([&] {
    return garage && garage->IsLoaded() && game::UIUtility::IsUIFormOpen(game::UIFormId::CarMergeMainForm);
  }));
  RunFor(3.0f);  // opening animations end, the first lazy buffers are grown
  ASSERT_TRUE(game::UIUtility::GetUIForm<game::CarMergeMainForm>(game::UIFormId::CarMergeMainForm)->CoinBurst()->IsIdle());

  long made = 0;
  {
    AllocationCount count;
    for (int frame = 0; frame < 400; ++frame) game->Step();
    // Read inside the scope and checked outside it, so that nothing the test framework allocates
    // for the check is counted.
    made = count.Made();
  }
  EXPECT_EQ(made, 0) << "allocations in 400 idle garage frames";
}

TEST_F(IdleFrame, ARollingCoinCounterAllocatesNothingWhileItRolls) {
  // The garage loads the unit table the counter's display reads.
  StartGame("ProcedureMergeTest");
  auto* garage = framework::Framework::Get().Procedures().GetProcedure<game::ProcedureMergeTest>();
  ASSERT_TRUE(RunUntil([&] { return garage && garage->IsLoaded(); }));
  auto* object = engine::GameObject::Create<engine::RectTransform>("rolling counter");
  auto& label = object->AddComponent<engine::Text>();
  game::RollingNumber counter;
  counter.Attach(&label);
  // From 29 digits up to 31 and back down, across unit suffixes.
  const game::BigInteger low = game::BigNumberUtility::ParseBigInteger("12345678901234567890123456789");
  const game::BigInteger high = game::BigNumberUtility::ParseBigInteger("9876543210987654321098765432109");
  for (const game::BigInteger* to : {&high, &low}) {
    // Starts from the opposite end, so the first pass rolls up from low to high and the second
    // rolls back down.
    counter.JumpTo(*to == high ? low : high);
    counter.RollTo(*to, 2.0f);
    long made = 0;
    int changes = 0;
    std::string before;
    // Room taken before counting starts lets the copies of the label text below reuse this buffer,
    // as long as the text fits in 64 characters.
    before.reserve(64);
    {
      AllocationCount count;
      // 100 frames of 1/60 s make about 1.67 s, short of the 2 s roll, so the counter is still
      // rolling at the end.
      for (int frame = 0; frame < 100; ++frame) {
        before = label.GetText();
        counter.Update(1.0f / 60.0f);
        changes += label.GetText() != before;
      }
      made = count.Made();
    }
    EXPECT_TRUE(counter.IsRolling());
    EXPECT_GT(changes, 10) << "the text rolled";
    EXPECT_EQ(made, 0) << "allocations in 100 rolling frames";
  }
  engine::GameObject::Destroy(object);
}

TEST_F(IdleFrame, TheCounterSeesAnAllocation) {
  // The test above would pass on a counter that sees nothing.
  AllocationCount count;
  // Storing the pointer in a volatile static keeps the compiler from dropping the new and delete
  // pair, which it may do when the result is unused.
  static int* volatile kept;
  kept = new int(3);
  mpz_t big;
  mpz_init_set_str(big, "123456789012345678901234567890", 10);
  // One allocation comes from the int and at least one from GMP's storage for the 30-digit number.
  EXPECT_GE(count.Made(), 2);
  mpz_clear(big);
  delete kept;
}

}  // namespace
}  // namespace app

/*
 * Tests how EventPool delivers events: Fire queues until Update, FireNow delivers at once, and
 * handlers are found by event id and owner. Events come from ReferencePool as plain pointers and
 * are handed over when fired; the event pool releases them after delivery or on Shutdown, so
 * several tests check the reference pool's counters. Record notes what a handler saw, and a log
 * sink collects the errors caused by handlers that throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/reference/reference_pool.h"

using namespace framework;

namespace {
struct PingEventArgs : GameEventArgs {
  static constexpr int EventId = 1;
  int Id() const override { return EventId; }
  void Clear() override { value = 0; }
  // The caller does not release the result; firing it hands that duty to the event pool.
  static PingEventArgs* Create(int value) {
    auto* e = ReferencePool::Acquire<PingEventArgs>();
    e->value = value;
    return e;
  }
  int value = 0;
};
struct PongEventArgs : GameEventArgs {
  int Id() const override { return 2; }
  void Clear() override {}
};

// The -1 marks an event that is not a ping, which is why a pong is recorded as "pong2:-1".
int ValueOf(const GameEventArgs& e) {
  auto* ping = dynamic_cast<const PingEventArgs*>(&e);
  return ping ? ping->value : -1;
}

class EventPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) {
      if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
  }
  void TearDown() override {
    // Shutdown releases events still queued, so it has to run before the reference pool is
    // cleared. The sink captures this fixture and must be gone before the fixture is, and ClearAll
    // keeps one test's counts out of the next.
    events.Shutdown();
    engine::Log::SetSink(nullptr);
    ReferencePool::ClearAll();
  }
  /** Subscribes owner to id with a handler that records "<name>:<value>". */
  void Record(int id, const void* owner, std::string name) {
    events.Subscribe(id, owner, [this, name](const void*, const GameEventArgs& e) {
      seen.push_back(name + ":" + std::to_string(ValueOf(e)));
    });
  }
  EventPool events;
  std::vector<std::string> seen;
  std::vector<std::string> errors;
  // Only the addresses matter: they serve as owner keys and as a sender.
  int ownerA = 0, ownerB = 0, ownerC = 0;
};
}  // namespace

TEST_F(EventPoolTest, QueuedEventsWaitForUpdateAndImmediateOnesDoNot) {
  Record(PingEventArgs::EventId, &ownerA, "a");
  const void* sender = nullptr;
  events.Subscribe(PingEventArgs::EventId, &ownerB, [&](const void* s, const GameEventArgs&) { sender = s; });

  events.Fire(&ownerC, PingEventArgs::Create(1));
  events.Fire(&ownerC, PingEventArgs::Create(2));
  events.FireNow(&ownerC, PingEventArgs::Create(3));
  EXPECT_EQ(seen, (std::vector<std::string>{"a:3"}));
  EXPECT_EQ(sender, &ownerC);
  // FireNow overtook the two queued events without draining them.
  EXPECT_EQ(events.QueuedCount(), 2u);

  events.Update();
  EXPECT_EQ(seen, (std::vector<std::string>{"a:3", "a:1", "a:2"}));
  // Every delivered event is back in the pool, cleared.
  ReferencePoolInfo info = ReferencePool::GetInfo<PingEventArgs>();
  EXPECT_EQ(info.usingCount, 0u);
  EXPECT_EQ(info.releaseCount, 3u);
  EXPECT_EQ(info.unusedCount, 3u);
}

TEST_F(EventPoolTest, EventFiredWhileDeliveringWaitsForTheNextUpdate) {
  events.Subscribe(PingEventArgs::EventId, &ownerA, [&](const void*, const GameEventArgs& e) {
    seen.push_back(std::to_string(ValueOf(e)));
    events.Fire(&ownerA, PingEventArgs::Create(ValueOf(e) + 1));
  });
  events.Fire(nullptr, PingEventArgs::Create(0));
  events.Update();
  events.Update();
  events.Update();
  // Each Update delivers only what was queued when it began: 0, then 1, then 2, with 3 still
  // waiting. Delivering new events as well would never end here, since the handler fires another
  // one every time.
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(events.QueuedCount(), 1u);
}

TEST_F(EventPoolTest, SubscriptionChangesDuringDeliveryApplyAtOnce) {
  // a removes b and itself and adds c, all while the first event is being delivered.
  events.Subscribe(PingEventArgs::EventId, &ownerA, [&](const void*, const GameEventArgs& e) {
    seen.push_back("a:" + std::to_string(ValueOf(e)));
    events.Unsubscribe(PingEventArgs::EventId, &ownerB);
    events.Unsubscribe(PingEventArgs::EventId, &ownerA);
    Record(PingEventArgs::EventId, &ownerC, "c");
  });
  Record(PingEventArgs::EventId, &ownerB, "b");

  events.FireNow(nullptr, PingEventArgs::Create(1));
  // b was subscribed when delivery began, yet it is skipped once removed; c, added during
  // delivery, first hears the second event.
  EXPECT_EQ(seen, (std::vector<std::string>{"a:1"}));
  EXPECT_FALSE(events.Check(PingEventArgs::EventId, &ownerA));
  EXPECT_FALSE(events.Check(PingEventArgs::EventId, &ownerB));
  EXPECT_TRUE(events.Check(PingEventArgs::EventId, &ownerC));

  events.FireNow(nullptr, PingEventArgs::Create(2));
  EXPECT_EQ(seen, (std::vector<std::string>{"a:1", "c:2"}));
}

TEST_F(EventPoolTest, ThrowingHandlerIsLoggedAndTheOthersStillGetTheEvent) {
  Record(PingEventArgs::EventId, &ownerA, "a");
  events.Subscribe(PingEventArgs::EventId, &ownerB,
                   [](const void*, const GameEventArgs&) { throw std::runtime_error("handler broke"); });
  Record(PingEventArgs::EventId, &ownerC, "c");
  events.Fire(nullptr, PingEventArgs::Create(5));
  events.Update();
  EXPECT_EQ(seen, (std::vector<std::string>{"a:5", "c:5"}));
  ASSERT_EQ(errors.size(), 1u);
  // The number is the event id, not the value 5 that the event carries.
  EXPECT_NE(errors[0].find("event 1"), std::string::npos);
  EXPECT_NE(errors[0].find("handler broke"), std::string::npos);
  // The exception did not keep the event from being released.
  EXPECT_EQ(ReferencePool::GetInfo<PingEventArgs>().usingCount, 0u);
}

TEST_F(EventPoolTest, HandlersAreBoundByIdAndOwner) {
  Record(PingEventArgs::EventId, &ownerA, "ping");
  Record(2, &ownerA, "pong");
  Record(2, &ownerA, "pong2");  // same owner and id: replaces
  EXPECT_EQ(events.Count(2), 1u);
  int unhandled = 0;
  events.SetDefaultHandler([&](const void*, const GameEventArgs&) { ++unhandled; });

  // This one reaches pong2 and therefore not the default handler. After Unsubscribe the same kind
  // of event finds no handler and is counted as unhandled.
  events.FireNow(nullptr, ReferencePool::Acquire<PongEventArgs>());
  events.Unsubscribe(2, &ownerA);
  events.FireNow(nullptr, ReferencePool::Acquire<PongEventArgs>());
  EXPECT_EQ(seen, (std::vector<std::string>{"pong2:-1"}));
  EXPECT_EQ(unhandled, 1);
  EXPECT_TRUE(events.Check(PingEventArgs::EventId, &ownerA));
  // The owner is half of the key needed to unsubscribe, so null is refused.
  EXPECT_THROW(events.Subscribe(3, nullptr, [](const void*, const GameEventArgs&) {}), std::invalid_argument);
  EXPECT_THROW(events.Fire(nullptr, nullptr), std::invalid_argument);
}

TEST_F(EventPoolTest, ShutdownReturnsQueuedEventsWithoutDelivering) {
  Record(PingEventArgs::EventId, &ownerA, "a");
  events.Fire(nullptr, PingEventArgs::Create(1));
  // TearDown calls Shutdown once more, so a second call has to work too.
  events.Shutdown();
  events.Update();
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(ReferencePool::GetInfo<PingEventArgs>().usingCount, 0u);
  EXPECT_EQ(events.Count(PingEventArgs::EventId), 0u);
}

namespace {
struct OpenRequest : IReference {
  int formId = 0;
  void Clear() override { formId = 0; }
};
// Shares its base with OpenRequest but is a different type, so asking for it must give null and
// not a wrongly typed pointer.
struct OtherRequest : IReference {
  void Clear() override {}
};
}  // namespace

TEST_F(EventPoolTest, FrameworkEventCarriesTheCallersRequestBack) {
  OpenRequest* request = ReferencePool::Acquire<OpenRequest>();
  request->formId = 4;
  const OpenRequest* received = nullptr;
  const OtherRequest* wrong = nullptr;
  events.Subscribe(OpenUIFormSuccessEventArgs::EventId, &ownerA, [&](const void*, const GameEventArgs& e) {
    auto& args = static_cast<const OpenUIFormSuccessEventArgs&>(e);
    received = UserDataAs<OpenRequest>(args.userData);
    wrong = UserDataAs<OtherRequest>(args.userData);
  });
  // The request goes in as a pointer to its base; UserDataAs has to find the actual type again.
  auto* e = OpenUIFormSuccessEventArgs::Create(12, nullptr, 0.5f, static_cast<IReference*>(request));
  EXPECT_GE(e->Id(), 10000);
  events.FireNow(nullptr, e);
  EXPECT_EQ(received, request);
  EXPECT_EQ(wrong, nullptr);
  // Back in the pool, the event no longer holds the request.
  EXPECT_FALSE(e->userData.has_value());
  // The event may still be read here, since a released one stays in the reference pool until that
  // is cleared.
  EXPECT_EQ(e->serialId, 0);

  auto shared = std::make_shared<OpenRequest>();
  // Shared and raw pointers are both unwrapped, while a plain int gives null.
  EXPECT_EQ(UserDataAs<OpenRequest>(UserData(shared)), shared.get());
  EXPECT_EQ(UserDataAs<OpenRequest>(UserData(request)), request);
  EXPECT_EQ(UserDataAs<OpenRequest>(UserData(42)), nullptr);
  // The event only carried the request and did not release it, so the test that acquired it does.
  ReferencePool::Release(request);
}

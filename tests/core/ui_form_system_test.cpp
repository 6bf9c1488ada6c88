/*
 * Drives UIFormSystem frame by frame: requests are made directly or through a queue, and StepUntil
 * runs frames until the form is open, as opening takes time. A queued form holds the head of the
 * queue until it is closed or its template fails to load, and then the next one starts. The other
 * tests cover repeated requests, the opened and closed events, canvas distances and the awaitable
 * way to open a form.
 */
#include <gtest/gtest.h>

#include "core/events/game_events.h"
#include "core/events/ui_form_closed_event_args.h"
#include "core/events/ui_form_opened_event_args.h"
#include "core/ui/ui_form_system.h"
#include "core/ui/ui_utility.h"
#include "core_fixture.h"
#include "engine/ui/canvas.h"
#include "framework/task/task.h"
#include "framework/templates/logic_registry.h"
#include "framework/ui/ui_form_logic.h"

namespace game::testing {
namespace {

class ProbeForm : public framework::UIFormLogic {};

class UIFormSystemTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    framework::LogicRegistry::Register<ProbeForm>("ProbeForm");
    // A test needs a template for each form it expects to open; ids left out here, such as
    // OfflineEarningsForm and IAPForm, serve as the failing cases.
    for (const char* name : {"CarUnlockedForm", "LevelUpForm", "AppEvaluationForm", "LuckyWheelForm"})
      WriteForm(name, "ProbeForm");
    SystemEntry::AddSystem(std::make_unique<UIFormSystem>());
    Step();
    forms = UIFormSystem::Get();
    ASSERT_NE(forms, nullptr);
  }
  bool Open(int id) const { return forms->IsUIFormOpen(id); }
  UIFormSystem* forms = nullptr;
};

TEST_F(UIFormSystemTest, QueuedFormsOpenOneAfterAnother) {
  forms->OpenUIFormQueued(UIFormId::CarUnlockedForm);
  forms->OpenUIFormQueued(UIFormId::AppEvaluationForm);
  ASSERT_TRUE(StepUntil([&] { return Open(UIFormId::CarUnlockedForm); }));
  // Ten more frames show that the second form is held back by the open one and is not merely slow
  // to load.
  Step(10);
  EXPECT_FALSE(forms->IsUIFormOpenOrOpening(UIFormId::AppEvaluationForm));
  forms->CloseUIForm(UIFormId::CarUnlockedForm);
  // No step lies between: closing the head starts the next request within the call itself, unlike
  // the case of the same form queued twice.
  EXPECT_TRUE(forms->IsUIFormOpenOrOpening(UIFormId::AppEvaluationForm));
  EXPECT_TRUE(StepUntil([&] { return Open(UIFormId::AppEvaluationForm); }));
  EXPECT_FALSE(Open(UIFormId::CarUnlockedForm));
}

TEST_F(UIFormSystemTest, TheSameFormQueuedTwiceReopensAFrameAfterItIsGone) {
  int opened = 0;
  auto count = [&](framework::UIFormLogic*) { ++opened; };
  forms->OpenUIFormQueued(UIFormId::LevelUpForm, count);
  forms->OpenUIFormQueued(UIFormId::LevelUpForm, count);
  ASSERT_TRUE(StepUntil([&] { return opened == 1; }));
  forms->CloseUIForm(UIFormId::LevelUpForm);
  // Gone at once; the second request opens one frame later, not inside the close.
  EXPECT_FALSE(forms->IsUIFormOpenOrOpening(UIFormId::LevelUpForm));
  Step();
  EXPECT_TRUE(forms->IsUIFormOpenOrOpening(UIFormId::LevelUpForm));
  EXPECT_TRUE(StepUntil([&] { return opened == 2; }));
  // The second request still counts as queued while its form is open, since the head stays in the
  // queue until it is closed.
  EXPECT_EQ(forms->QueuedCount(), 1u);
}

TEST_F(UIFormSystemTest, ClosingAHeadThatIsNotOpenStillAdvancesTheQueue) {
  constexpr int unknownForm = 99;  // not in the form table: it never opens
  forms->OpenUIFormQueued(unknownForm);
  forms->OpenUIFormQueued(UIFormId::LuckyWheelForm);
  // An id absent from the form table gives no failure that would advance the queue, unlike a
  // missing template, so the second form stays waiting.
  Step(5);
  EXPECT_FALSE(forms->IsUIFormOpenOrOpening(UIFormId::LuckyWheelForm));
  // Closing goes by the id at the head of the queue, open or not; otherwise a form that never
  // opens would block the next one for good.
  forms->CloseUIForm(unknownForm);
  EXPECT_TRUE(StepUntil([&] { return Open(UIFormId::LuckyWheelForm); }));
}

TEST_F(UIFormSystemTest, AQueuedFormThatFailsToOpenMakesWayForTheNext) {
  // No template for the offline earnings form in this content folder.
  forms->OpenUIFormQueued(UIFormId::OfflineEarningsForm);
  forms->OpenUIFormQueued(UIFormId::CarUnlockedForm);
  EXPECT_TRUE(StepUntil([&] { return Open(UIFormId::CarUnlockedForm); }));
  EXPECT_FALSE(forms->IsUIFormOpenOrOpening(UIFormId::OfflineEarningsForm));
}

TEST_F(UIFormSystemTest, OpeningAnOpenOrOpeningFormIsIgnored) {
  int calls = 0;
  forms->OpenUIForm(UIFormId::LevelUpForm, [&](framework::UIFormLogic*) { ++calls; });
  forms->OpenUIForm(UIFormId::LevelUpForm, [&](framework::UIFormLogic*) { ++calls; });
  ASSERT_TRUE(StepUntil([&] { return Open(UIFormId::LevelUpForm); }));
  forms->OpenUIForm(UIFormId::LevelUpForm, [&](framework::UIFormLogic*) { ++calls; });
  Step(5);
  EXPECT_EQ(calls, 1);
  forms->CloseUIForm(UIFormId::LevelUpForm);  // closing twice is harmless
  forms->CloseUIForm(UIFormId::LevelUpForm);
  EXPECT_FALSE(Open(UIFormId::LevelUpForm));
}

TEST_F(UIFormSystemTest, OpenAndCloseAnnounceThemselves) {
  std::vector<std::string> events;
  // Only the address of owner matters: it is the key under which both handlers are removed again.
  int owner = 0;
  GameEvents::Subscribe(UIFormOpenedEventArgs::EventId, &owner, [&](const void*, const framework::GameEventArgs& e) {
    if (auto* a = EventAs<UIFormOpenedEventArgs>(e)) events.push_back("opened " + std::to_string(a->FormId()));
  });
  GameEvents::Subscribe(UIFormClosedEventArgs::EventId, &owner, [&](const void*, const framework::GameEventArgs& e) {
    if (auto* a = EventAs<UIFormClosedEventArgs>(e)) events.push_back("closed " + std::to_string(a->FormId()));
  });
  forms->OpenUIForm(UIFormId::LevelUpForm);
  ASSERT_TRUE(StepUntil([&] { return Open(UIFormId::LevelUpForm); }));
  Step();
  forms->CloseUIForm(UIFormId::LevelUpForm);
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"opened 8", "closed 8"}));
  // The handlers hold a reference to events, a local, so they must be gone before the test
  // returns.
  GameEvents::Unsubscribe(UIFormOpenedEventArgs::EventId, &owner);
  GameEvents::Unsubscribe(UIFormClosedEventArgs::EventId, &owner);
}

TEST_F(UIFormSystemTest, OpenFormsGetPlaneDistancesInSortingOrder) {
  framework::Framework::Get().UI().SetUICameraFarClipPlane(1000);
  // Group 4 forms opened in this order sit above each other; group 5's guide would be above all.
  for (int id : {UIFormId::CarUnlockedForm, UIFormId::LevelUpForm, UIFormId::AppEvaluationForm}) {
    forms->OpenUIForm(id);
    ASSERT_TRUE(StepUntil([&] { return Open(id); }));
  }
  const auto& sorted = forms->SortedForms();
  ASSERT_EQ(sorted.size(), 3u);
  std::vector<float> distances;
  for (auto* form : sorted) distances.push_back(form->Logic()->CachedCanvas()->PlaneDistance());
  // Three forms share the depth in steps of 333, from 999 just inside the far plane at 1000 down
  // to 333; a form with a higher sorting order lies nearer the camera.
  EXPECT_FLOAT_EQ(distances[0], 999);
  EXPECT_FLOAT_EQ(distances[1], 666);
  EXPECT_FLOAT_EQ(distances[2], 333);
  EXPECT_LT(sorted[0]->Logic()->CachedCanvas()->SortingOrder(), sorted[2]->Logic()->CachedCanvas()->SortingOrder());
}

TEST_F(UIFormSystemTest, OpenUIFormAsyncCompletesWithTheOpenFormOrNothing) {
  framework::UIFormLogic* first = nullptr;
  framework::UIFormLogic* again = nullptr;
  // Starts as a non-null dummy, never dereferenced, so that the null check at the end proves the
  // await assigned it.
  framework::UIFormLogic* missing = reinterpret_cast<framework::UIFormLogic*>(1);
  bool done = false;
  auto run = [&]() -> framework::Task<void> {
    first = co_await UIUtility::OpenUIFormAsync(UIFormId::LevelUpForm);
    again = co_await UIUtility::OpenUIFormAsync(UIFormId::LevelUpForm);
    missing = co_await UIUtility::OpenUIFormAsync(UIFormId::IAPForm);  // no template
    done = true;
  };
  // The coroutine reaches its captures through run, so run has to stay in scope until done is set.
  framework::TaskScheduler::Get().Spawn(run());
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(again, first);
  EXPECT_EQ(missing, nullptr);
}

}  // namespace
}  // namespace game::testing

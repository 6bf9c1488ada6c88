/*
 * Runs UIManager against real template files in a temporary folder and checks opening, closing,
 * sorting, pausing and shutdown of forms. Opening a form only starts a load; resources.Update()
 * finishes it and creates the form, and the result event waits in the pool until events.Update().
 * Frame() runs these steps in game order, while some tests call them singly to see the state in
 * between. TestForm writes its callbacks to a shared log, from which the tests read their order.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/ui/canvas_scaler.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/resource/resource_manager.h"
#include "framework/templates/logic_registry.h"
#include "framework/templates/template_asset.h"
#include "framework/ui/ui_manager.h"
#include "template_test_support.h"

using namespace framework;

namespace {

struct FormLog {
  std::vector<std::string> calls;
};
// The template system creates the forms, so a test cannot hand them a log; they find it through
// this pointer. It is null outside a fixture's life, and Note then does nothing.
FormLog* formLog = nullptr;

class TestForm : public UIFormLogic {
 public:
  void Bind(TemplateBinder& b) override { b.Field("marker", marker); }
  template_test::Marker* marker = nullptr;
  int updates = 0;
  int lastDepth = 0;

 protected:
  void Note(const std::string& what) {
    if (formLog) formLog->calls.push_back(what);
  }
  void OnInit(const UserData&) override { Note("init"); }
  void OnOpen(const UserData& data) override {
    // The pointer form of any_cast gives null for empty data or another type, so a form opened
    // without a string logs "open -" instead of throwing.
    auto* text = std::any_cast<std::string>(&data);
    Note("open " + (text ? *text : std::string("-")));
  }
  void OnClose(bool isShutdown, const UserData&) override { Note(isShutdown ? "close shutdown" : "close"); }
  void OnPause() override { Note("pause"); }
  void OnResume() override { Note("resume"); }
  void OnUpdate(float, float) override { ++updates; }
  void OnDepthChanged(int, int depthInGroup) override { lastDepth = depthInGroup; }
};

// A valid logic class for a template but not for a form, used to provoke that error on opening.
class NotAFormLogic : public TemplateLogic {};

const std::string kForm = "Assets/Game/UI/Form/TestForm.prefab";

class UIManagerTest : public ::testing::Test {
 protected:
  UIManagerTest() : content("ui") {
    // Set before a form can open, so that no callback is missed.
    formLog = &log;
    template_test::RegisterMarker();
    LogicRegistry::Register<TestForm>("TestForm");
    LogicRegistry::Register<NotAFormLogic>("NotAFormLogic");
    content.Write("UI/Form/TestForm.prefab", R"({"rectTransform": {}, "logic": "TestForm",
        "fields": {"marker": "Badge"},
        "children": [{"name": "Badge", "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 3},
                                                      {"type": "Marker"}]}]})");
    content.Write("UI/Form/Plain.prefab", R"({"rectTransform": {}, "logic": "NotAFormLogic"})");
    content.Write("UI/Form/NotUI.prefab", R"({"logic": "TestForm"})");
    resources.SetContentRoot(content.Dir());
    TemplateAsset::RegisterLoader(resources);
    // Handlers copy the ids and messages out of the event, so tests do not depend on how long its
    // arguments live.
    events.Subscribe(FrameworkEventId::OpenUIFormSuccess, this, [this](const void*, const GameEventArgs& e) {
      opened.push_back(static_cast<const OpenUIFormSuccessEventArgs&>(e).serialId);
    });
    events.Subscribe(FrameworkEventId::OpenUIFormFailure, this, [this](const void*, const GameEventArgs& e) {
      failures.push_back(static_cast<const OpenUIFormFailureEventArgs&>(e).errorMessage);
    });
    // Creates groups "1" to "10", each named after its depth. Group "11" is deliberately left out
    // for the failure test.
    for (int depth = 1; depth <= 10; ++depth) ui.AddUIGroup(std::to_string(depth), depth);
  }
  // Shutdown comes first, while the log and the world still exist, because closing the forms calls
  // OnClose. The pointer is cleared next, since `log` is destroyed when the members go.
  ~UIManagerTest() override {
    ui.Shutdown();
    formLog = nullptr;
    engine::World::Get().Clear();
  }
  // The order matters: a load that completes here opens its form before ui.Update, so the form
  // gets its first update in the same frame, and the events it queued are delivered at once.
  // Destroyed objects are removed last.
  void Frame() {
    resources.Update();
    ui.Update(0.1f, 0.1f);
    events.Update();
    engine::World::Get().FlushDestroyed();
  }
  // For loaded forms only: the result of GetUIForm is used without a check.
  int SortingOrder(int serialId) { return ui.GetUIForm(serialId)->Canvas()->SortingOrder(); }
  TestForm* Logic(int serialId) { return dynamic_cast<TestForm*>(ui.GetUIForm(serialId)->Logic()); }

  // Members are built in the order of declaration, so this clears the world before `ui` is
  // constructed. Clearing it in the constructor body would destroy the root objects the manager
  // had just made.
  struct ClearWorld {
    ClearWorld() { engine::World::Get().Clear(); }
  } clearWorld;  // before the UI manager makes its root objects
  template_test::TempContent content;
  ResourceManager resources;
  EventPool events;
  // Declared after resources and events, which it refers to, and therefore destroyed before them.
  UIManager ui{resources, events};
  FormLog log;
  std::vector<int> opened;
  std::vector<std::string> failures;
};

TEST_F(UIManagerTest, UIRootIsAScaledScreenCanvasWithACamera) {
  ASSERT_NE(ui.Root(), nullptr);
  EXPECT_EQ(ui.RootCanvas()->renderMode, engine::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(ui.RootCanvas()->WorldCamera(), ui.UICamera());
  EXPECT_EQ(ui.Root()->GetComponent<engine::CanvasScaler>()->ReferenceResolution(), engine::Vector2(1080, 1920));
  EXPECT_FLOAT_EQ(ui.UICameraFarClipPlane(), 1000);
  ui.SetUICameraFarClipPlane(500);
  EXPECT_FLOAT_EQ(ui.UICamera()->farClipPlane, 500);
  UIGroup* group = ui.GetUIGroup("4");
  EXPECT_EQ(group->Object()->GetTransform().Parent(), &ui.Root()->GetTransform());
  EXPECT_TRUE(group->Canvas()->OverrideSorting());
  // The name decides: a different depth does not make a second group "4" acceptable.
  EXPECT_FALSE(ui.AddUIGroup("4", 7)) << "group names are unique";
}

TEST_F(UIManagerTest, OpenCompletesLaterAndQueuesTheSuccessEvent) {
  int serial = ui.OpenUIForm(kForm, "3", 0, false, std::string("hello"));
  EXPECT_TRUE(ui.IsLoadingUIForm(serial));
  EXPECT_TRUE(ui.IsLoadingUIForm(kForm));
  EXPECT_FALSE(ui.HasUIForm(serial));
  // Just the resource step, not a whole Frame(), to see the form open while its event is still
  // queued.
  resources.Update();
  ASSERT_TRUE(ui.HasUIForm(serial));
  EXPECT_TRUE(opened.empty()) << "the event waits for the event pool";
  events.Update();
  EXPECT_EQ(opened, std::vector<int>{serial});
  EXPECT_EQ(log.calls, (std::vector<std::string>{"init", "open hello"}));

  UIForm* form = ui.GetUIForm(kForm);
  EXPECT_EQ(form->SerialId(), serial);
  EXPECT_EQ(form->Group(), ui.GetUIGroup("3"));
  EXPECT_EQ(form->Logic()->Form(), form);
  EXPECT_EQ(form->Canvas(), form->GameObject()->GetComponent<engine::Canvas>());
  EXPECT_TRUE(form->Canvas()->OverrideSorting());
  EXPECT_EQ(form->GameObject()->Layer(), UIManager::UILayer);
  EXPECT_NE(Logic(serial)->marker, nullptr);
  Frame();
  // The earlier steps did not call ui.Update, so the one Frame() above accounts for the single
  // update.
  EXPECT_EQ(Logic(serial)->updates, 1);
}

TEST_F(UIManagerTest, SortingOrdersFollowGroupDepthThenDepthInGroup) {
  int low = ui.OpenUIForm(kForm, "3");
  int top = ui.OpenUIForm(kForm, "10");
  int second = ui.OpenUIForm(kForm, "3");  // several instances of one form are allowed
  Frame();
  // The order is group depth times 10000 plus depth in the group times 100: 3 and 1 give 30100, 3
  // and 2 give 30200, 10 and 1 give 100100.
  EXPECT_EQ(SortingOrder(low), 30100);
  EXPECT_EQ(SortingOrder(second), 30200);
  EXPECT_EQ(SortingOrder(top), 100100);
  EXPECT_EQ(ui.GetUIForm(second)->DepthInUIGroup(), 2);
  // A nested canvas that sorts on its own keeps its offset above its form.
  auto* badge = ui.GetUIForm(second)->GameObject()->GetTransform().Find("Badge")->GetGameObject().GetComponent<engine::Canvas>();
  // The template gives the badge order 3, which is added to its form's 30200.
  EXPECT_EQ(badge->SortingOrder(), 30203);

  ui.CloseUIForm(low);
  // Closing renumbers the group at once, without a frame: the second form moves from place 2 to 1,
  // and its badge must follow from 30203 to 30103, not be offset twice.
  EXPECT_EQ(SortingOrder(second), 30100);
  EXPECT_EQ(badge->SortingOrder(), 30103);
  EXPECT_EQ(Logic(second)->lastDepth, 1);

  ui.SetUIGroupDepth("3", 11);
  // Depth 11 gives 110100, which lifts the form above the one in group "10" although the group
  // keeps its name "3".
  EXPECT_EQ(SortingOrder(second), 110100);
  EXPECT_GT(SortingOrder(second), SortingOrder(top));
}

TEST_F(UIManagerTest, CloseRunsOnCloseDestroysTheFormAndGivesTheTemplateBack) {
  int serial = ui.OpenUIForm(kForm, "5");
  Frame();
  UIForm* form = ui.GetUIForm(serial);
  ui.CloseUIForm(serial);
  EXPECT_FALSE(ui.HasUIForm(serial));
  EXPECT_FALSE(ui.IsValidUIForm(form));
  // The form can still be read here because destroyed objects stay until FlushDestroyed, which
  // this test does not call before its checks.
  EXPECT_TRUE(form->GameObject()->IsDestroyed());
  EXPECT_EQ(log.calls.back(), "close");
  EXPECT_EQ(resources.ReferenceCount<TemplateAsset>(kForm), 0);
  EXPECT_EQ(ui.GetUIGroup("5")->UIFormCount(), 0);
}

TEST_F(UIManagerTest, CloseWhileLoadingCancels) {
  int serial = ui.OpenUIForm(kForm, "2");
  ui.CloseUIForm(serial);
  EXPECT_FALSE(ui.IsLoadingUIForm(serial));
  // Without the cancel, the load would complete and open the form in this frame.
  Frame();
  EXPECT_FALSE(ui.HasUIForm(serial));
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(log.calls.empty()) << "no logic was made";
  EXPECT_EQ(resources.ReferenceCount<TemplateAsset>(kForm), 0);
}

TEST_F(UIManagerTest, FailuresAreQueuedWithAClearError) {
  int missingGroup = ui.OpenUIForm(kForm, "11");
  ui.OpenUIForm("Assets/Game/UI/Form/Missing.prefab", "1");
  ui.OpenUIForm("Assets/Game/UI/Form/Plain.prefab", "1");
  ui.OpenUIForm("Assets/Game/UI/Form/NotUI.prefab", "1");
  // Even a request that fails at once gets a serial number, so callers can match it to the later
  // failure event.
  EXPECT_GT(missingGroup, 0);
  // Errors found during the call are queued too, so callers see failures in one place whatever the
  // cause.
  EXPECT_TRUE(failures.empty());
  Frame();
  ASSERT_EQ(failures.size(), 4u);
  // Failures arrive in the order of the calls: unknown group, missing file, logic of the wrong
  // class, and a template without a rectTransform.
  EXPECT_NE(failures[0].find("'11'"), std::string::npos) << failures[0];
  EXPECT_NE(failures[1].find("Missing.prefab"), std::string::npos) << failures[1];
  EXPECT_NE(failures[2].find("not a UIFormLogic"), std::string::npos) << failures[2];
  EXPECT_NE(failures[3].find("rectTransform"), std::string::npos) << failures[3];
  EXPECT_TRUE(ui.GetAllLoadedUIForms().empty());
}

TEST_F(UIManagerTest, AFormThatPausesCoveredFormsStopsTheirUpdates) {
  int below = ui.OpenUIForm(kForm, "4");
  Frame();
  int cover = ui.OpenUIForm(kForm, "4", 0, true);
  Frame();
  // The first frame gave `below` its one update. In the second, the cover opened during the
  // resource step, before ui.Update, so `below` was already paused.
  EXPECT_EQ(Logic(below)->updates, 1) << "paused from the frame the cover opened";
  EXPECT_EQ(Logic(cover)->updates, 1);
  ui.CloseUIForm(cover);
  // Resume is the last entry, so the covered form wakes after the cover's own "close", and without
  // waiting for a frame.
  EXPECT_EQ(log.calls.back(), "resume");
  Frame();
  EXPECT_EQ(Logic(below)->updates, 2);
}

TEST_F(UIManagerTest, ShutdownClosesEveryFormAsShutdown) {
  ui.OpenUIForm(kForm, "1");
  Frame();
  // The fixture's destructor calls Shutdown again after this, so a second call must be accepted.
  ui.Shutdown();
  EXPECT_EQ(log.calls.back(), "close shutdown");
  EXPECT_EQ(ui.UICamera(), nullptr);
  // Closing by shutdown also has to give the template back, just like an ordinary close.
  EXPECT_EQ(resources.ReferenceCount<TemplateAsset>(kForm), 0);
}

}  // namespace

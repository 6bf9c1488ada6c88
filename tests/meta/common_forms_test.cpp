// The forms every phase keeps open: the loading percentage, floating tips and the black mask.
#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

#include <filesystem>

#include "app/game_app.h"
#include "app/procedures/procedure_merge_test.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "engine/app/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"
#include "framework/framework.h"
#include "framework/task/task.h"
#include "core/ui/black_form.h"
#include "meta/forms/loading_form.h"
#include "core/ui/tip_form.h"
#include "platform/headless/headless_platform.h"
#include "test_support/headless_game_test.h"

namespace game {
namespace {

// Runs the shared forms inside a headless game and checks what a player would see of them. Before
// each test the fixture starts ProcedureMergeTest, waits until its garage has loaded and lets half
// a second pass. A test then gets its form by id, drives it through UIUtility or the form itself,
// steps game time and reads back texts, colours, rectangles or raycast hits. The tip and black
// forms are fetched already open, while the loading form is opened by its own test.
class CommonForms : public testing::HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    // An ASSERT inside StartGame returns from StartGame alone; this wrapper also ends SetUp, so
    // the procedure lookup below never runs after a failed start.
    ASSERT_NO_FATAL_FAILURE(StartGame("ProcedureMergeTest"));
    auto* garage = framework::Framework::Get().Procedures().GetProcedure<ProcedureMergeTest>();
    ASSERT_TRUE(RunUntil([&] { return garage->IsLoaded(); }));
    RunFor(0.5f);
  }
};

TEST_F(CommonForms, LoadingPercentIsRoundedUpWithTwoDigits) {
  LoadingForm* loading = nullptr;
  // The coroutine reads its captures through the closure object, so the lambda is held in a named
  // local; a temporary would be gone before the form finishes opening.
  auto open = [&]() -> framework::Task<void> { loading = co_await UIUtility::OpenUIFormAsync<LoadingForm>(UIFormId::LoadingForm); };
  framework::TaskScheduler::Get().Spawn(open());
  ASSERT_TRUE(RunUntil([&] { return loading != nullptr; }));
  auto* text = loading->GetGameObject().GetTransform().Find("Progress")->GetGameObject().GetComponent<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), "00%");
  // Clamped to 0..1, then rounded up: 0.123 is 12.3 percent and shows 13, 0.041 is 4.1 and shows
  // 05, 1.5 stops at 100 and -1 at 00. The values also go down between cases, so the form must
  // accept falling progress.
  const std::vector<std::pair<float, std::string>> cases{{0.123f, "13%"}, {1.5f, "100%"}, {0.041f, "05%"}, {-1.0f, "00%"}};
  ASSERT_NE(loading->ProgressBar(), nullptr);
  EXPECT_EQ(loading->ProgressBar()->FillAmount(), 0.0f);
  for (const auto& [progress, shown] : cases) {
    loading->SetProgress(progress, 0);
    EXPECT_EQ(text->GetText(), shown) << progress;
    EXPECT_FLOAT_EQ(loading->ProgressBar()->FillAmount(), std::clamp(progress, 0.0f, 1.0f)) << "the bar shows the same";
  }
  // The samples fall at 0.1 s, inside the 0.2 s animation, and at 0.3 s, past its end. The midway
  // checks are strict bounds, so they do not fix the easing curve.
  loading->SetProgress(0.5f, 0.2f);  // animated: on its way after a little while, there at the end
  RunFor(0.1f);
  EXPECT_GT(loading->ShownProgress(), 0.0f);
  EXPECT_LT(loading->ShownProgress(), 0.5f);
  EXPECT_FLOAT_EQ(loading->ProgressBar()->FillAmount(), loading->ShownProgress());
  RunFor(0.2f);
  EXPECT_EQ(text->GetText(), "50%");
}

TEST_F(CommonForms, TipsFloatOneAtATimeInOrderAndARepeatIsNotQueued) {
  auto* tips = UIUtility::GetUIForm<TipForm>(UIFormId::TipForm);
  ASSERT_NE(tips, nullptr);
  // What a player sees: the tip texts that are on screen, active and not faded out.
  auto visibleTips = [&] {
    std::vector<engine::Text*> texts;
    tips->GetGameObject().GetComponentsInChildren(texts);
    int visible = 0;
    // Each text that passes all three tests adds 1; the alpha limit counts an almost faded text as
    // gone.
    for (auto* t : texts) visible += t->IsActiveAndEnabled() && !t->GetText().empty() && t->GetColor().a > 0.01f;
    return visible;
  };
  UIUtility::ShowTip("GARAGE IS FULL");
  RunFor(0.5f);
  UIUtility::ShowTip("RACE TO EARN COINS");
  UIUtility::ShowTip("GARAGE IS FULL");       // floating now: not again
  UIUtility::ShowTip("RACE TO EARN COINS");   // waiting already
  UIUtility::ShowTip("LEVEL UP TO EARN DIAMONDS");
  EXPECT_EQ(tips->FloatingCount(), 1u);
  EXPECT_EQ(tips->FloatingText(), "GARAGE IS FULL");
  // Five calls leave three distinct tips: one floating and two waiting.
  EXPECT_EQ(tips->WaitingCount(), 2u);

  std::vector<std::string> shown{tips->FloatingText()};
  // One tip's life in frames at 60 per second; the cast drops any fraction, and the 2 extra frames
  // make up for it. The first tip has already used half a second, so three such spans outlast the
  // queue.
  const int tipFrames = static_cast<int>((TipForm::MoveSeconds + TipForm::HoldSeconds + TipForm::FadeSeconds) * 60) + 2;
  for (int frame = 0; frame < 3 * tipFrames; ++frame) {
    game->Step();
    ASSERT_LE(visibleTips(), 1) << "two tips on screen at frame " << frame;
    // Only a change of text is recorded, and gaps with no tip are skipped, so the list gives each
    // tip once in order of appearance.
    if (!tips->FloatingText().empty() && tips->FloatingText() != shown.back()) shown.push_back(tips->FloatingText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"GARAGE IS FULL", "RACE TO EARN COINS", "LEVEL UP TO EARN DIAMONDS"}));
  EXPECT_EQ(tips->FloatingCount(), 0u);
  EXPECT_EQ(visibleTips(), 0);
  // Once gone, the same tip may come again.
  UIUtility::ShowTip("GARAGE IS FULL");
  // Read with no frame stepped in between: with nothing floating or waiting, a tip starts within
  // the call.
  EXPECT_EQ(tips->FloatingText(), "GARAGE IS FULL");
}

TEST_F(CommonForms, ATipSitsOnADarkRoundedPanelSizedToItsText) {
  auto* tips = UIUtility::GetUIForm<TipForm>(UIFormId::TipForm);
  ASSERT_NE(tips, nullptr);
  float widths[2] = {0, 0};
  const char* texts[2] = {"GARAGE IS FULL", "LEVEL UP TO EARN DIAMONDS"};
  for (int i = 0; i < 2; ++i) {
    UIUtility::ShowTip(texts[i]);
    // This lands in the hold phase only while HoldSeconds is longer than 0.2.
    RunFor(TipForm::MoveSeconds + 0.2f);  // risen and holding
    engine::RectTransform* panel = tips->TipPanel();
    ASSERT_NE(panel, nullptr);
    auto* backing = panel->GetGameObject().GetComponent<engine::Image>();
    ASSERT_NE(backing, nullptr);
    EXPECT_TRUE(backing->IsActiveAndEnabled());
    ASSERT_NE(backing->GetSprite(), nullptr) << "the rounded panel sprite";
    EXPECT_EQ(backing->GetType(), engine::ImageType::Sliced);
    engine::Color c = backing->GetColor();
    // The weights are those of relative luminance and add up to 1, so an even grey of 0.2 would
    // sit right at the limit.
    EXPECT_LT(0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b, 0.2f) << "dark behind white text";
    EXPECT_GT(c.a, 0.7f) << "solid enough to read over a bright car";
    // The panel holds the whole text with room around it, and stays inside the form.
    engine::Rect panelRect = engine::RectTransformUtility::GetScreenRect(*panel);
    engine::Rect textRect = engine::RectTransformUtility::GetScreenRect(*tips->TipText()->GetRectTransform());
    EXPECT_TRUE(panelRect.XMin() < textRect.XMin() && textRect.XMax() < panelRect.XMax() &&
                panelRect.YMin() < textRect.YMin() && textRect.YMax() < panelRect.YMax());
    float need = TipForm::EstimateTextWidth(texts[i], tips->TipText()->FontSize());
    // The small allowance absorbs float rounding in the layout.
    EXPECT_GE(tips->TipText()->GetRectTransform()->Size().x, need - 0.01f) << "the text fits on one line";
    EXPECT_LE(panelRect.XMax(), static_cast<float>(engine::Screen::Width()));
    EXPECT_GE(panelRect.XMin(), 0.0f);
    widths[i] = panel->Size().x;
    // Together with the wait above, this ends 0.2 s after the fade. The first tip has to be gone
    // before the second pass, or the next one would queue and the old panel would be measured.
    RunFor(TipForm::HoldSeconds + TipForm::FadeSeconds);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf()) << "gone after its fade";
  }
  EXPECT_LT(widths[0], widths[1]) << "a shorter tip gets a narrower panel";
}

TEST_F(CommonForms, TheBlackMaskFadesAndTheBlockSwallowsPointers) {
  auto* black = UIUtility::GetUIForm<BlackForm>(UIFormId::BlackForm);
  ASSERT_NE(black, nullptr);
  EXPECT_FALSE(black->IsMaskShown());
  UIUtility::ShowBlackMask(0);
  EXPECT_TRUE(black->IsMaskShown());
  UIUtility::HideBlackMask(0.3f);
  // Halfway through the 0.3 s fade the mask still counts as shown; the next wait brings the total
  // to 0.4 s, past its end.
  RunFor(0.15f);
  EXPECT_TRUE(black->IsMaskShown());
  RunFor(0.25f);
  EXPECT_FALSE(black->IsMaskShown());

  const engine::Vector2 centre{engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f};
  // Casts afresh on every call, so each check sees the block's current state.
  auto topmost = [&] { return engine::UIEventSystem::Get().RaycastFirst(centre).gameObject; };
  // Remembered so that the last check can prove that lifting the block gives the pointer back to
  // the same object.
  engine::GameObject* below = topmost();
  black->EnableBlock(true);
  ASSERT_NE(topmost(), nullptr);
  EXPECT_EQ(topmost()->Name(), "Block");
  black->EnableBlock(false);
  EXPECT_EQ(topmost(), below);
}

}  // namespace
}  // namespace game

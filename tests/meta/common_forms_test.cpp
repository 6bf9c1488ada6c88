// The forms every phase keeps open: the loading percentage, floating tips and the black mask.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/game_app.h"
#include "app/procedures/procedure_merge_test.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "engine/app/screen.h"
#include "engine/ui/image.h"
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

class CommonForms : public testing::HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    StartGame("ProcedureMergeTest");
    auto* garage = framework::Framework::Get().Procedures().GetProcedure<ProcedureMergeTest>();
    ASSERT_TRUE(RunUntil([&] { return garage->IsLoaded(); }));
    RunFor(0.5f);
  }
};

TEST_F(CommonForms, LoadingPercentIsRoundedUpWithTwoDigits) {
  LoadingForm* loading = nullptr;
  auto open = [&]() -> framework::Task<void> { loading = co_await UIUtility::OpenUIFormAsync<LoadingForm>(UIFormId::LoadingForm); };
  framework::TaskScheduler::Get().Spawn(open());
  ASSERT_TRUE(RunUntil([&] { return loading != nullptr; }));
  auto* text = loading->GetGameObject().GetTransform().Find("Progress")->GetGameObject().GetComponent<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), "00%");
  const std::vector<std::pair<float, std::string>> cases{{0.123f, "13%"}, {1.5f, "100%"}, {0.041f, "05%"}, {-1.0f, "00%"}};
  for (const auto& [progress, shown] : cases) {
    loading->SetProgress(progress, 0);
    EXPECT_EQ(text->GetText(), shown) << progress;
  }
  loading->SetProgress(0.5f, 0.2f);  // animated: on its way after a little while, there at the end
  RunFor(0.1f);
  EXPECT_GT(loading->ShownProgress(), 0.0f);
  EXPECT_LT(loading->ShownProgress(), 0.5f);
  RunFor(0.2f);
  EXPECT_EQ(text->GetText(), "50%");
}

TEST_F(CommonForms, TipsFloatUpTogetherAndGoBackToThePool) {
  auto* tips = UIUtility::GetUIForm<TipForm>(UIFormId::TipForm);
  ASSERT_NE(tips, nullptr);
  UIUtility::ShowTip("GARAGE IS FULL");
  RunFor(0.5f);
  UIUtility::ShowTip("RACE TO EARN COINS");
  EXPECT_EQ(tips->FloatingCount(), 2u);
  std::vector<engine::Text*> texts;
  tips->GetGameObject().GetComponentsInChildren(texts);
  bool found = false;
  for (auto* t : texts) found |= t->GetText() == "GARAGE IS FULL";
  EXPECT_TRUE(found);
  RunFor(TipForm::MoveSeconds + TipForm::HoldSeconds + TipForm::FadeSeconds);
  EXPECT_EQ(tips->FloatingCount(), 0u);
}

TEST_F(CommonForms, TheBlackMaskFadesAndTheBlockSwallowsPointers) {
  auto* black = UIUtility::GetUIForm<BlackForm>(UIFormId::BlackForm);
  ASSERT_NE(black, nullptr);
  EXPECT_FALSE(black->IsMaskShown());
  UIUtility::ShowBlackMask(0);
  EXPECT_TRUE(black->IsMaskShown());
  UIUtility::HideBlackMask(0.3f);
  RunFor(0.15f);
  EXPECT_TRUE(black->IsMaskShown());
  RunFor(0.25f);
  EXPECT_FALSE(black->IsMaskShown());

  const engine::Vector2 centre{engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f};
  auto topmost = [&] { return engine::UIEventSystem::Get().RaycastFirst(centre).gameObject; };
  engine::GameObject* below = topmost();
  black->EnableBlock(true);
  ASSERT_NE(topmost(), nullptr);
  EXPECT_EQ(topmost()->Name(), "Block");
  black->EnableBlock(false);
  EXPECT_EQ(topmost(), below);
}

}  // namespace
}  // namespace game

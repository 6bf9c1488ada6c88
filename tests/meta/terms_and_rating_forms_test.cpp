// The terms and rating forms driven by taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "meta/forms/app_evaluation_form.h"
#include "meta/forms/terms_form.h"
#include "tests/meta/menu_fixture.h"

namespace game::testing {
namespace {

// Each test opens one of the two forms through the fixture, presses its buttons by path and checks
// what is left behind: the callback, the closed form, the web addresses recorded by the platform,
// or the error log. Tests that expect errors replace the global log sink with one that fills a
// local vector, and must put the default back before that vector goes out of scope.
class TermsAndRatingTest : public MenuFixture {
 protected:
  // The path is relative to the form's root and must exist, because the result is dereferenced
  // unchecked.
  engine::GameObject& Find(framework::UIFormLogic& form, const std::string& path) const {
    return form.GetGameObject().GetTransform().Find(path)->GetGameObject();
  }
  const std::vector<std::string>& Opened() const { return platform.urlOpener.opened; }
};

TEST_F(TermsAndRatingTest, AgreeingClosesTheTermsAndThenCallsBack) {
  // Starts as true, so the final check passes only if the callback ran and saw the form closed.
  bool formOpenWhenCalled = true;
  int agreed = 0;
  auto data = std::make_shared<TermsData>();
  data->onAgreed = [&] {
    ++agreed;
    // Asked inside the callback, since after the tap the form is closed whichever came first.
    formOpenWhenCalled = UIUtility::IsUIFormOpen(UIFormId::TermsForm);
  };
  auto* form = OpenForm<TermsForm>(UIFormId::TermsForm, data);
  ASSERT_NE(form, nullptr);
  Tap(Find(*form, "Window/TermsOfUseButton"));
  EXPECT_EQ(Opened(), std::vector<std::string>{form->TermsOfUseUrl()});
  EXPECT_EQ(agreed, 0);
  Tap(Find(*form, "Window/AgreeButton"));
  EXPECT_EQ(agreed, 1);
  EXPECT_FALSE(formOpenWhenCalled);
}

TEST_F(TermsAndRatingTest, TermsOpenedWithoutTermsDataReportTheTypes) {
  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  // An int stands where a shared TermsData belongs, and the message must name both types.
  OpenForm<TermsForm>(UIFormId::TermsForm, 42);
  engine::Log::SetSink({});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("form TermsForm open with wrong parameter. get int,expect game::TermsData"), std::string::npos)
      << errors[0];
}

TEST_F(TermsAndRatingTest, StarsSetTheRatingAndOnlyFourOrFiveOpenTheStore) {
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  // Three and four lie on either side of the store's limit. The list of opened addresses is not
  // cleared between passes, so one entry is expected at the end: 0 + 1.
  for (int stars : {3, 4}) {
    SCOPED_TRACE(stars);
    auto* form = OpenForm<AppEvaluationForm>(UIFormId::AppEvaluationForm);
    ASSERT_NE(form, nullptr);
    // On the second pass this also shows that the three stars given before are not carried over.
    EXPECT_EQ(form->Rating(), 0);
    Tap(Find(*form, "Window/Stars/Star" + std::to_string(stars)));
    EXPECT_EQ(form->Rating(), stars);
    auto* lit = Find(*form, "Window/Stars/Star" + std::to_string(stars)).GetComponent<engine::Image>();
    auto* dark = Find(*form, "Window/Stars/Star5").GetComponent<engine::Image>();
    EXPECT_NE(lit->GetColor(), dark->GetColor());
    Tap(Find(*form, "Window/Submit"));
    Step();
    EXPECT_FALSE(UIUtility::IsUIFormOpenOrOpening(UIFormId::AppEvaluationForm));
  }
  ASSERT_EQ(Opened().size(), 1u) << "three stars open nothing, four open the store";
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(Opened()[0].rfind("https://", 0), 0u);
}

TEST_F(TermsAndRatingTest, CancelClosesAndTheDesktopHasNoStore) {
  auto* form = OpenForm<AppEvaluationForm>(UIFormId::AppEvaluationForm);
  ASSERT_NE(form, nullptr);
  Tap(Find(*form, "Window/Stars/Star5"));
  form->OpenStorePage();
  EXPECT_TRUE(Opened().empty());
  Tap(Find(*form, "Window/Cancel"));
  Step();
  EXPECT_FALSE(UIUtility::IsUIFormOpenOrOpening(UIFormId::AppEvaluationForm));
  EXPECT_TRUE(Opened().empty());
}

TEST_F(TermsAndRatingTest, ARatingTemplateWithoutFiveStarsFailsToInitialise) {
  std::ifstream in(std::filesystem::path(TY_CONTENT_DIR) / "UI/Form/AppEvaluationForm.prefab");
  std::stringstream text;
  text << in.rdbuf();
  std::string json = text.str();
  auto at = json.find("\"Window/Stars/Star5\"");
  ASSERT_NE(at, std::string::npos);
  // Cuts from the comma before the entry to its closing quote, so the list stays valid JSON. With
  // a comma and one space before the 20 quoted characters, 22 are erased.
  json.erase(json.rfind(',', at), at - json.rfind(',', at) + std::string("\"Window/Stars/Star5\"").size());
  WriteContent("UI/Form/AppEvaluationForm.prefab", json);
  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  UIUtility::OpenUIForm(UIFormId::AppEvaluationForm);
  Step(5);
  engine::Log::SetSink({});
  ASSERT_FALSE(errors.empty());
  // Five stars less the erased one leaves the 4 in the message, which must be the first error
  // logged.
  EXPECT_NE(errors[0].find("评价窗口的星星数量不正确： 4"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace game::testing

// The phone's back gesture (Escape on a desktop) closes the topmost form that can be closed, as
// a tap on its close button would, and nothing while something covers that button.
#include <gtest/gtest.h>

#include "tests/garage/garage_scenario.h"

namespace garage_test {
namespace {

class BackGesture : public GarageScenario {
 protected:
  void Back() {
    input->PressBack();
    Seconds(1);  // a closing form may play its way out
  }
  void Open(int formId) {
    game::UIUtility::OpenUIForm(formId);
    ASSERT_TRUE(RunUntil([&] { return game::UIUtility::IsUIFormOpen(formId); }, 300));
    Seconds(1);
  }
};

TEST_F(BackGesture, ClosesTheTopmostClosableFormOneAtATimeAndLeavesTheGarage) {
  game::PersistenceData save = Garage({1, 1});
  save.playerLevel = 9;
  Start(save);
  Open(game::UIFormId::SettingForm);
  Open(game::UIFormId::BuyCarForm);
  Back();
  EXPECT_FALSE(game::UIUtility::IsUIFormOpen(game::UIFormId::BuyCarForm));
  EXPECT_TRUE(game::UIUtility::IsUIFormOpen(game::UIFormId::SettingForm));
  Back();
  EXPECT_FALSE(game::UIUtility::IsUIFormOpen(game::UIFormId::SettingForm));
  Back();  // the garage itself is not closed by back
  EXPECT_TRUE(game::UIUtility::IsUIFormOpen(game::UIFormId::CarMergeMainForm));
}

TEST_F(BackGesture, DoesNothingWhileTheFadeBlocksTheScreen) {
  Start(Garage({1}));
  Open(game::UIFormId::BuyCarForm);
  game::UIUtility::ShowBlackMask(0);
  Frames(2);
  Back();
  EXPECT_TRUE(game::UIUtility::IsUIFormOpen(game::UIFormId::BuyCarForm));
  game::UIUtility::HideBlackMask(0);
  Frames(2);
  Back();
  EXPECT_FALSE(game::UIUtility::IsUIFormOpen(game::UIFormId::BuyCarForm));
}

}  // namespace
}  // namespace garage_test

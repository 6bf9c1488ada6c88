// The loading form through the real start-up, headless: from its first frame to the garage, the
// percentage and the bar show one and the same progress, which climbs from 0 and reaches 100
// only when the garage is on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <fmt/format.h>
#include <string>
#include <vector>

#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/save/save_file.h"
#include "data/save/save_file_codec.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/forms/loading_form.h"
#include "test_support/headless_game_test.h"
#include "test_support/shipped_save_key.h"

namespace game {
namespace {

class LoadingScenario : public testing::HeadlessGameTest {};

TEST_F(LoadingScenario, ThePercentAndTheBarClimbTogetherFromZeroToTheGarage) {
  PersistenceData save;
  save.raceLevel = 3;  // a returning player goes to the garage
  ASSERT_TRUE(SaveFile::WriteAtomically(dataDir / SaveSettings::FileName,
                                        SaveFileCodec::Encode(save, testing::ShippedSaveKey())));
  ASSERT_NO_FATAL_FAILURE(StartGame("ProcedureLaunch"));
  struct Frame {
    float shown, fill;
    std::string text;
    bool garageOpen;
  };
  std::vector<Frame> frames;
  bool closed = false;
  for (int i = 0; i < 900 && !closed; ++i) {
    game->Step();
    auto* loading = UIUtility::GetUIForm<LoadingForm>(UIFormId::LoadingForm);
    if (!loading) {
      closed = !frames.empty();
      continue;
    }
    ASSERT_NE(loading->ProgressBar(), nullptr);
    frames.push_back({loading->ShownProgress(), loading->ProgressBar()->FillAmount(), loading->ProgressText()->GetText(),
                      UIUtility::IsUIFormOpen(UIFormId::CarMergeMainForm)});
  }
  ASSERT_TRUE(closed) << "the garage closes the loading form";
  ASSERT_GE(frames.size(), 3u);
  // The form opens at 0 and sets off towards what was done before it could show.
  EXPECT_LT(frames.front().shown, 0.3f) << frames.front().text;
  int between = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    EXPECT_EQ(f.fill, f.shown) << "frame " << i;
    EXPECT_EQ(f.text, fmt::format("{:02}%", static_cast<int>(std::ceil(f.shown * 100.0f)))) << "frame " << i;
    if (i > 0) {
      EXPECT_GE(f.shown, frames[i - 1].shown) << "never goes back, frame " << i;
    }
    if (f.shown >= 1.0f) {
      EXPECT_TRUE(f.garageOpen) << "100% before the garage is there, frame " << i;
    }
    between += f.shown > 0.05f && f.shown < 0.95f;
  }
  EXPECT_GE(between, 3) << "the bar climbs through the start-up instead of jumping";
  EXPECT_EQ(frames.back().text, "100%");
  EXPECT_EQ(frames.back().fill, 1.0f);
}

}  // namespace
}  // namespace game

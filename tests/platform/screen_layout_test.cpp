// Every screen of the game at the window shapes players use and at each interface size the
// settings offer: each form is opened in the real game (the size read from the player's record),
// left to settle, and looked over by the layout check (text measured with the real fonts):
// no text wider than its box or running into its neighbours, no two buttons on one spot, nothing
// outside the window or the portrait column, nothing invisible that takes taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/app/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/framework.h"
#include "framework/ui/ui_manager.h"
#include "garage/offers/air_drop_gift_box_form.h"
#include "garage/offers/car_unlocked_data.h"
#include "garage/offers/level_up_data.h"
#include "garage/offers/offline_earning_data.h"
#include "meta/forms/terms_form.h"
#include "platform/sdl/gles/text_renderer.h"
#include "engine/ui/text.h"
#include "race/hud/match_evaluation_data.h"
#include "race/hud/match_evaluation_form.h"
#include "race/hud/rank_entry.h"
#include "race/hud/race_standings.h"
#include "services/ads/desktop_ad_banner.h"
#include "services/ads/desktop_ad_screen.h"
#include "tests/garage/garage_scenario.h"
#include "tests/platform/layout_check.h"

namespace garage_test {
namespace {

struct Shape {
  int width, height;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << "x" << shape.height; }

/** A window shape and an interface size in percent. */
using Case = std::tuple<Shape, int>;

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  const auto& [shape, percent] = info.param;
  return std::to_string(shape.width) + "x" + std::to_string(shape.height) + "_at" + std::to_string(percent);
}

/** A race's standings without a race, so the race's forms can be opened over the garage. */
struct StillStandings final : game::RaceStandings {
  int Place() const override { return 2; }
  int CarCount() const override { return 6; }
  float LocalPlayerProgress() const override { return 0.4f; }
  float FirstPlaceProgress() const override { return 0.55f; }
  /** The longest names of the opponents' table, the leader last. */
  std::vector<Opponent> Opponents() const override {
    return {{"Eliška Svobodová", "cz"}, {"Milica Jovanović", "rs"}, {"Guðrún Jónsdóttir", "is"},
            {"Nikos Papadopoulos", "gr"}};
  }
};

class ScreenLayout : public GarageScenario, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    GarageScenario::SetUp();
    if (!fonts.Available()) GTEST_SKIP() << "the fonts are not installed";
    game::RaceStandings::SetOverride(&standings);
  }
  void TearDown() override {
    banner.reset();
    GarageScenario::TearDown();
    game::RaceStandings::SetOverride(nullptr);
    engine::Screen::SetSize(540, 960);
  }

  /** A player well into the game: every garage button is there, the counters are long. */
  static game::PersistenceData Seasoned(int interfaceScalePercent) {
    game::PersistenceData data = Garage({5, 5, 6, 7, 3, 0, 2});
    data.playerLevel = 9;
    data.maxUnlockCarLevel = 8;
    data.currentSelectedCarLevel = 8;
    data.coinCount = "36412345678";
    data.diamondCount = 1234;
    data.luckyWheelPlayedCount = 3;
    data.playerName = "Player";
    data.interfaceScalePercent = interfaceScalePercent;
    return data;
  }

  void StartAtShape() {
    const auto& [shape, percent] = GetParam();
    Start(Seasoned(percent));
    // The start sizes the screen to its launch options, so the shape is set once it runs.
    engine::Screen::SetSize(shape.width, shape.height);
    Seconds(2);
    ASSERT_EQ(engine::Screen::Width(), shape.width);
    const auto* scaler = framework::Framework::Get().UI().Root()->GetComponent<engine::CanvasScaler>();
    ASSERT_TRUE(scaler);
    ASSERT_FLOAT_EQ(scaler->InterfaceScale(), static_cast<float>(percent) / 100) << "the record's size reaches the forms";
  }

  /** The faults of one piece of UI, one per line. */
  std::string Faults(const engine::Transform& root) {
    engine::Canvas::ForceUpdateCanvases();
    const engine::Rect window{0, 0, float(engine::Screen::Width()), float(engine::Screen::Height())};
    const engine::Canvas* canvas = engine::Canvas::FindCanvas(root.GetGameObject());
    const engine::Rect column = canvas ? canvas->RootCanvas()->LayoutArea() : window;
    std::string out;
    for (const std::string& f : layout_check::Check(root, column, window, fonts)) out += "\n  " + f;
    return out;
  }

  /** Opens a form, lets it settle and reports what is wrong with it (and what look adds). */
  std::string OpenAndCheck(int formId, framework::UserData data = {}, float settleSeconds = 1.5f,
                           const std::function<std::string(framework::UIFormLogic&)>& look = {}) {
    game::UIUtility::OpenUIForm(formId, {}, std::move(data));
    if (!RunUntil([&] { return game::UIUtility::IsUIFormOpen(formId); }, 300)) return "\n  did not open";
    Seconds(settleSeconds);
    auto* form = game::UIUtility::GetUIForm(formId);
    std::string faults = Faults(form->GameObject()->GetTransform());
    if (look) faults += look(*form);
    game::UIUtility::CloseUIForm(formId);
    Frames(3);
    return faults;
  }

  /** How many lines a text takes with the real fonts in its box. */
  int LinesOf(const engine::Text& text) {
    const engine::RectTransform& box = *text.GetRectTransform();
    const float pixelsPerUnit = std::abs(box.LossyScale().x);
    platform::TextStyle style;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.FontSize()) * pixelsPerUnit)));
    style.bold = text.GetFontStyle() == engine::FontStyle::Bold;
    style.alignment = text.Alignment();
    std::vector<platform::PlacedGlyph> glyphs;
    if (!fonts.Layout(text.GetText(), style, box.GetRect().width * pixelsPerUnit, box.GetRect().height * pixelsPerUnit,
                      glyphs) ||
        glyphs.empty())
      return 0;
    float top = glyphs.front().y0, bottom = glyphs.front().y1;
    for (const platform::PlacedGlyph& g : glyphs) top = std::min(top, g.y0), bottom = std::max(bottom, g.y1);
    // One line's ink, from an accent to a descender, stays well under two of its sizes.
    return (bottom - top) < 1.6f * static_cast<float>(style.pixelSize) ? 1 : 2;
  }

  platform::TextRenderer fonts;
  StillStandings standings;
  std::unique_ptr<game::DesktopAdBanner> banner;
};

TEST_P(ScreenLayout, TheGarageAndItsOwnButtons) {
  StartAtShape();
  EXPECT_EQ(Faults(Form()->GameObject()->GetTransform()), "");
}

TEST_P(ScreenLayout, TheGaragePopUps) {
  StartAtShape();
  auto levelUp = std::make_shared<game::LevelUpData>();
  levelUp->level = 10;
  auto unlocked = std::make_shared<game::CarUnlockedData>();
  unlocked->level = 8;
  auto offline = std::make_shared<game::OfflineEarningData>();
  offline->reward = game::BigInteger(2130000);
  const std::pair<const char*, std::pair<int, framework::UserData>> forms[] = {
      {"shop", {game::UIFormId::BuyCarForm, {}}},
      {"store", {game::UIFormId::IAPForm, {}}},
      {"lucky wheel", {game::UIFormId::LuckyWheelForm, {}}},
      {"level up", {game::UIFormId::LevelUpForm, levelUp}},
      {"car unlocked", {game::UIFormId::CarUnlockedForm, unlocked}},
      {"offline earnings", {game::UIFormId::OfflineEarningsForm, offline}},
      {"settings", {game::UIFormId::SettingForm, {}}},
      {"terms", {game::UIFormId::TermsForm, std::make_shared<game::TermsData>()}},
      {"rating", {game::UIFormId::AppEvaluationForm, {}}},
  };
  for (const auto& [name, form] : forms) EXPECT_EQ(OpenAndCheck(form.first, form.second), "") << name;
}

TEST_P(ScreenLayout, TheFallingGiftBox) {
  StartAtShape();
  game::AirDropGiftBoxForm* box = nullptr;
  game::UIUtility::OpenUIForm(game::UIFormId::AirDropGiftBoxForm);
  ASSERT_TRUE(RunUntil([&] {
    box = game::UIUtility::GetUIForm<game::AirDropGiftBoxForm>(game::UIFormId::AirDropGiftBoxForm);
    return box && game::UIUtility::IsUIFormOpen(game::UIFormId::AirDropGiftBoxForm);
  }));
  box->ShowParachute({}, {});
  Seconds(4);
  EXPECT_EQ(Faults(box->GameObject()->GetTransform()), "");
}

TEST_P(ScreenLayout, TheRaceHudAndTheResults) {
  StartAtShape();
  EXPECT_EQ(OpenAndCheck(game::UIFormId::ControlForm), "") << "steering";
  game::UIUtility::OpenUIForm(game::UIFormId::RaceMatchForm);
  ASSERT_TRUE(RunUntil([] { return game::UIUtility::IsUIFormOpen(game::UIFormId::RaceMatchForm); }));
  Seconds(1);
  EXPECT_EQ(Faults(game::UIUtility::GetUIForm(game::UIFormId::RaceMatchForm)->GameObject()->GetTransform()), "")
      << "race";
  game::UIUtility::CloseUIForm(game::UIFormId::RaceMatchForm);
  // The results' rows pop in one after another: look once the last has landed.
  // Each racer's name keeps to one line beside its flag, made smaller when it is long.
  const auto namesOnOneLine = [&](framework::UIFormLogic& form) {
    std::string out;
    const auto& rows = dynamic_cast<game::MatchEvaluationForm&>(form).RankEntries();
    if (rows.size() < 4) out += "\n  only " + std::to_string(rows.size()) + " rows";
    for (const game::RankEntry* row : rows)
      if (LinesOf(*row->NameText()) != 1) out += "\n  \"" + row->NameText()->GetText() + "\" does not keep to one line";
    return out;
  };
  EXPECT_EQ(OpenAndCheck(game::UIFormId::MatchEvaluationForm, std::make_shared<game::MatchEvaluationData>(), 5.0f,
                         namesOnOneLine),
            "")
      << "results";
}

TEST_P(ScreenLayout, TheAdvertisementScreens) {
  StartAtShape();
  for (auto kind : {game::DesktopAdScreen::Kind::Interstitial, game::DesktopAdScreen::Kind::Rewarded}) {
    game::DesktopAdScreen screen(kind, 5, {});
    Frames(2);
    EXPECT_EQ(Faults(screen.Root()->GetTransform()), "")
        << (kind == game::DesktopAdScreen::Kind::Rewarded ? "rewarded" : "interstitial");
  }
  banner = std::make_unique<game::DesktopAdBanner>();
  Frames(3);
  EXPECT_EQ(Faults(banner->Root()->GetTransform()), "") << "banner";
  EXPECT_EQ(Faults(Form()->GameObject()->GetTransform()), "") << "the garage above the banner";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayout,
                         ::testing::Combine(::testing::Values(Shape{540, 960}, Shape{540, 600}, Shape{900, 960},
                                                              Shape{1920, 1080}),
                                            ::testing::ValuesIn(game::GameDataSystem::InterfaceScaleSteps)),
                         CaseName);

}  // namespace
}  // namespace garage_test

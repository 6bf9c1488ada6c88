// The race form: the place display, the progress markers, the race coins, the wrecked-opponent
// notice and the combo badge with its coins.
#include <gtest/gtest.h>

#include "core/ui/tip_form.h"
#include "engine/app/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "race/events/combo_event_args.h"
#include "race/events/local_player_place_changed_event_args.h"
#include "race/events/race_coin_changed_event_args.h"
#include "race/hud/combo_show.h"
#include "race/hud/race_match_form.h"
#include "tests/race/hud_fixture.h"

namespace game::testing {
namespace {

// Drives the race form through the inputs it has in play: the standings the fixture supplies, game
// events, and direct calls for the notice and for closing. Standings are set before the form
// opens, so it starts at third of six. Events sent with Fire are followed by a step before the
// result is read, while FireNow takes effect within the call. The animations are checked by
// stepping a chosen number of frames and reading positions, scales and alpha.
class RaceMatchFormTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(CopyShippedForm("RaceMatchForm"));
    standings.place = 3;
    standings.carCount = 6;
  }
  RaceMatchForm* Open() {
    auto* form = OpenForm<RaceMatchForm>(UIFormId::RaceMatchForm);
    EXPECT_NE(form, nullptr);
    return form;
  }
  void FireNow(framework::GameEventArgs* e) { GameEvents::FireNow(this, e); }
  // Corners 0 and 2 are opposite each other, the lower left and the upper right, so their
  // difference gives the size. This holds for elements that are not rotated.
  static engine::Rect WorldRect(const engine::RectTransform& t) {
    engine::Vector3 c[4];
    t.GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
  // The comparisons are strict, so rectangles that only share an edge do not overlap: one ending
  // at x = 10 and one starting at 10 are apart.
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax();
  }
};

TEST_F(RaceMatchFormTest, ThePlaceShowsItsNumberSuffixAndTheRacerCount) {
  RaceMatchForm* form = Open();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->PlaceText()->GetText(), "3");
  EXPECT_EQ(form->PlaceSuffixText()->GetText(), "rd");
  EXPECT_EQ(form->TotalPlayerCountText()->GetText(), "/6");
  EXPECT_EQ(form->CoinCountText()->GetText(), "0");
  // The form opened on place 3, so this is the size of a single digit, against which the later
  // sizes are judged.
  const int oneDigitSize = form->PlaceText()->FontSize();
  struct Case {
    int place;
    const char* number;
    const char* suffix;
  };
  for (const Case& c : {Case{1, "1", "st"}, Case{2, "2", "nd"}, Case{11, "11", "th"}, Case{12, "12", "th"},
                        Case{22, "22", "th"}, Case{23, "23", "th"}}) {
    GameEvents::Fire(this, LocalPlayerPlaceChangedEventArgs::Create(c.place));
    Step();
    EXPECT_EQ(form->PlaceText()->GetText(), c.number);
    EXPECT_EQ(form->PlaceSuffixText()->GetText(), c.suffix) << c.place;
    // Two digits are set smaller, so they stay inside the panel.
    EXPECT_LT(form->PlaceText()->FontSize(), c.place >= 10 ? oneDigitSize : oneDigitSize + 1) << c.place;
    // Together the two bounds hold a one-digit place to exactly the opening size, whereas two
    // digits must be smaller but not below half of it.
    EXPECT_GE(form->PlaceText()->FontSize(), c.place >= 10 ? oneDigitSize / 2 : oneDigitSize) << c.place;
  }
  // The bounce runs on unscaled time: a frozen game still settles it.
  engine::Time::SetTimeScale(0);
  Step(40);
  engine::Time::SetTimeScale(1);
  // The bounce scales the parent of the number, so the parent is what has to be back at 1.
  EXPECT_FLOAT_EQ(form->PlaceText()->GetGameObject().GetTransform().Parent()->LocalScale().x, 1);
}

TEST_F(RaceMatchFormTest, TheMarkersTravelAlongTheBarAndTheLeaderStopsAtItsEnd) {
  RaceMatchForm* form = Open();
  ASSERT_NE(form, nullptr);
  standings.localProgress = 0.25f;
  // Beyond the end of the bar on purpose: the marker has to stop at the right end instead of
  // travelling 1.4 bar lengths.
  standings.firstProgress = 1.4f;
  Step();
  const engine::Vector3 left = form->ProgressLeft()->Position();
  const engine::Vector3 right = form->ProgressRight()->Position();
  EXPECT_FLOAT_EQ(form->ProgressBar()->FillAmount(), 0.25f);
  EXPECT_NEAR(form->LocalPlayerMarker()->Position().x, left.x + (right.x - left.x) * 0.25f, 1e-3f);
  EXPECT_NEAR(form->FirstPlayerMarker()->Position().x, right.x, 1e-3f);

  // Level with the player (or when the player leads), the leader's marker still shows.
  for (float progress : {0.0f, 0.5f, 1.0f}) {
    standings.localProgress = standings.firstProgress = progress;
    Step();
    // Both markers stand at the same x here, as the next check confirms, so they can only keep
    // clear of each other by height.
    EXPECT_FALSE(Overlap(WorldRect(*form->FirstPlayerMarker()), WorldRect(*form->LocalPlayerMarker()))) << progress;
    EXPECT_NEAR(form->FirstPlayerMarker()->Position().x, form->LocalPlayerMarker()->Position().x, 1e-3f);
  }
  // Brings the fill back to 0.25, so that the 0.9 set below would show if the form still read
  // these standings.
  standings.localProgress = 0.25f;
  Step();

  RaceStandings::SetOverride(nullptr);  // no race placing: the bar stays as it is
  standings.localProgress = 0.9f;
  Step();
  EXPECT_FLOAT_EQ(form->ProgressBar()->FillAmount(), 0.25f);
}

TEST_F(RaceMatchFormTest, RaceCoinsShowAbbreviated) {
  RaceMatchForm* form = Open();
  ASSERT_NE(form, nullptr);
  GameEvents::Fire(this, RaceCoinChangedEventArgs::Create(mpz_class(2100)));
  Step();
  EXPECT_EQ(form->CoinCountText()->GetText(), "2.1K");
  // Taken while a short count is shown; the last part of the test expects exactly this size again.
  const int authored = form->CoinCountText()->FontSize();
  // A long count is set smaller so it stays inside its pill; a short one gets its size back.
  const float box = form->CoinCountText()->GetRectTransform()->GetRect().width;
  GameEvents::Fire(this, RaceCoinChangedEventArgs::Create(mpz_class(21810)));
  Step();
  EXPECT_EQ(form->CoinCountText()->GetText(), "21.81K");
  EXPECT_LT(form->CoinCountText()->FontSize(), authored);
  // Uses the form code's own width estimate, so the check is that the chosen size fits the box by
  // that estimate, not by drawn pixels.
  EXPECT_LE(TipForm::EstimateTextWidth("21.81K", form->CoinCountText()->FontSize()), box);
  GameEvents::Fire(this, RaceCoinChangedEventArgs::Create(mpz_class(7)));
  Step();
  EXPECT_EQ(form->CoinCountText()->FontSize(), authored);
}

TEST_F(RaceMatchFormTest, ComboCoinsFollowTheMultiplierOfTheCombo) {
  RaceMatchForm* form = Open();
  ASSERT_NE(form, nullptr);
  ComboShow* combo = form->Combo();
  ASSERT_EQ(combo->CollideCoinReward(), 100);
  ASSERT_EQ(combo->PlaceCoinReward(), 7);
  struct Case {
    int combo;
    const char* reward;  // collide × multiplier + place, with multipliers [1, 2, 3]
    int badge;
  };
  const int lastBadge = static_cast<int>(combo->Badges().size()) - 1;
  // With 100 per collision and 7 per place, a combo of 2 gives 2 × 100 + 7 = 207. Past the three
  // multipliers the factor is 1 again, so 5 and 40 both give 107, while the badge stays at the
  // last one instead of running off the list.
  for (const Case& c : {Case{1, "+107", 0}, Case{2, "+207", 1}, Case{3, "+307", 2}, Case{5, "+107", lastBadge},
                        Case{40, "+107", lastBadge}}) {
    SCOPED_TRACE(c.combo);
    FireNow(ComboEventArgs::Create(c.combo, false));
    EXPECT_EQ(combo->RewardText()->GetText(), c.reward);
    for (int i = 0; i <= lastBadge; ++i)
      EXPECT_EQ(combo->Badges()[static_cast<std::size_t>(i)]->GetGameObject().ActiveSelf(), i == c.badge) << i;
    EXPECT_FLOAT_EQ(combo->Group()->Alpha(), 1);
  }
}

TEST_F(RaceMatchFormTest, ASecondComboCompletesTheFirstAndTheDisplayFadesOnUnscaledTime) {
  RaceMatchForm* form = Open();
  ASSERT_NE(form, nullptr);
  ComboShow* combo = form->Combo();
  FireNow(ComboEventArgs::Create(2, false));
  // Ten steps leave the first display still running, so the next combo arrives in the middle of
  // it.
  Step(10);
  EXPECT_TRUE(combo->IsShowing());
  FireNow(ComboEventArgs::Create(3, true));
  EXPECT_TRUE(combo->IsShowing());
  EXPECT_EQ(combo->Badges()[2]->GetGameObject().GetTransform().LocalScale().x, 0) << "the new badge grows from nothing";
  // Slow motion does not stretch the display: 2.5 s of real time end it.
  engine::Time::SetTimeScale(0.1f);
  // At a scale of 0.1 these 160 steps are worth only 16 in scaled time, so a display timed by the
  // game clock would get just a tenth of the time to finish.
  Step(160);
  engine::Time::SetTimeScale(1);
  EXPECT_FALSE(combo->IsShowing());
  EXPECT_FLOAT_EQ(combo->Group()->Alpha(), 0);
}

TEST_F(RaceMatchFormTest, BloodStainsAreSprayedPerComboAndReused) {
  RaceMatchForm* form = Open();
  ASSERT_NE(form, nullptr);
  ComboShow* combo = form->Combo();
  // Counts the stains switched on, not the stains made; the list also keeps those that are
  // switched off for reuse.
  auto active = [&] {
    int n = 0;
    for (auto* stain : combo->BloodStains()) n += stain->GetGameObject().ActiveSelf() ? 1 : 0;
    return n;
  };
  FireNow(ComboEventArgs::Create(1, false));
  EXPECT_EQ(active(), 0);
  // The larger spray comes first: it makes five stains, so the three for the next combo must come
  // from those and the list stays at five.
  FireNow(ComboEventArgs::Create(3, false));
  EXPECT_EQ(active(), 5);
  FireNow(ComboEventArgs::Create(2, false));
  EXPECT_EQ(active(), 3);
  EXPECT_EQ(combo->BloodStains().size(), 5u) << "stains are made once and reused";
  // A combo this high sprays nothing, and it also has to switch off the three stains left from the
  // one before.
  FireNow(ComboEventArgs::Create(6, false));
  EXPECT_EQ(active(), 0);
}

TEST_F(RaceMatchFormTest, TheWreckedNoticeShowsTheLatestOpponentWithItsFlag) {
  RaceMatchForm* form = Open();
  ASSERT_NE(form, nullptr);
  // Read before any notice has moved the panel, as the reference for both the restart and the
  // return.
  const float parkedX = form->EliminatedPanel()->AnchoredPosition().x;
  EXPECT_FALSE(form->EliminatedPanel()->GetGameObject().ActiveSelf()) << "the parked notice is switched off";
  form->ShowEliminated("Ana", "us");
  EXPECT_TRUE(form->EliminatedPanel()->GetGameObject().ActiveSelf());
  Step(5);
  // Comes while the first notice is still sliding in. The name and position are checked without a
  // step between, so the restart must happen within the call itself.
  form->ShowEliminated("Bo", "jp");
  EXPECT_EQ(form->EliminatedNameText()->GetText(), "Bo");
  EXPECT_FLOAT_EQ(form->EliminatedPanel()->AnchoredPosition().x, parkedX) << "the notice starts again from its parking spot";
  // Long enough for the slide in to end and short enough to fall within the second at rest, where
  // x is 0.
  Step(30);
  EXPECT_FLOAT_EQ(form->EliminatedPanel()->AnchoredPosition().x, 0);
  ASSERT_NE(form->EliminatedFlag()->GetSprite(), nullptr);
  EXPECT_FLOAT_EQ(form->EliminatedFlag()->GetColor().a, 1);
  Step(90);  // 0.3 s in, 1 s shown, 0.5 s out
  EXPECT_FLOAT_EQ(form->EliminatedPanel()->AnchoredPosition().x, parkedX) << "and goes back after a second";
  Step();
  EXPECT_FALSE(form->EliminatedPanel()->GetGameObject().ActiveSelf()) << "and is switched off again, name and all";
}

TEST_F(RaceMatchFormTest, OnAWideWindowNothingDrawsOutsideThePortraitColumn) {
  const int oldWidth = engine::Screen::Width(), oldHeight = engine::Screen::Height();
  engine::Screen::SetSize(1920, 1080);
  RaceMatchForm* form = Open();
  ASSERT_NE(form, nullptr);
  form->ShowEliminated("Ana", "us");
  Step(200);  // the notice came and went
  form->HideAndClose();
  Step(10);  // the panels on their way out
  // The column is 1080 × 9 / 16 = 607.5 wide and starts at (1920 - 607.5) / 2 = 656.25, so drawing
  // must stay between 656.25 and 1263.75, give or take half a pixel.
  const float columnWidth = 1080.0f * 9 / 16, columnX = (1920 - columnWidth) / 2;
  std::vector<engine::Graphic*> graphics;
  form->GetGameObject().GetComponentsInChildren(graphics);
  ASSERT_FALSE(graphics.empty());
  for (engine::Graphic* g : graphics) {
    SCOPED_TRACE(g->GetGameObject().Name());
    engine::Rect clip;
    // The clip is checked rather than the graphic's own rectangle, because panels sliding out may
    // leave the column and only the clip keeps them from being drawn there. A graphic without a
    // clip fails.
    ASSERT_TRUE(g->GetClipRect(clip));
    EXPECT_GE(clip.XMin(), columnX - 0.5f);
    EXPECT_LE(clip.XMax(), columnX + columnWidth + 0.5f);
  }
  engine::Screen::SetSize(oldWidth, oldHeight);
}

TEST_F(RaceMatchFormTest, HideAndCloseSlidesThePanelsOutThenCloses) {
  RaceMatchForm* form = Open();
  ASSERT_NE(form, nullptr);
  form->ShowEliminated("Ana", "us");
  // Called while a notice is still on its way in, so closing must work with that animation
  // unfinished.
  form->HideAndClose();
  Step(10);
  // After ten steps the form must still be open, or the panels would vanish instead of sliding
  // out.
  EXPECT_TRUE(UIUtility::IsUIFormOpen(UIFormId::RaceMatchForm));
  Step(30);
  EXPECT_FALSE(UIUtility::IsUIFormOpenOrOpening(UIFormId::RaceMatchForm));
}

}  // namespace
}  // namespace game::testing

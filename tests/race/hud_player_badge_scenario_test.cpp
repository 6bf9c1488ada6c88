// The player's own badge in a real race, headless: it carries the name saved in the record, sits
// just above the player's car on screen and never over it, no opponent's badge shows over it, and it
// goes at the finish with the opponents' badges.
#include <gtest/gtest.h>

#include "data/save/tutorial_step.h"
#include "framework/framework.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/race_camera_system.h"
#include "race/entities/car_entity.h"
#include "race/hud/car_name_billboard_loader.h"
#include "race/hud/name_badge_layout.h"
#include "race/hud/name_billboard_entity.h"
#include "race/procedures/procedure_normal_match_test.h"
#include "race/systems/local_player_car_system.h"
#include "race/track/normal_match_load_system.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "tests/test_support/headless_game_test.h"

namespace game::testing {
namespace {

// Plays one seeded race without a window and compares, frame by frame, where the badge is drawn
// with where the car is drawn. The two static helpers reach the badges through the loader
// component on each car and look them up afresh on every call. The test waits for the race and
// then for the badge, measures the opening seconds, and finally asks the helpers again once the
// results begin.
class PlayerBadgeScenario : public HeadlessGameTest {
 protected:
  static ProcedureNormalMatchTest* Match() {
    return framework::Framework::Get().Procedures().GetProcedure<ProcedureNormalMatchTest>();
  }
  // Gives null when there is no local car, no loader on it or no billboard yet, so the test can
  // poll it during loading and reuse it after the finish to see that the badge has gone.
  static NameBillboardEntity* PlayersBadge() {
    CarEntity* car = LocalPlayerCarSystem::LocalPlayerCar();
    const auto* loader = car ? car->Get<CarNameBillboardLoader>(EntityComponentID::CarNameBillboardLoader) : nullptr;
    return loader ? loader->Billboard() : nullptr;
  }
  // Without a match system the list is empty, and cars lacking a loader or a billboard are
  // skipped, so no entry is null.
  static std::vector<NameBillboardEntity*> OpponentsBadges() {
    std::vector<NameBillboardEntity*> badges;
    if (NormalMatchLoadSystem* match = NormalMatchLoadSystem::Get())
      for (CarEntity* car : match->AiCarList())
        if (const auto* loader = car->Get<CarNameBillboardLoader>(EntityComponentID::CarNameBillboardLoader))
          if (loader->Billboard()) badges.push_back(loader->Billboard());
    return badges;
  }
};

TEST_F(PlayerBadgeScenario, ThePlayersSavedNameRidesAboveTheirCarAndGoesAtTheFinish) {
  GameStart start;
  start.entrance = "ProcedureNormalMatchTest";
  start.seed = 9;
  PersistenceData save;
  save.raceLevel = 4;
  save.guideStep = TutorialStep::Finished;
  save.playerName = "Renée 王";
  start.save = save;
  ASSERT_NO_FATAL_FAILURE(StartGame(start));
  ASSERT_TRUE(RunUntil([] { return Match() && Match()->IsRacing(); }, 60 * 60));
  ASSERT_TRUE(RunUntil([] { return PlayersBadge() != nullptr; }));
  NameBillboardEntity* badge = PlayersBadge();
  EXPECT_EQ(badge->NameText()->GetText(), "Renée 王");
  EXPECT_TRUE(badge->IsPlayersOwn());
  for (NameBillboardEntity* opponent : OpponentsBadges()) EXPECT_FALSE(opponent->IsPlayersOwn());

  // The opening of the race, camera sweep and overtaking included.
  int shownFrames = 0;
  for (int frame = 0; frame < 60 * 12 && !Match()->IsRaceEvaluation(); ++frame) {
    game->Step();
    const engine::Camera* camera = RaceCameraSystem::GetRaceCamera()->Camera();
    // Measured with the camera that also projects the badge below, after the same step, so the two
    // rectangles can be compared.
    const engine::Rect car = NameBillboardEntity::PlayerCarRect(*camera);
    engine::Rect rect;
    // A frame in which the badge has no rectangle or is fully faded is skipped rather than failed;
    // the count of shown frames keeps a badge that never appears from passing.
    if (!badge->ScreenRect(*camera, rect) || badge->Alpha() <= 0) continue;
    ++shownFrames;
    const float screen = camera->PixelRect().height;
    ASSERT_FALSE(NameBadgeLayout::Overlap(rect, car)) << "frame " << frame;
    EXPECT_NEAR(rect.YMin(), car.YMax() + screen * NameBadgeLayout::AboveCarGapShare, 1.5f) << "just above its car, frame " << frame;
    EXPECT_NEAR(rect.Center().x, car.Center().x, car.width / 2) << frame;
    EXPECT_LE(rect.height, screen * NameBadgeLayout::MaxHeightShare + 0.5f) << frame;
    EXPECT_GE(rect.height, screen * NameBadgeLayout::MinHeightShare - 0.5f) << frame;
    for (NameBillboardEntity* opponent : OpponentsBadges()) {
      engine::Rect other;
      // One of two overlapping badges fades out over the fade time; whole ones never overlap.
      if (badge->Alpha() >= 1 && opponent->Alpha() >= 1 && opponent->ScreenRect(*camera, other)) {
        EXPECT_FALSE(NameBadgeLayout::Overlap(rect, other)) << "two whole badges overlap, frame " << frame;
      }
    }
  }
  // More than 360 frames, which is over half of the 720 the loop runs at most.
  EXPECT_GT(shownFrames, 60 * 6) << "the player's badge shows through most of the race";

  ASSERT_TRUE(RunUntil([] { return Match()->IsRaceEvaluation(); }, 60 * 120));
  Frames(2);
  // Looked up again instead of reading the earlier pointer, whose billboard may no longer exist by
  // now.
  EXPECT_EQ(PlayersBadge(), nullptr);
  EXPECT_TRUE(OpponentsBadges().empty());
}

}  // namespace
}  // namespace game::testing

// The name billboards as they ship: name and flag, facing the race camera, the fade with distance,
// and a flag that arrives after its billboard went.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/entity/entity.h"
#include "race/hud/first_place_billboard_entity.h"
#include "race/hud/name_badge_layout.h"
#include "race/hud/name_billboard_entity.h"
#include "tests/race/camera_fixture.h"

namespace game::testing {
namespace {

// Runs the shipped badge prefabs with a fade range of 20 to 40 units; the distances and alphas
// expected in the tests follow from these two numbers.
class BillboardTest : public CameraFixture {
 protected:
  void SetUp() override {
    CameraFixture::SetUp();
    // A fatal assertion inside a helper only leaves that helper, so the wrapper is what stops the
    // setup when a prefab can't be copied.
    ASSERT_NO_FATAL_FAILURE(CopyShipped("Entity/PlayerNameBillBoard.prefab"));
    ASSERT_NO_FATAL_FAILURE(CopyShipped("Entity/FirstPlaceBillboard.prefab"));
    framework::Framework::Get().Entities().AddEntityGroup("NameBillboard", 10, 4, 60, 0);
    SetGameSetting(R"({"nameBillboardFadeMinDistance": 20, "nameBillboardFadeMaxDistance": 40})");
  }
  // Showing is asynchronous: the callback fills the local while StepUntil runs frames. A logic of
  // another type leaves it null, so callers check the result first.
  template <typename T>
  T* Show(const std::string& name) {
    T* shown = nullptr;
    EntitySystem::Get()->ShowEntity(name, "NameBillboard", [&shown](framework::Entity* e) { shown = dynamic_cast<T*>(e->Logic()); });
    StepUntil([&] { return shown != nullptr; });
    return shown;
  }
};

TEST_F(BillboardTest, TheNameBillboardFadesBetweenTheFadeDistances) {
  auto* billboard = Show<NameBillboardEntity>("PlayerNameBillBoard");
  ASSERT_NE(billboard, nullptr);
  billboard->SetNameAndRegion("Kasia", "pl");
  Step(2);
  EXPECT_EQ(billboard->NameText()->GetText(), "Kasia");
  ASSERT_NE(billboard->FlagImage()->GetSprite(), nullptr);
  // Read before any fading, because the background may have an alpha of its own that the fade
  // multiplies.
  const float bgAlpha = billboard->BgImage()->GetColor().a;
  struct Case {
    float distance;
    float share;  // of the colour's own alpha
  };
  // Full up to 20, nothing from 40, linear between: at 30 the share is (40 - 30) / 20 = 0.5.
  for (const Case& c : {Case{10, 1}, Case{30, 0.5f}, Case{50, 0}}) {
    billboard->ApplyCameraDistance(c.distance);
    EXPECT_NEAR(billboard->NameText()->GetColor().a, c.share, 1e-5f) << c.distance;
    EXPECT_NEAR(billboard->BgImage()->GetColor().a, bgAlpha * c.share, 1e-5f) << c.distance;
  }
  // Hidden and shown again, it starts from its own colours with no flag.
  EntitySystem::Get()->HideEntity(billboard->Entity());
  // The loop ended at distance 50 with alpha 0, so an alpha of 1 now shows that hiding undid the
  // fade.
  Step();
  EXPECT_EQ(billboard->FlagImage()->GetSprite(), nullptr);
  EXPECT_NEAR(billboard->NameText()->GetColor().a, 1, 1e-5f);
}

TEST_F(BillboardTest, BillboardsFaceTheRaceCameraAndFadeByItsDistance) {
  RaceCameraEntity* camera = LoadCamera();
  ASSERT_NE(camera, nullptr);
  camera->CachedTransform().SetPosition({0, 0, 0});
  // Turned by 30 degrees so that a badge left at its default rotation would fail.
  camera->CameraRoot()->SetRotation(engine::AngleAxis(30, {0, 1, 0}));
  auto* name = Show<NameBillboardEntity>("PlayerNameBillBoard");
  auto* first = Show<FirstPlaceBillboardEntity>("FirstPlaceBillboard");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(first, nullptr);
  name->CachedTransform().SetPosition({0, 0, 30});
  Step(30);  // the badge fades to what its distance allows
  const engine::Quaternion facing = camera->CameraRoot()->Rotation();
  // Badges copy the camera's rotation rather than turning towards its position, so both match it
  // wherever they stand. The dot product of two equal unit quaternions is 1.
  EXPECT_NEAR(glm::dot(name->CachedTransform().Rotation(), facing), 1, 1e-5f);
  EXPECT_NEAR(glm::dot(first->CachedTransform().Rotation(), facing), 1, 1e-5f);
  EXPECT_NEAR(name->NameText()->GetColor().a, 0.5f, 1e-4f);
}

TEST_F(BillboardTest, ABadgeRightBehindANearerOneFadesAndACloseOneStaysModest) {
  RaceCameraEntity* camera = LoadCamera();
  ASSERT_NE(camera, nullptr);
  camera->CachedTransform().SetPosition({0, 0, 0});
  camera->CameraRoot()->SetRotation(engine::Quaternion(1, 0, 0, 0));
  auto* near = Show<NameBillboardEntity>("PlayerNameBillBoard");
  auto* far = Show<NameBillboardEntity>("PlayerNameBillBoard");
  auto* aside = Show<NameBillboardEntity>("PlayerNameBillBoard");
  ASSERT_TRUE(near && far && aside);
  // All three badges are within 20 units of the camera, at about 4, 12 and 14.8, so the distance
  // fade leaves them at full alpha and only the overlap can hide one.
  near->CachedTransform().SetPosition({0, 0, 4});  // so close it would fill the screen
  // Almost on the line from the camera through the near badge, so their screen rectangles overlap;
  // the third sits well up and to the left.
  far->CachedTransform().SetPosition({0.5f, 0.2f, 12});
  aside->CachedTransform().SetPosition({-2.9f, 3.7f, 14});
  Step(30);
  const engine::Camera& view = *camera->Camera();
  engine::Rect nearRect, farRect, asideRect;
  ASSERT_TRUE(near->ScreenRect(view, nearRect));
  ASSERT_TRUE(far->ScreenRect(view, farRect));
  ASSERT_TRUE(aside->ScreenRect(view, asideRect));
  const float screenHeight = view.PixelRect().height;
  // Half a pixel of slack on both height limits.
  EXPECT_LE(nearRect.height, screenHeight * NameBadgeLayout::MaxHeightShare + 0.5f);
  EXPECT_GE(asideRect.height, screenHeight * NameBadgeLayout::MinHeightShare - 0.5f);
  // The height limit works by shrinking the badge, so its scale has to drop below 1.
  EXPECT_LT(near->BadgeScale(), 1);
  EXPECT_FLOAT_EQ(near->Alpha(), 1);
  // EXPECT_FLOAT_EQ allows only a few units in the last place, so the fade must have fully settled
  // within the 30 frames.
  EXPECT_FLOAT_EQ(far->Alpha(), 0) << "hidden behind the nearer badge";
  EXPECT_FLOAT_EQ(aside->Alpha(), 1);
  EXPECT_FALSE(NameBadgeLayout::Overlap(nearRect, asideRect));

  // The near one leaves: the one behind it fades back in.
  EntitySystem::Get()->HideEntity(near->Entity());
  Step(30);
  EXPECT_FLOAT_EQ(far->Alpha(), 1);
}

TEST_F(BillboardTest, ThePlayersOwnBadgeWearsThePlayersColoursAndGivesThemBackToThePool) {
  auto* billboard = Show<NameBillboardEntity>("PlayerNameBillBoard");
  ASSERT_NE(billboard, nullptr);
  // The prefab's colours, kept before the player's replace them, to compare with after the badge
  // is reused.
  const engine::Color opponentsBg = billboard->BgImage()->GetColor();
  const engine::Color opponentsName = billboard->NameText()->GetColor();
  billboard->SetPlayersOwn("Renée", "fr");
  Step(2);
  EXPECT_TRUE(billboard->IsPlayersOwn());
  EXPECT_EQ(billboard->NameText()->GetText(), "Renée");
  EXPECT_NE(billboard->FlagImage()->GetSprite(), nullptr);
  EXPECT_EQ(billboard->BgImage()->GetColor(), NameBillboardEntity::PlayersOwnBgColor);
  EXPECT_EQ(billboard->NameText()->GetColor(), NameBillboardEntity::PlayersOwnNameColor);
  billboard->ApplyCameraDistance(30);  // it fades from its own colours
  // At 30 units the share is 0.5, taken from the player's own alpha and not from the prefab's; the
  // blue channel shows that only alpha is scaled.
  EXPECT_NEAR(billboard->BgImage()->GetColor().a, NameBillboardEntity::PlayersOwnBgColor.a * 0.5f, 1e-5f);
  EXPECT_NEAR(billboard->BgImage()->GetColor().b, NameBillboardEntity::PlayersOwnBgColor.b, 1e-5f);

  // The pool hands the same badge to an opponent next: it is an opponent's again, unfaded.
  EntitySystem::Get()->HideEntity(billboard->Entity());
  Step();
  auto* again = Show<NameBillboardEntity>("PlayerNameBillBoard");
  // Without the same object coming back, the colour checks below would pass on a fresh badge and
  // prove nothing about the reset.
  ASSERT_EQ(again, billboard) << "the pooled badge";
  EXPECT_FALSE(again->IsPlayersOwn());
  // Covers both changes at once: the player's colour and the half fade applied to it.
  EXPECT_EQ(again->BgImage()->GetColor(), opponentsBg);
  EXPECT_EQ(again->NameText()->GetColor(), opponentsName);
}

TEST_F(BillboardTest, AFlagArrivingAfterItsBillboardWentIsGivenBack) {
  auto* billboard = Show<NameBillboardEntity>("PlayerNameBillBoard");
  ASSERT_NE(billboard, nullptr);
  billboard->SetNameAndRegion("Ana", "es");
  // Hidden with no frame in between, so the flag asked for just above is still on its way.
  EntitySystem::Get()->HideEntity(billboard->Entity());
  // Time for the flag to arrive; the tests above have theirs after two frames. It must not end up
  // on the badge now waiting in the pool.
  Step(3);
  EXPECT_EQ(billboard->FlagImage()->GetSprite(), nullptr);
}

}  // namespace
}  // namespace game::testing

// The race camera as it ships: loading it, the shake of a break, the blur of a complete destroy
// on high quality only, neither with less motion, the blur material kept apart from the shared one, and the 9:16 window.
#include <gtest/gtest.h>

#include "core/events/graphic_quality_changed_event_args.h"
#include "core/settings/match_camera_setting.h"
#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "race/camera/camera_adapter.h"
#include "race/camera/camera_collide_shake.h"
#include "race/camera/camera_post_process.h"
#include "race/camera/camera_post_process_handler.h"
#include "race/camera/shader_property_ids.h"
#include "race/events/car_break_event_args.h"
#include "race/events/combo_event_args.h"
#include "tests/race/camera_fixture.h"

namespace game::testing {
namespace {

// Drives the loaded race camera with game events and frame steps, then reads the results off its
// shake root, its blur material and the engine camera. Events fired with FireNow reach their
// listeners before the call returns, so some checks follow without a frame between, while values
// passed on to the engine camera are read after a Step. The fixture holds the camera as a plain
// pointer for the length of a test. The adapter test at the end needs no race camera and builds
// its own object to check the view rectangle.
class CameraEffectsTest : public CameraFixture {
 protected:
  void SetUp() override {
    CameraFixture::SetUp();
    camera = LoadCamera();
    ASSERT_NE(camera, nullptr);
  }
  // Reads the effect's own material, the one that is animated, not the shared one.
  float BlurWidth() const { return camera->PostProcess()->Material()->GetFloat(ShaderPropertyIds::BlurWidth()); }
  RaceCameraEntity* camera = nullptr;
};

TEST_F(CameraEffectsTest, TheSystemKeepsTheShownCameraAndHidesItWhenTheRaceIsLeft) {
  EXPECT_EQ(RaceCameraSystem::GetRaceCamera(), camera);
  ASSERT_NE(camera->GetMatchCameraSetting(), nullptr);
  EXPECT_GT(camera->GetMatchCameraSetting()->MinDistanceToTarget(), 0);
  auto own = std::make_shared<MatchCameraSetting>();
  camera->SetOverrideMatchCameraSetting(own);
  // An override wins over the setting the camera was loaded with.
  EXPECT_EQ(camera->GetMatchCameraSetting(), own.get());
  SystemEntry::RemoveSystem(SystemId::RaceCameraSystem);
  Step();
  EXPECT_EQ(RaceCameraSystem::GetRaceCamera(), nullptr);
  // The entity is hidden, not destroyed, so the pointer may still be asked.
  EXPECT_FALSE(camera->Available());
}

TEST_F(CameraEffectsTest, EveryBreakRestartsTheShakeFromAStillCamera) {
  camera->Add<CameraCollideShake>();
  Step();
  engine::Transform* root = camera->CameraShakeRoot();
  GameEvents::FireNow(this, CarBreakEventArgs::Create(nullptr, nullptr));
  Step(5);
  EXPECT_GT(glm::length(root->LocalPosition()), 0.0f);
  GameEvents::FireNow(this, CarBreakEventArgs::Create(nullptr, nullptr));
  // Checked before any Step: the event itself has to put the root back, or the new shake would
  // start from the offset the first one had reached.
  EXPECT_EQ(root->LocalPosition(), engine::Vector3(0, 0, 0)) << "the second shake starts from rest";
  Step(60);
  EXPECT_LT(glm::length(root->LocalPosition()), 1e-4f) << "and settles back";
  // The root is at rest by now, so any offset after the next break could only come from a shake
  // that is still subscribed.
  camera->RemoveComponent(EntityComponentID::CameraCollideShake);
  Step();
  GameEvents::FireNow(this, CarBreakEventArgs::Create(nullptr, nullptr));
  Step(5);
  EXPECT_EQ(root->LocalPosition(), engine::Vector3(0, 0, 0)) << "a detached shake no longer listens";
}

TEST_F(CameraEffectsTest, ACompleteDestroyBlursOnlyOnHighQualityAndLoweringTheQualityStopsIt) {
  auto* handler = camera->Add<CameraPostProcessHandler>();
  Step();
  CameraPostProcess* effect = camera->PostProcess();
  EXPECT_FALSE(effect->Enabled());
  EXPECT_GT(handler->PeakBlurWidth(), 0);

  GameDataSystem::Get()->SetGraphicQuality(GraphicQuality::Medium);
  Step();  // the quality's own notice goes out first
  GameEvents::FireNow(this, ComboEventArgs::Create(3, true));
  EXPECT_FALSE(effect->Enabled()) << "no blur on medium quality";

  GameDataSystem::Get()->SetGraphicQuality(GraphicQuality::High);
  Step();
  // The same count of 3 is used with both flags, so the flag alone decides whether the blur
  // starts.
  GameEvents::FireNow(this, ComboEventArgs::Create(3, false));
  EXPECT_FALSE(effect->Enabled()) << "an ordinary break does not blur";
  GameEvents::FireNow(this, ComboEventArgs::Create(3, true));
  EXPECT_TRUE(effect->Enabled());
  Step(30);  // past the 0.3 s fade in
  EXPECT_NEAR(BlurWidth(), handler->PeakBlurWidth(), 1e-4f);
  EXPECT_TRUE(camera->Camera()->radialBlur.enabled);
  // The animated width has to arrive in the engine camera too, since the material alone would not
  // show that the effect is passed on.
  EXPECT_NEAR(camera->Camera()->radialBlur.width, handler->PeakBlurWidth(), 1e-4f);
  EXPECT_NEAR(camera->SharedMaterial()->GetFloat(ShaderPropertyIds::BlurWidth()), 0.35f, 1e-6f)
      << "the shared material is never animated";

  GameEvents::FireNow(this, GraphicQualityChangedEventArgs::Create(GraphicQuality::Low));
  // Effect and handler stop within the event; the engine camera's blur flag is checked only after
  // the next Step.
  EXPECT_FALSE(effect->Enabled());
  EXPECT_FALSE(handler->IsBlurring());
  Step();
  EXPECT_FALSE(camera->Camera()->radialBlur.enabled);

  // A full blur ends by itself and switches the effect off.
  GameEvents::FireNow(this, ComboEventArgs::Create(4, true));
  Step(60 * 4);
  EXPECT_FALSE(handler->IsBlurring());
  EXPECT_FALSE(effect->Enabled());
  // The width has to come back to zero as well, so that no blur is left in the material once the
  // effect is off.
  EXPECT_NEAR(BlurWidth(), 0, 1e-4f);
}

TEST_F(CameraEffectsTest, LessMotionMeansNoShakeAndNoBlur) {
  camera->Add<CameraCollideShake>();
  auto* handler = camera->Add<CameraPostProcessHandler>();
  Step();
  GameDataSystem::Get()->SetGraphicQuality(GraphicQuality::High);
  GameDataSystem::Get()->SetReducedMotion(true);
  // Lets the notices of both changed settings go out before the events under test.
  Step();
  GameEvents::FireNow(this, CarBreakEventArgs::Create(nullptr, nullptr));
  GameEvents::FireNow(this, ComboEventArgs::Create(3, true));
  Step(5);
  EXPECT_EQ(camera->CameraShakeRoot()->LocalPosition(), engine::Vector3(0, 0, 0));
  EXPECT_FALSE(handler->IsBlurring());
  EXPECT_FALSE(camera->PostProcess()->Enabled());

  // No Step follows, so the new value has to count for the very next events.
  GameDataSystem::Get()->SetReducedMotion(false);
  GameEvents::FireNow(this, CarBreakEventArgs::Create(nullptr, nullptr));
  GameEvents::FireNow(this, ComboEventArgs::Create(3, true));
  Step(5);
  EXPECT_GT(glm::length(camera->CameraShakeRoot()->LocalPosition()), 0.0f) << "switched back, the shake returns";
  EXPECT_TRUE(handler->IsBlurring());
}

// The view keeps the full height and is narrowed to 9:16 in the middle of wider windows. For 1440
// x 1920 the height allows 1920 * 9 / 16 = 1080 pixels, which is 0.75 of the width, and half of
// the remaining 0.25 gives x = 0.125. Windows of 9:16 or narrower are filled completely.
TEST(CameraAdapterTest, TheViewFollowsEveryWindowShapeInTurn) {
  struct Case {
    int width, height;
    engine::Rect expected;
  };
  // One camera through all the shapes in turn: a narrow shape after a wide one takes the whole
  // window back.
  const Case cases[] = {
      {1080, 1920, {0, 0, 1, 1}},  // exactly 9:16
      {1440, 1920, {0.125f, 0, 0.75f, 1}},
      {540, 1200, {0, 0, 1, 1}},  // narrower
      {1920, 1080, {0.341796875f, 0, 0.31640625f, 1}},
      {540, 960, {0, 0, 1, 1}},
  };
  auto* object = engine::GameObject::Create("Camera");
  auto& camera = object->AddComponent<engine::Camera>();
  auto& adapter = object->AddComponent<CameraAdapter>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    adapter.Adapt(c.width, c.height);
    EXPECT_NEAR(camera.rect.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(camera.rect.width, c.expected.width, 1e-6f);
    EXPECT_EQ(camera.rect.y, 0);
    EXPECT_EQ(camera.rect.height, 1);
  }

  // Resizing the window during a race: the next frame lays the view out again.
  const int oldWidth = engine::Screen::Width(), oldHeight = engine::Screen::Height();
  engine::Screen::SetSize(1920, 1080);
  // Called by hand because no frame is stepped here; the adapter has to pick up the new screen
  // size by itself.
  adapter.LateUpdate();
  EXPECT_NEAR(camera.rect.width, 0.31640625f, 1e-6f);
  engine::Screen::SetSize(540, 960);
  adapter.LateUpdate();
  EXPECT_EQ(camera.rect.x, 0);
  EXPECT_EQ(camera.rect.width, 1);
  // The screen size is global, so the old one is put back for the tests that follow.
  engine::Screen::SetSize(oldWidth, oldHeight);
  engine::GameObject::Destroy(object);
}

}  // namespace
}  // namespace game::testing

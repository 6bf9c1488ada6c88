/*
 * Checks the camera's mapping between world, eye, viewport and screen space, the choice of main
 * camera, and the freshness of kept projections. Cameras are components on objects in the shared
 * World, and their results also depend on the global Screen size, so the fixture sets the size
 * before each test and clears the World after it. Projections are tested by going to the screen
 * and back, or against the same result worked out directly from the matrices.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/screen.h"
#include "engine/engine.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {
class CameraTest : public ::testing::Test {
 protected:
  // Set again for each test, because one of them changes the size and would otherwise affect those
  // that follow.
  void SetUp() override { Screen::SetSize(540, 960); }
  void TearDown() override { World::Get().Clear(); }

  // The reference points into an object held by the World, so it is valid only until that object
  // is destroyed or the World is cleared.
  Camera& MakeCamera(Vector3 position, Quaternion rotation, float depth = 0) {
    auto* object = GameObject::Create("camera");
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(rotation);
    auto& camera = object->AddComponent<Camera>();
    camera.depth = depth;
    return camera;
  }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST_F(CameraTest, LeftHandedAxesOnScreen) {
  Camera& camera = MakeCamera({0, 0, 0}, IdentityRotation);
  Vector3 centre = camera.WorldToScreenPoint({0, 0, 10});
  // Half of 540 by 960 is (270, 480). The z of a screen point is the distance along the view
  // direction in world units, here 10, not a 0 to 1 depth.
  EXPECT_NEAR(centre.x, 270, 1e-3);
  EXPECT_NEAR(centre.y, 480, 1e-3);
  EXPECT_NEAR(centre.z, 10, 1e-4);  // +z is in front
  EXPECT_GT(camera.WorldToScreenPoint({1, 0, 10}).x, 270);  // +x is right of centre
  EXPECT_GT(camera.WorldToScreenPoint({0, 1, 10}).y, 480);  // +y is above
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -10}).z, 0);   // behind the camera

  // The eye space handed to OpenGL looks down -z.
  Vector4 eye = camera.ViewMatrix() * Vector4(1, 2, 10, 1);
  // Only z changes sign between the left-handed world and eye space: (1, 2, 10) becomes (1, 2,
  // -10).
  EXPECT_NEAR(eye.x, 1, 1e-5);
  EXPECT_NEAR(eye.y, 2, 1e-5);
  EXPECT_NEAR(eye.z, -10, 1e-5);
}

TEST_F(CameraTest, ScreenPointRayHitsTheProjectedPoint) {
  struct Case {
    Vector3 position;
    Vector3 lookAt;
    float roll;
    bool orthographic;
    Rect viewport;
  };
  // The poses cover a plain view, an oblique one, a rolled one with a viewport from 0.125 to 0.875
  // of the width, and an orthographic one looking almost straight down. The 0.01 offset in that
  // last target keeps the view direction from being exactly parallel to the world's up axis.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, 0, false, {0, 0, 1, 1}},
      {{3, 5, -17}, {1, 1, 4}, 0, false, {0, 0, 1, 1}},
      {{-12, 8, 4}, {1, 1, 3}, 15, false, {0.125f, 0, 0.75f, 1}},
      {{1, 20, 1}, {1, 0, 1.01f}, 0, true, {0, 0, 1, 1}},
  };
  const Vector3 targets[] = {{0.5f, -0.25f, 12}, {4, 1, -3}, {-1, 2, 6}, {2, 0.5f, 2}};
  for (const Case& c : cases) {
    Camera& camera = MakeCamera(c.position, IdentityRotation);
    camera.GetTransform().LookAt(c.lookAt);
    camera.GetTransform().Rotate({0, 0, c.roll});
    camera.orthographicSize = 10;
    camera.orthographic = c.orthographic;
    camera.rect = c.viewport;
    int checked = 0;
    for (Vector3 world : targets) {
      Vector3 screen = camera.WorldToScreenPoint(world);
      // A point behind the near plane has no usable screen position to invert. The first pose, for
      // example, skips (4, 1, -3), which lies 3 units behind it.
      if (screen.z <= camera.nearClipPlane) continue;  // not in view of this pose
      ++checked;
      ExpectNear(camera.ScreenToWorldPoint(screen), world);
      Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
      Vector3 toTarget = world - ray.origin;
      // With a unit direction, this is the distance to the ray's closest point to the target.
      // GetPoint(along) therefore equals the target only if the ray really passes through it.
      float along = glm::dot(toTarget, ray.direction);
      EXPECT_GT(along, 0);
      ExpectNear(ray.GetPoint(along), world);
    }
    // Keeps a pose from passing merely because all its targets were skipped.
    EXPECT_GT(checked, 0);
    GameObject::Destroy(&camera.GetGameObject());
  }
}

TEST_F(CameraTest, MainPrefersTaggedHighestDepthAndSkipsDisabled) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& ui = MakeCamera({0, 0, 0}, IdentityRotation, 10);
  Camera& low = MakeCamera({0, 0, 0}, IdentityRotation, -1);
  EXPECT_EQ(Camera::Main(), &ui);  // nothing tagged: the first one
  ASSERT_EQ(Camera::AllCameras().size(), 2u);
  // Ordered by ascending depth, not creation: low (-1) comes before ui (10) although it was made
  // later.
  EXPECT_EQ(Camera::AllCameras()[0], &low);

  Camera& tagged = MakeCamera({0, 0, 0}, IdentityRotation, 1);
  tagged.taggedMain = true;
  low.taggedMain = true;
  // Among tagged cameras the greater depth wins, 1 over -1. The untagged ui is passed over despite
  // its depth of 10.
  EXPECT_EQ(Camera::Main(), &tagged);
  // Deactivating the object and disabling the component must each take a camera out of the choice;
  // once both tagged ones are out, the untagged camera is used again.
  tagged.GetGameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), &low);
  low.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &ui);
}

// A projection is kept between calls while the pose and the lens stay; every kind of change in
// between must be seen, including a move of a parent and a new screen size.
TEST_F(CameraTest, AProjectionFollowsEveryChangeOfPoseLensAndScreen) {
  auto* rig = GameObject::Create("rig");
  Camera& camera = MakeCamera({0, 2, -5}, IdentityRotation);
  camera.GetTransform().SetParent(&rig->GetTransform(), false);
  const Vector3 point{1, 1, 8};
  // Rebuilds the expected point from the matrices: dividing by w gives -1 to 1, which is shifted
  // and halved to 0 to 1, so 0 lands on 0.5. The z is the distance along the camera's forward
  // axis.
  auto uncached = [&] {
    Vector4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vector4(point, 1.0f);
    const Transform& t = camera.GetTransform();
    return Vector3{(clip.x / clip.w + 1) * 0.5f, (clip.y / clip.w + 1) * 0.5f, glm::dot(point - t.Position(), t.Forward())};
  };
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes add up, each starting from the state the previous one left. Order matters:
  // orthographicSize can only show an effect once orthographic is on.
  const Change changes[] = {
      {"nothing", [] {}},
      {"camera moved", [&] { camera.GetTransform().SetLocalPosition({0.5f, 2, -6}); }},
      {"camera turned", [&] { camera.GetTransform().SetLocalRotation(glm::angleAxis(0.2f, Vector3{0, 1, 0})); }},
      {"parent moved", [&] { rig->GetTransform().SetPosition({-3, 0, 1}); }},
      {"parent turned", [&] { rig->GetTransform().SetRotation(glm::angleAxis(-0.3f, Vector3{0, 1, 0})); }},
      {"field of view", [&] { camera.fieldOfView = 45; }},
      {"clip planes", [&] { camera.nearClipPlane = 1; camera.farClipPlane = 50; }},
      {"screen size", [] { Screen::SetSize(960, 540); }},
      {"viewport", [&] { camera.rect = {0, 0, 0.5f, 1}; }},
      {"orthographic", [&] { camera.orthographic = true; }},
      {"orthographic size", [&] { camera.orthographicSize = 9; }},
  };
  for (const Change& change : changes) {
    change.apply();
    const Vector3 expected = uncached();
    // The first ask must notice the change and the second must get the same answer from what was
    // kept. The comparison is exact, so WorldToViewportPoint has to yield bit-identical results to
    // the calculation in uncached.
    for (int ask = 0; ask < 2; ++ask) {
      const Vector3 got = camera.WorldToViewportPoint(point);
      EXPECT_EQ(got.x, expected.x) << change.what;
      EXPECT_EQ(got.y, expected.y) << change.what;
      EXPECT_EQ(got.z, expected.z) << change.what;
    }
  }
}

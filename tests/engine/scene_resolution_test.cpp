// The share of the window's pixels the 3D scene is drawn with, and how it follows frame times.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/scene_resolution.h"

using engine::SceneResolution;

namespace {

class SceneResolutionTest : public ::testing::Test {
 protected:
  void TearDown() override { SceneResolution::Reset(); }
  static void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) SceneResolution::ReportFrameTime(seconds);
  }
};

TEST_F(SceneResolutionTest, RangeIsClampedAndSizesFollowTheShare) {
  EXPECT_EQ(SceneResolution::Scale(), 1.0f);
  EXPECT_EQ(SceneResolution::Scaled(780), 780);

  SceneResolution::SetRange(0.375f, 0.625f);
  EXPECT_FLOAT_EQ(SceneResolution::Scale(), 0.625f);
  EXPECT_EQ(SceneResolution::Scaled(780), 488);
  EXPECT_EQ(SceneResolution::Scaled(1), 1);  // never an empty target

  // Above 1 is every pixel; a floor above the ceiling is the ceiling; nonsense is every pixel.
  SceneResolution::SetRange(2.0f, 3.0f);
  EXPECT_EQ(SceneResolution::Scale(), 1.0f);
  SceneResolution::SetRange(0.9f, 0.5f);
  EXPECT_FLOAT_EQ(SceneResolution::Floor(), 0.5f);
  EXPECT_FLOAT_EQ(SceneResolution::Scale(), 0.5f);
  SceneResolution::SetRange(std::nanf(""), std::nanf(""));
  EXPECT_EQ(SceneResolution::Scale(), 1.0f);
}

TEST_F(SceneResolutionTest, SlowFramesStepDownToTheFloorOnlyUnderABudget) {
  SceneResolution::SetRange(0.4f, 0.8f);
  Frames(200, 0.05f);
  EXPECT_FLOAT_EQ(SceneResolution::Scale(), 0.8f) << "no budget: the share stays";

  SceneResolution::SetFrameBudget(0.02f);
  // Stalls (a hidden page, a scene loading) say nothing about drawing.
  Frames(200, 1.0f);
  EXPECT_FLOAT_EQ(SceneResolution::Scale(), 0.8f);
  // One slow frame a verdict is within what is allowed; two are not.
  for (int i = 0; i < 5 * SceneResolution::FramesPerVerdict; ++i)
    SceneResolution::ReportFrameTime(i % SceneResolution::FramesPerVerdict == 7 ? 0.034f : 0.0167f);
  EXPECT_FLOAT_EQ(SceneResolution::Scale(), 0.8f);
  for (int i = 0; i < SceneResolution::FramesPerVerdict; ++i) SceneResolution::ReportFrameTime(i % 10 == 3 ? 0.034f : 0.0167f);
  EXPECT_FLOAT_EQ(SceneResolution::Scale(), 0.8f * SceneResolution::Step);
  SceneResolution::SetRange(0.4f, 0.8f);

  Frames(SceneResolution::FramesPerVerdict, 0.034f);
  EXPECT_FLOAT_EQ(SceneResolution::Scale(), 0.8f * SceneResolution::Step);
  Frames(40 * SceneResolution::FramesPerVerdict, 0.05f);
  EXPECT_FLOAT_EQ(SceneResolution::Scale(), 0.4f);
}

TEST_F(SceneResolutionTest, RoomStepsBackUpButASlowShareWaitsBeforeItIsTriedAgain) {
  SceneResolution::SetRange(0.3f, 1.0f);
  SceneResolution::SetFrameBudget(0.02f);
  Frames(SceneResolution::FramesPerVerdict, 0.03f);
  const float down = SceneResolution::Scale();
  ASSERT_LT(down, 1.0f);

  // Fast frames after the step down: the share that was too slow is not tried at once...
  Frames(3 * SceneResolution::FramesBeforeStepUp, 0.0167f);
  EXPECT_FLOAT_EQ(SceneResolution::Scale(), down);
  // ...but after a long while within the budget it is.
  Frames(2000, 0.0167f);
  EXPECT_FLOAT_EQ(SceneResolution::Scale(), 1.0f);

  // Two levels down, the level just above proved slow as well: it waits too.
  const float twoDown = SceneResolution::Step * SceneResolution::Step;
  for (int i = 0; i < 4 * SceneResolution::FramesPerVerdict && SceneResolution::Scale() > twoDown + 1e-4f; ++i)
    SceneResolution::ReportFrameTime(0.03f);
  ASSERT_FLOAT_EQ(SceneResolution::Scale(), twoDown);
  Frames(SceneResolution::FramesBeforeStepUp, 0.0167f);
  EXPECT_FLOAT_EQ(SceneResolution::Scale(), twoDown);
}

}  // namespace

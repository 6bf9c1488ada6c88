// A rectangle kept inside its parent: a pop-up's window narrowed to the canvas less a margin, its
// frame drawn at twice its size still covering it, a row that cannot reflow scaled down, and the
// pieces of one picture following the window; all of it untouched while the room suffices.
#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/fit_in_parent.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

// Builds small rectangle trees by hand; Apply is called explicitly, so each test decides when a
// fit is recomputed.
class FitInParentTest : public ::testing::Test {
 protected:
  void TearDown() override { World::Get().Clear(); }

  RectTransform& Make(const char* name, RectTransform* parent, Vector2 size, Vector2 position = {0, 0}) {
    auto* object = GameObject::Create<RectTransform>(name, parent);
    auto& rect = *RectTransform::Of(*object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
  }
  // Attaches the fitting component to an existing rectangle, so its size and position are set
  // before the component arrives.
  static FitInParent& Fit(RectTransform& rect, FitMode mode, Vector2 margin = {0, 0}) {
    auto& fit = rect.GetGameObject().AddComponent<FitInParent>();
    fit.SetMode(mode);
    fit.SetMargin(margin);
    return fit;
  }
};

void ExpectVec(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-2) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-2) << what;
}

TEST_F(FitInParentTest, APopUpNarrowsWithItsCanvasAndItsPiecesFollow) {
  RectTransform& canvas = Make("canvas", nullptr, {1080, 1920});
  RectTransform& window = Make("window", &canvas, {900, 1000}, {0, 40});
  FitInParent& windowFit = Fit(window, FitMode::Narrow, {40, 40});
  // Drawn at scale 2, 450 x 500 covers exactly the window's 900 x 1000.
  RectTransform& frame = Make("frame", &window, {450, 500});
  frame.SetLocalScale({2, 2, 1});
  FitInParent& frameFit = Fit(frame, FitMode::Cover);
  RectTransform& wheel = Make("wheel", &window, {700, 700}, {0, 90});
  FitInParent& wheelFit = Fit(wheel, FitMode::Follow);
  // Parents first: the frame and the wheel fit against the window, so the window must have its new
  // size before they are applied.
  auto fitAll = [&] {
    windowFit.Apply();
    frameFit.Apply();
    wheelFit.Apply();
  };

  // wheelScale is the window's size over its authored size, on the axis that shrank. The margin
  // takes 40 from each side: a canvas 831 wide leaves 751, and one 900 high leaves 820.
  struct Case {
    const char* name;
    Vector2 canvas;
    Vector2 windowSize, windowPosition, frameSize;
    float wheelScale;
  } cases[] = {
      {"room to spare: as authored", {1080, 1920}, {900, 1000}, {0, 40}, {450, 500}, 1},
      {"a narrow canvas: narrower, the frame covers it, the wheel follows", {831, 1477}, {751, 1000}, {0, 40},
       {375.5f, 500}, 751.0f / 900},
      {"a short canvas: lower, moved in to keep its margins", {1080, 1100}, {900, 1000}, {0, 10}, {450, 500}, 1},
      {"shorter than the window: the window shrinks to the room", {1080, 900}, {900, 820}, {0, 0}, {450, 410},
       820.0f / 1000},
      {"and back to where it was", {1080, 1920}, {900, 1000}, {0, 40}, {450, 500}, 1},
  };
  // The cases run in order on the same objects, so the last one proves that the authored values
  // survive the shrinking before it. On the 1100 canvas the room is 1020 high; a window of 1000
  // can sit at most 10 off centre, so 40 becomes 10.
  for (const Case& c : cases) {
    canvas.SetSizeDelta(c.canvas);
    fitAll();
    ExpectVec(window.SizeDelta(), c.windowSize, std::string(c.name) + ": window size");
    ExpectVec(window.AnchoredPosition(), c.windowPosition, std::string(c.name) + ": window place");
    ExpectVec(frame.SizeDelta(), c.frameSize, std::string(c.name) + ": frame");
    // The frame follows by changing its size: 751 / 2 = 375.5 wide at an unchanged scale of 2.
    EXPECT_FLOAT_EQ(frame.LocalScale().x, 2) << c.name << ": the frame keeps its own scale";
    EXPECT_NEAR(wheel.LocalScale().x, c.wheelScale, 1e-4) << c.name;
    // The offset shrinks with the scale, so the wheel stays over the same spot of the smaller
    // window.
    EXPECT_NEAR(wheel.AnchoredPosition().y, 90 * c.wheelScale, 1e-2) << c.name << ": the wheel keeps its place in the picture";
  }
}

TEST_F(FitInParentTest, ARowThatCannotReflowScalesDownToItsContentAndLeavesTweensAlone) {
  RectTransform& canvas = Make("canvas", nullptr, {1080, 1920});
  RectTransform& bar = Make("bar", &canvas, {0, 380});
  // Anchored to both sides with a width delta of 0, the bar is always as wide as the canvas; the
  // content size says how much of that it needs.
  bar.SetAnchors({0, 0}, {1, 0});
  FitInParent& fit = Fit(bar, FitMode::Shrink);
  fit.SetAxes(true, false);
  fit.SetContentSize({1050, 0});
  EXPECT_FLOAT_EQ(bar.LocalScale().x, 1) << "its buttons need 1050 of the 1080";

  canvas.SetSizeDelta({831, 1477});
  fit.Apply();
  EXPECT_NEAR(bar.LocalScale().x, 831.0f / 1050, 1e-4);
  EXPECT_NEAR(bar.LocalScale().y, 831.0f / 1050, 1e-4) << "evenly, so nothing is squashed";

  // A pulse set on top of the fit stays until the room changes again.
  bar.SetLocalScale({0.9f, 0.9f, 1});
  // With the room unchanged since the last fit, Apply must not write the scale again.
  fit.Apply();
  EXPECT_FLOAT_EQ(bar.LocalScale().x, 0.9f);
  canvas.SetSizeDelta({1080, 1920});
  fit.Apply();
  // 1080 / 1050 is above 1, but the fit only shrinks.
  EXPECT_FLOAT_EQ(bar.LocalScale().x, 1);
}

}  // namespace

/*
 * Tests how rectangles, canvas and scaler turn window pixels into canvas units and back. Expected
 * values are worked out by hand from the anchors, the scale factor and the layout area, then
 * compared within a small tolerance. The usual path is to set the Screen size, adjust the scaler,
 * call RefreshLayout on the canvas and then read rectangles or convert points. Screen and World
 * are global, so the fixture sets the window before a test and cleans up both afterwards.
 */
#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

using namespace engine;

namespace {
class UILayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(540, 960); }
  void TearDown() override {
    World::Get().Clear();
    Screen::SetSize(540, 960);
    Screen::SetReservedBottom(0);
  }
  // The object must have been created with a RectTransform: Of gives null for a plain transform,
  // and the result is dereferenced here without a check.
  static RectTransform& Rt(GameObject* o) { return *RectTransform::Of(*o); }
};

void ExpectVec(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}
}  // namespace

TEST_F(UILayoutTest, AnchorsAndPivotPlaceTheRectInItsParent) {
  auto* parent = GameObject::Create<RectTransform>("parent");
  Rt(parent).SetSizeDelta({400, 200});  // a root rect is its own size, centred on its pivot
  // The parent spans (-200, -100) to (200, 100). The local position is the anchor point, taken at
  // the pivot's share between both anchors, plus the anchored position: top-right gives 200 - 5 =
  // 195 and 100 - 5 = 95. The size is the span between the anchors plus sizeDelta, so the rect
  // stretched with its pivot at the top is 200 - 20 = 180 high and sits at 100 - 10 = 90.
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vector2 size, localPosition;
  } cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {50, 30}, {50, 30}, {10, 20}},
      {"top-right corner, pivot in the corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 30}, {50, 30}, {195, 95}},
      {"bottom-left anchor, centre pivot", {0, 0}, {0, 0}, {.5f, .5f}, {25, 15}, {50, 30}, {50, 30}, {-175, -85}},
      {"stretched with a margin", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10}, {380, 190}, {0, 0}},
      {"stretched, pivot at the top", {0, 0}, {1, 1}, {.5f, 1}, {0, -10}, {0, -20}, {400, 180}, {0, 90}},
      {"stretched horizontally at the bottom", {0, 0}, {1, 0}, {.5f, 0}, {0, 5}, {0, 40}, {400, 40}, {0, -95}},
  };
  for (const Case& c : cases) {
    auto* child = GameObject::Create<RectTransform>(c.name, &parent->GetTransform());
    RectTransform& r = Rt(child);
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    r.SetSizeDelta(c.sizeDelta);
    r.SetAnchoredPosition(c.anchored);
    ExpectVec(r.GetRect().Size(), c.size, c.name);
    Vector3 p = r.LocalPosition();
    ExpectVec({p.x, p.y}, c.localPosition, c.name);
    // The local rect starts at minus the pivot's share of the size.
    ExpectVec({r.GetRect().x, r.GetRect().y}, -c.pivot * c.size, c.name);
  }
}

TEST_F(UILayoutTest, OffsetsStretchAndParentResizeMovesAnchoredChildren) {
  auto* parent = GameObject::Create<RectTransform>("parent");
  Rt(parent).SetSizeDelta({400, 200});
  auto* panel = GameObject::Create<RectTransform>("panel", &parent->GetTransform());
  RectTransform& r = Rt(panel);
  r.SetAnchors({0, 0}, {1, 1});
  // Offsets are distances from the anchored corners: lower-left becomes (-200 + 10, -100 + 20) =
  // (-190, -80) and upper-right (200 - 30, 100 - 40) = (170, 60).
  r.SetOffsetMin({10, 20});
  r.SetOffsetMax({-30, -40});
  Vector3 corners[4];
  r.GetWorldCorners(corners);
  ExpectVec({corners[0].x, corners[0].y}, {-190, -80}, "lower-left");
  ExpectVec({corners[2].x, corners[2].y}, {170, 60}, "upper-right");
  ExpectVec(r.OffsetMin(), {10, 20}, "offset min kept");
  ExpectVec(r.OffsetMax(), {-30, -40}, "offset max kept");

  auto* badge = GameObject::Create<RectTransform>("badge", &parent->GetTransform());
  Rt(badge).SetAnchors({1, 1}, {1, 1});
  Rt(badge).SetAnchoredPosition({-10, -10});
  // The parent's corner moves from (200, 100) to (300, 150). The badge lands at (300 - 10, 150 -
  // 10) and the panel's upper right at (300 - 30, 150 - 40), with no call on either child.
  Rt(parent).SetSizeDelta({600, 300});
  Vector3 p = Rt(badge).LocalPosition();
  ExpectVec({p.x, p.y}, {290, 140}, "badge follows the parent's corner");
  r.GetWorldCorners(corners);
  ExpectVec({corners[2].x, corners[2].y}, {270, 110}, "stretched panel keeps its margins");

  // Setting a world position writes the anchored position that produces it.
  parent->GetTransform().SetLocalScale({2, 2, 1});
  // Undoing the parent's scale of 2 turns (100, 50) into local (50, 25); subtracting the anchor
  // corner (300, 150) gives (-250, -125).
  Rt(badge).SetPosition({100, 50, 0});
  ExpectVec(Rt(badge).AnchoredPosition(), {50 - 300, 25 - 150}, "anchored from world position");
  Vector3 w = Rt(badge).Position();
  ExpectVec({w.x, w.y}, {100, 50}, "world position round trip");
}

TEST_F(UILayoutTest, ScalerFitsTheReferenceResolutionToTheWindow) {
  // Match 0 takes width / 1080, match 1 takes height / 1920, and the interface scale multiplies
  // the result; the canvas size is the window divided by that scale. At 1920 x 1080 with match 0
  // the scale is 1.778 and the height 1080 / 1.778 = 607.5 units. At 540 x 960 with an interface
  // scale of 1.3 it is 0.65, so the width is 540 / 0.65 = 830.8 = 1080 / 1.3.
  struct Case {
    int width, height;
    float match;
    float scale;
    Vector2 canvasSize;
    float interfaceScale = 1;
  } cases[] = {
      {540, 960, 0, 0.5f, {1080, 1920}},
      {540, 960, 1, 0.5f, {1080, 1920}},
      {1920, 1080, 0, 1920.0f / 1080, {1080, 607.5f}},
      {1920, 1080, 1, 1080.0f / 1920, {3413.333f, 1920}},
      {1920, 1080, 0.5f, 1, {1920, 1080}},  // the log blend of 16/9 and 9/16
      // A larger interface: everything is drawn larger and the canvas is that much smaller in units.
      {540, 960, 0, 0.5f * 1.3f, {1080 / 1.3f, 1920 / 1.3f}, 1.3f},
      {1920, 1080, 0.5f, 1.15f, {1920 / 1.15f, 1080 / 1.15f}, 1.15f},
  };
  auto* root = GameObject::Create<RectTransform>("canvas");
  auto& canvas = root->AddComponent<Canvas>();
  auto& scaler = root->AddComponent<CanvasScaler>();
  auto* corner = GameObject::Create<RectTransform>("corner", &root->GetTransform());
  Rt(corner).SetAnchors({1, 1}, {1, 1});
  Rt(corner).SetPivot({1, 1});
  Rt(corner).SetSizeDelta({100, 100});
  for (const Case& c : cases) {
    Screen::SetSize(c.width, c.height);
    scaler.SetMatchWidthOrHeight(c.match);
    scaler.SetInterfaceScale(c.interfaceScale);
    canvas.RefreshLayout();
    EXPECT_NEAR(scaler.ScaleFactor(), c.scale, 1e-4) << c.width << "x" << c.height << " match " << c.match;
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4);
    ExpectVec(Rt(root).GetRect().Size(), c.canvasSize, "canvas size");
    // The corner element sits in the window's corner, 100 canvas units big.
    Rect screenRect = RectTransformUtility::GetScreenRect(Rt(corner));
    EXPECT_NEAR(screenRect.XMax(), c.width, 1e-2);
    EXPECT_NEAR(screenRect.YMax(), c.height, 1e-2);
    EXPECT_NEAR(screenRect.width, 100 * c.scale, 1e-2);
  }
  EXPECT_THROW(scaler.SetInterfaceScale(0), std::invalid_argument);

  // A window wider than the widest shape lends its room to a larger interface: the canvas keeps
  // its width in units and gives up height instead; a window without room beside keeps none.
  scaler.SetAspectRange(9.0f / 21.0f, 9.0f / 16.0f);
  // At 1080 high the widest shape is 1080 * 9 / 16 = 607.5 px, and the free room lets it grow to
  // 607.5 * 1.3 = 789.75. The scale is then 789.75 / 1080 = 0.731, which leaves 1080 / 0.731 =
  // 1477 = 1920 / 1.3 units of height.
  scaler.SetMatchWidthOrHeight(0);
  scaler.SetInterfaceScale(1.3f);
  Screen::SetSize(1920, 1080);
  canvas.RefreshLayout();
  ExpectVec(Rt(root).GetRect().Size(), {1080, 1920 / 1.3f}, "widened canvas");
  EXPECT_NEAR(scaler.LayoutArea().width, 607.5f * 1.3f, 1e-2);
  EXPECT_NEAR(scaler.LayoutArea().Center().x, 960, 1e-2) << "still centred";
  Screen::SetSize(540, 960);
  canvas.RefreshLayout();
  ExpectVec(Rt(root).GetRect().Size(), {1080 / 1.3f, 1920 / 1.3f}, "no room beside a 9:16 window");
  scaler.SetInterfaceScale(1);
}

TEST_F(UILayoutTest, ScreenPointsConvertToLocalPointsIgnoringPlaneDistance) {
  auto* root = GameObject::Create<RectTransform>("canvas");
  auto& canvas = root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  int layoutChanges = 0;
  canvas.LayoutChanged().AddListener([&] { ++layoutChanges; });
  auto* area = GameObject::Create<RectTransform>("area", &root->GetTransform());
  Rt(area).SetAnchoredPosition({100, -200});
  Rt(area).SetSizeDelta({300, 300});
  area->GetTransform().SetLocalScale({2, 2, 1});
  area->GetTransform().SetLocalEulerAngles({0, 0, 90});

  for (float distance : {1.0f, 999.0f}) {
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.SetPlaneDistance(distance);
    canvas.RefreshLayout();
    // Canvas centre is the screen centre (270, 480); the area's centre is (100, -200) units away.
    Vector2 centre{270 + 100 * 0.5f, 480 - 200 * 0.5f};
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(Rt(area), centre, local));
    ExpectVec(local, {0, 0}, "centre");
    // One canvas unit of the area is 2 x 0.5 = 1 pixel; turned 90 degrees, local +x is screen +y.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(Rt(area), centre + Vector2{0, 40}, local));
    ExpectVec(local, {40, 0}, "turned");
    // Half of the 300 unit side is 150 units, or 150 px at one pixel per unit, so 149 is inside
    // and 151 outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(Rt(area), centre + Vector2{0, 149}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(Rt(area), centre + Vector2{0, 151}));
    // Local x of 40 is scaled to 80 canvas units and turned upwards, which is 40 px on screen.
    Vector3 world = area->GetTransform().TransformPoint({40, 0, 0});
    ExpectVec(RectTransformUtility::WorldToScreenPoint(canvas, world), centre + Vector2{0, 40}, "world to screen");
    // The result is measured from the canvas centre: the window corner lies (270, 480) px away,
    // and dividing by 0.5 gives (540, 960) units.
    ExpectVec(RectTransformUtility::ScreenToCanvasPoint(canvas, {540, 960}), {540, 960}, "canvas corner");
  }
  // Neither the render mode nor the plane distance counts as a layout change; the new window size
  // below does, exactly once.
  EXPECT_EQ(layoutChanges, 0);
  Screen::SetSize(1080, 1920);
  canvas.RefreshLayout();
  EXPECT_EQ(layoutChanges, 1);

  // A rect scaled flat has no local point for the screen.
  area->GetTransform().SetLocalScale({0, 0, 1});
  Vector2 local;
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(Rt(area), {10, 10}, local));
}

TEST_F(UILayoutTest, ACanvasKeepsToTheSafeAreaAndItsShapeRangeCentred) {
  // The width is limited to 9/16 of the height and the height to 21/9 of the width, with the rest
  // split evenly. For 540 x 1400 that is 540 * 21 / 9 = 1260 high with bands of 70. With 80 px
  // reserved, 880 remain, giving 880 * 9 / 16 = 495 wide and (540 - 495) / 2 = 22.5 at the side. A
  // band higher than the window is cut so that one pixel row stays.
  struct Case {
    const char* name;
    int width, height;
    float reservedBottom;
    Rect area;  // where the canvas lies, in pixels
  } cases[] = {
      {"9:16 window", 540, 960, 0, {0, 0, 540, 960}},
      {"a tall window keeps its height", 540, 1200, 0, {0, 0, 540, 1200}},
      {"taller than 9:21 gets bands above and below", 540, 1400, 0, {0, 70, 540, 1260}},
      {"a wide window gets bands at the sides", 900, 960, 0, {180, 0, 540, 960}},
      {"a short window too", 540, 600, 0, {101.25f, 0, 337.5f, 600}},
      {"a bottom band lifts the canvas and narrows it", 540, 960, 80, {22.5f, 80, 495, 880}},
      {"a band taller than the window leaves a row", 540, 600, 900, {269.71875f, 599, 0.5625f, 1}},
  };
  auto* root = GameObject::Create<RectTransform>("canvas");
  auto& canvas = root->AddComponent<Canvas>();
  auto& scaler = root->AddComponent<CanvasScaler>();
  scaler.SetFitSafeArea(true);
  scaler.SetAspectRange(9.0f / 21.0f, 9.0f / 16.0f);
  int layoutChanges = 0;
  canvas.LayoutChanged().AddListener([&] { ++layoutChanges; });
  auto* full = GameObject::Create<RectTransform>("full", &root->GetTransform());
  Rt(full).SetAnchors({0, 0}, {1, 1});
  Rt(full).SetSizeDelta({0, 0});
  for (const Case& c : cases) {
    Screen::SetSize(c.width, c.height);
    Screen::SetReservedBottom(c.reservedBottom);
    canvas.RefreshLayout();
    Rect area = scaler.LayoutArea();
    EXPECT_NEAR(area.x, c.area.x, 1e-2) << c.name;
    EXPECT_NEAR(area.y, c.area.y, 1e-2) << c.name;
    EXPECT_NEAR(area.width, c.area.width, 1e-2) << c.name;
    EXPECT_NEAR(area.height, c.area.height, 1e-2) << c.name;
    // A stretched child covers exactly that area on screen, so taps and drawing agree with it.
    Rect onScreen = RectTransformUtility::GetScreenRect(Rt(full));
    EXPECT_NEAR(onScreen.x, c.area.x, 1e-2) << c.name;
    EXPECT_NEAR(onScreen.y, c.area.y, 1e-2) << c.name;
    EXPECT_NEAR(onScreen.width, c.area.width, 1e-2) << c.name;
    EXPECT_NEAR(onScreen.height, c.area.height, 1e-2) << c.name;
    EXPECT_NEAR(canvas.ScaleFactor(), c.area.width / 1080, 1e-4) << c.name << ": the width matches the reference";
  }
  // The first case equals the window the fixture set up, so its refresh reports nothing; the other
  // six report one change each, even where size and band both changed.
  EXPECT_EQ(layoutChanges, static_cast<int>(std::size(cases)) - 1);
  // Without the safe area fit the canvas ignores the band; the device's own safe area is
  // replaced by the full window on a resize, the band stays.
  scaler.SetFitSafeArea(false);
  scaler.SetAspectRange(0, 0);
  Screen::SetSize(540, 960);
  Screen::SetReservedBottom(80);
  Screen::SetSafeArea({0, 30, 540, 880});
  EXPECT_EQ(scaler.LayoutArea(), (Rect{0, 0, 540, 960}));
  // The device area runs from 30 to 910. The band overlaps the lower inset instead of adding to
  // it, so 80 to 910 remains, 830 high.
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 80, 540, 830}));
  Screen::SetSize(600, 800);
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 80, 600, 720}));
  Screen::SetReservedBottom(0);
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 600, 800}));
  EXPECT_THROW(scaler.SetAspectRange(0.8f, 0.5f), std::invalid_argument);
}

TEST_F(UILayoutTest, ExpandShowsTheWholeReferenceAndShrinkFillsTheScreenWithIt) {
  auto* root = GameObject::Create<RectTransform>("canvas");
  root->AddComponent<Canvas>();
  auto& scaler = root->AddComponent<CanvasScaler>();
  // The window is compared with 1080 x 1920 per axis: 900 x 960 gives 0.833 and 0.5. Expand takes
  // the smaller ratio and Shrink the larger.
  struct Case {
    int width, height;
    ScreenMatchMode mode;
    float scale;
  } cases[] = {
      {900, 960, ScreenMatchMode::Expand, 0.5f},          {900, 960, ScreenMatchMode::Shrink, 900.0f / 1080},
      {540, 1200, ScreenMatchMode::Expand, 0.5f},         {540, 1200, ScreenMatchMode::Shrink, 0.625f},
      {900, 960, ScreenMatchMode::MatchWidthOrHeight, 900.0f / 1080},
  };
  for (const Case& c : cases) {
    // There is no RefreshLayout here: the scaler's ScaleFactor has to follow the current Screen
    // size and match mode by itself.
    Screen::SetSize(c.width, c.height);
    scaler.SetMatchMode(c.mode);
    EXPECT_NEAR(scaler.ScaleFactor(), c.scale, 1e-4) << c.width << "x" << c.height << " mode " << static_cast<int>(c.mode);
  }
}

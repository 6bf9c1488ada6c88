#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

using namespace engine;

namespace {
// A shop-like list: a 200 x 100 px viewport (400 x 200 canvas units at 540 x 960) with ten
// 100-unit rows of buttons in a top-anchored content rectangle.
class UIScrollRectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(540, 960);
    Time::Reset();
    UIEventSystem::Get().Reset();
    auto* canvas = GameObject::Create<RectTransform>("canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    auto* view = GameObject::Create<RectTransform>("view", &canvas->GetTransform());
    RectTransform::Of(*view)->SetSizeDelta({400, 200});  // centred: screen rect (170,430)-(370,530)
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    scroll = &view->AddComponent<ScrollRect>();
    auto* contentObject = GameObject::Create<RectTransform>("content", &view->GetTransform());
    content = RectTransform::Of(*contentObject);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    for (int i = 0; i < 10; ++i) {
      auto* row = GameObject::Create<RectTransform>("row", &contentObject->GetTransform());
      auto* r = RectTransform::Of(*row);
      r->SetAnchors({0, 1}, {1, 1});
      r->SetPivot({0.5f, 1});
      r->SetSizeDelta({0, 100});
      r->SetAnchoredPosition({0, -100.0f * i});
      row->AddComponent<Image>();
      row->AddComponent<Button>().OnClick().AddListener([this] { ++clicks; });
    }
    scroll->SetContent(content);
  }
  void TearDown() override {
    UIEventSystem::Get().Reset();
    World::Get().Clear();
    Time::Reset();
  }
  static void Send(PointerPhase phase, Vector2 p) { UIEventSystem::Get().ProcessPointer({0, phase, p}); }
  void Frame() {
    Time::Advance(1.0f / 60);
    World::Get().LateUpdateBehaviours();
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  int clicks = 0;
};
}  // namespace

TEST_F(UIScrollRectTest, DraggingScrollsClampedAndDoesNotClickTheRow) {
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);  // showing the top
  Send(PointerPhase::Down, {270, 480});
  Send(PointerPhase::Move, {270, 500});
  Send(PointerPhase::Move, {270, 530});
  // The list follows the finger from where the drag began (500): 30 px = 60 canvas units.
  EXPECT_NEAR(content->AnchoredPosition().y, 60, 1e-3);
  Send(PointerPhase::Move, {270, 1000});  // far past the bottom end
  EXPECT_NEAR(content->AnchoredPosition().y, 800, 1e-3);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
  Send(PointerPhase::Up, {270, 1000});
  EXPECT_EQ(clicks, 0);

  // Rows scrolled out of the viewport are clipped: the top row is no longer under its old spot.
  Send(PointerPhase::Down, {270, 525});
  Send(PointerPhase::Up, {270, 525});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(UIEventSystem::Get().RaycastFirst({270, 600}).IsValid());

  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3);
}

TEST_F(UIScrollRectTest, ReleasedListCoastsAndStopsAtTheEnd) {
  Send(PointerPhase::Down, {270, 450});
  float y = 450;
  for (int i = 0; i < 5; ++i) {
    y += 15;
    Send(PointerPhase::Move, {270, y});
    Frame();
  }
  Send(PointerPhase::Up, {270, y});
  float released = content->AnchoredPosition().y;
  EXPECT_GT(scroll->Velocity().y, 0);
  Frame();
  EXPECT_GT(content->AnchoredPosition().y, released);  // keeps moving after release
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_EQ(scroll->Velocity(), (Vector2{0, 0}));
  EXPECT_LE(content->AnchoredPosition().y, 800 + 1e-3);

  // A list shorter than its view rests at its top whatever code does to it.
  content->SetSizeDelta({0, 50});
  content->SetAnchoredPosition({0, -30});
  Frame();
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3);
}

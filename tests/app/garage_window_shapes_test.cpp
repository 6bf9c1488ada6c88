// The garage at window shapes other than 9:16: its main parts stay whole, apart and inside the
// window, whether the window is wide, tall or short.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/screen.h"
#include "tests/garage/garage_scenario.h"

namespace garage_test {
namespace {

class GarageWindowShapes : public GarageScenario {
 protected:
  void TearDown() override {
    GarageScenario::TearDown();
    engine::Screen::SetSize(540, 960);
  }
  engine::Rect Part(const char* path) {
    engine::Transform* t = Form()->CachedRectTransform()->Find(path);
    if (!t) {
      ADD_FAILURE() << "the garage form has no " << path;
      return {};
    }
    return engine::RectTransformUtility::GetScreenRect(*static_cast<engine::RectTransform*>(t));
  }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float e = 0.01f;
    return a.XMin() < b.XMax() - e && b.XMin() < a.XMax() - e && a.YMin() < b.YMax() - e && b.YMin() < a.YMax() - e;
  }
};

TEST_F(GarageWindowShapes, PreviewGridAndBottomBarNeitherOverlapNorLeaveTheWindow) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1, 2, 3, 1})));
  for (engine::Vector2 size : {engine::Vector2{900, 960}, {540, 1200}, {540, 600}, {1920, 1080}, {540, 960}}) {
    engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Frames(3);
    std::string shape = std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
    const std::pair<const char*, engine::Rect> parts[] = {
        {"preview", Part("CarInfo")}, {"grid", Part("Grid")}, {"bottom bar", Part("Bottom/Panel")}};
    for (const auto& [name, r] : parts) {
      EXPECT_GT(r.width * r.height, 1.0f) << name << " at " << shape;
      EXPECT_TRUE(r.XMin() >= -0.01f && r.YMin() >= -0.01f && r.XMax() <= size.x + 0.01f && r.YMax() <= size.y + 0.01f)
          << name << " leaves the window at " << shape << ": " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
    for (std::size_t i = 0; i < std::size(parts); ++i)
      for (std::size_t j = i + 1; j < std::size(parts); ++j)
        EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " and " << parts[j].first << " at " << shape;
    // The slots lie in the grid, where a finger finds them.
    engine::Rect grid = parts[1].second;
    for (int i = 0; i < 4; ++i) {
      engine::Vector2 p = SlotPoint(i);
      EXPECT_TRUE(grid.Contains(p)) << "slot " << i << " at " << shape;
    }
  }
  // The fade to black covers the bands beside the garage too.
  engine::Screen::SetSize(1920, 1080);
  Frames(2);
  game::UIUtility::ShowBlackMask(0);
  auto* black = game::UIUtility::GetUIForm(game::UIFormId::BlackForm);
  ASSERT_NE(black, nullptr);
  auto* image = black->GetGameObject().GetTransform().Find("BlackImage");
  ASSERT_NE(image, nullptr);
  engine::Rect mask = engine::RectTransformUtility::GetScreenRect(*static_cast<engine::RectTransform*>(image));
  EXPECT_TRUE(mask.x <= 0 && mask.y <= 0 && mask.XMax() >= 1920 && mask.YMax() >= 1080);
  game::UIUtility::HideBlackMask(0);
  engine::Screen::SetSize(540, 960);
  Frames(2);

  // The slots still take a drag at the last shape: two level-1 cars merge.
  Drag(SlotPoint(0), SlotPoint(3));
  Frames(60);
  EXPECT_EQ(Stored(0), 0);
  EXPECT_EQ(Stored(3), 2);
}

}  // namespace
}  // namespace garage_test

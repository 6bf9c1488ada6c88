// What the kept interface redraws, without a context: the regions cover every box that changed,
// never overlap (a pixel drawn twice would blend twice), are few, and become the whole screen
// when most of it changed.
#include "platform/sdl/gles/frame_damage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ClipRect;
using platform::FrameDamage;
using platform::SpriteBatch;

constexpr int W = 540, H = 960;

struct Box {
  float x, y, size;
};

/** One frame of plain squares, keyed by their index, listed in damage. */
void DrawFrame(SpriteBatch& batch, FrameDamage& damage, const std::vector<Box>& boxes) {
  batch.Begin();
  damage.Begin();
  static const int keys[64] = {};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const SpriteBatch::Mark from = batch.Position();
    batch.SetState(0, std::nullopt);
    const Box& b = boxes[i];
    batch.AddRect(b.x, b.y, b.x + b.size, b.y + b.size, 0, 0, 1, 1, engine::Color{1, 1, 1, 1});
    damage.AddDrawn(&keys[i], batch, from);
  }
}

bool Inside(const ClipRect& inner, const ClipRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

TEST(FrameDamage, RegionsCoverWhatChangedNeverOverlapAndStayFew) {
  SpriteBatch batch;
  FrameDamage damage;
  std::vector<Box> boxes;
  for (int i = 0; i < 40; ++i)
    boxes.push_back(Box{static_cast<float>(i % 8) * 64 + 10.5f, static_cast<float>(i / 8) * 180 + 20.25f, 30});
  DrawFrame(batch, damage, boxes);
  damage.Compare(batch, W, H, {});
  EXPECT_TRUE(damage.Full()) << "nothing kept yet";
  damage.Keep(batch);

  DrawFrame(batch, damage, boxes);
  damage.Compare(batch, W, H, {});
  EXPECT_FALSE(damage.Full());
  EXPECT_TRUE(damage.Regions().empty()) << "nothing changed";
  damage.Keep(batch);

  // Every other square moves a little: twenty scattered changes.
  std::vector<Box> moved = boxes;
  for (std::size_t i = 0; i < moved.size(); i += 2) moved[i].x += 7;
  DrawFrame(batch, damage, moved);
  damage.Compare(batch, W, H, {});
  ASSERT_FALSE(damage.Full());
  const auto& regions = damage.Regions();
  EXPECT_LE(regions.size(), FrameDamage::MaxRegions);
  for (std::size_t a = 0; a < regions.size(); ++a)
    for (std::size_t b = a + 1; b < regions.size(); ++b)
      EXPECT_TRUE(platform::Intersect(regions[a], regions[b]).Empty()) << a << " and " << b << " overlap";
  for (std::size_t i = 0; i < moved.size(); i += 2) {
    const ClipRect before = platform::PixelBox(boxes[i].x, boxes[i].y, boxes[i].x + 30, boxes[i].y + 30);
    const ClipRect after = platform::PixelBox(moved[i].x, moved[i].y, moved[i].x + 30, moved[i].y + 30);
    bool beforeCovered = false, afterCovered = false;
    for (const ClipRect& r : regions) beforeCovered = beforeCovered || Inside(before, r);
    for (const ClipRect& r : regions) afterCovered = afterCovered || Inside(after, r);
    EXPECT_TRUE(beforeCovered && afterCovered) << "square " << i;
  }
  damage.Keep(batch);

  // One square grown over most of the screen: drawn whole.
  moved[3] = Box{0, 100, 800};
  DrawFrame(batch, damage, moved);
  damage.Compare(batch, W, H, {});
  EXPECT_TRUE(damage.Full());
  ASSERT_EQ(damage.Regions().size(), 1u);
  EXPECT_EQ(damage.DirtyPixels(), static_cast<long long>(W) * H);
}

}  // namespace

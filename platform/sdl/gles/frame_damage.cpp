/*
 * Records a frame's draws as items holding offsets into a sprite batch, then compares them with
 * saved copies of the last kept frame to get a few disjoint rectangles to redraw. Begin empties
 * the list, AddClear and AddDrawn append in drawing order, Compare fills the regions, and Keep
 * makes the list the next reference. The batch must keep its contents from the first AddDrawn
 * until Keep. Compare must come before Keep, which takes the kept size from the screen Compare
 * set.
 */
#include "platform/sdl/gles/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform {
namespace {

bool Overlap(const ClipRect& a, const ClipRect& b) { return !Intersect(a, b).Empty(); }

// Smallest box around both, so it can hold pixels of neither: two 10x10 squares at x 0 and x 20
// give 30x10.
ClipRect Union(const ClipRect& a, const ClipRect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return ClipRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void FrameDamage::Begin() {
  current.items.clear();
  current.segments.clear();
}

void FrameDamage::AddClear(const void* key, const ClipRect& rect, const std::uint8_t rgba[4]) {
  Item item;
  item.key = key;
  item.bounds = rect;
  item.isClear = true;
  std::copy(rgba, rgba + 4, item.clearColor);
  current.items.push_back(item);
}

void FrameDamage::AddDrawn(const void* key, const SpriteBatch& batch, SpriteBatch::Mark from) {
  const SpriteBatch::Mark to = batch.Position();
  // An unlisted graphic counts as gone, so its old box still gets dirty.
  if (to.index == from.index) return;  // drew nothing
  Item item;
  item.key = key;
  item.firstVertex = from.vertex;
  item.vertexCount = to.vertex - from.vertex;
  item.firstIndex = from.index;
  item.indexCount = to.index - from.index;
  item.firstSegment = static_cast<std::uint32_t>(current.segments.size());

  // The item's triangles lie in the last batches: the first of them may have begun before it.
  const auto& batches = batch.Batches();
  std::size_t first = batches.size();
  while (first > 0 && batches[first - 1].firstIndex + batches[first - 1].indexCount > from.index) --first;
  bool oneClip = true;
  for (std::size_t b = first; b < batches.size(); ++b) {
    const SpriteBatch::Batch& run = batches[b];
    // Clamped to the item's own indices: for an item from index 12 in a batch over 6 to 18, the
    // segment counts 6, and a neighbour sharing the batch cannot make it differ.
    const std::uint32_t begin = std::max(run.firstIndex, from.index);
    const std::uint32_t end = std::min(run.firstIndex + run.indexCount, to.index);
    current.segments.push_back(Segment{run.texture, run.clip, run.blend, end - begin});
    oneClip = oneClip && run.clip == batches[first].clip;
  }
  item.segmentCount = static_cast<std::uint32_t>(current.segments.size()) - item.firstSegment;

  // The pixels it can reach: those whose centres its vertices' box holds, inside its clip.
  float x0 = std::numeric_limits<float>::max(), y0 = x0;
  float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
  const auto& vertices = batch.Vertices();
  for (std::uint32_t v = from.vertex; v < to.vertex; ++v) {
    x0 = std::min(x0, vertices[v].x), x1 = std::max(x1, vertices[v].x);
    y0 = std::min(y0, vertices[v].y), y1 = std::max(y1, vertices[v].y);
  }
  item.bounds = PixelBox(x0, y0, x1, y1);
  // With mixed clips the whole vertex box stays: larger than needed, but it misses no pixel.
  if (oneClip && first < batches.size() && batches[first].clip) item.bounds = Intersect(item.bounds, *batches[first].clip);
  current.items.push_back(item);
}

bool FrameDamage::Same(const Item& was, const Item& now, const SpriteBatch& batch,
                       const std::vector<GLuint>& changed) const {
  if (was.isClear != now.isClear) return false;
  if (now.isClear) return was.bounds == now.bounds && std::equal(was.clearColor, was.clearColor + 4, now.clearColor);
  // Equal counts also keep the loops and the memcmp below inside both items' ranges.
  if (was.vertexCount != now.vertexCount || was.indexCount != now.indexCount || was.segmentCount != now.segmentCount)
    return false;
  for (std::uint32_t s = 0; s < now.segmentCount; ++s) {
    const Segment& a = kept.segments[was.firstSegment + s];
    const Segment& b = current.segments[now.firstSegment + s];
    if (!(a == b)) return false;
    if (b.texture && std::find(changed.begin(), changed.end(), b.texture) != changed.end()) return false;
  }
  const SpriteVertex* va = keptVertices.data() + was.firstVertex;
  const SpriteVertex* vb = batch.Vertices().data() + now.firstVertex;
  if (std::memcmp(va, vb, sizeof(SpriteVertex) * now.vertexCount) != 0) return false;
  const std::uint32_t* ia = keptIndices.data() + was.firstIndex;
  const std::uint32_t* ib = batch.Indices().data() + now.firstIndex;
  // Indices are compared relative to the item's first vertex, since earlier graphics may shift it:
  // index 41 from vertex 40 equals index 45 from vertex 44.
  for (std::uint32_t i = 0; i < now.indexCount; ++i)
    if (ia[i] - was.firstVertex != ib[i] - now.firstVertex) return false;
  return true;
}

void FrameDamage::AddDirty(ClipRect rect) {
  rect = Intersect(rect, screen);
  if (rect.Empty()) return;
  // Regions never overlap (a pixel redrawn twice would blend twice): a rectangle meeting one
  // takes it in, and the grown one may meet others in turn.
  for (std::size_t i = 0; i < regions.size();) {
    const ClipRect joined = Union(regions[i], rect);
    // Also joins when the box costs no extra pixels: 10x10 squares side by side give 200 for 200,
    // while diagonal ones would give 400 and stay apart.
    if (Overlap(regions[i], rect) || joined.Area() <= regions[i].Area() + rect.Area()) {
      rect = joined;
      regions[i] = regions.back();
      regions.pop_back();
      i = 0;
    } else {
      ++i;
    }
  }
  regions.push_back(rect);
}

// Needs at least two regions. The cost of a pair is the number of extra pixels its joint box would
// redraw.
void FrameDamage::MergeCheapestPair() {
  std::size_t bestA = 0, bestB = 1;
  long long bestCost = std::numeric_limits<long long>::max();
  for (std::size_t a = 0; a < regions.size(); ++a)
    for (std::size_t b = a + 1; b < regions.size(); ++b) {
      const long long cost = Union(regions[a], regions[b]).Area() - regions[a].Area() - regions[b].Area();
      if (cost < bestCost) bestCost = cost, bestA = a, bestB = b;
    }
  const ClipRect joined = Union(regions[bestA], regions[bestB]);
  // bestB is the larger index, so erasing it first leaves bestA valid.
  regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(bestB));
  regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(bestA));
  // The joint box may meet a third region, so it goes through AddDirty; the count still drops by
  // at least one.
  AddDirty(joined);
}

void FrameDamage::Compare(const SpriteBatch& batch, int width, int height, const std::vector<GLuint>& changed) {
  screen = ClipRect{0, 0, width, height};
  regions.clear();
  full = !haveKept || width != keptWidth || height != keptHeight;
  if (!full) {
    // Both lists in order; an item the kept list has further on means those before it went away.
    std::size_t k = 0;
    for (const Item& now : current.items) {
      if (k < kept.items.size() && kept.items[k].key != now.key) {
        const auto key = reinterpret_cast<std::uintptr_t>(now.key);
        auto found = std::lower_bound(keptByKey.begin(), keptByKey.end(), std::make_pair(key, std::uint32_t{0}));
        // Only jumps forward. Kept A B C against A C: at C, k is 1 and C is found at 2, so B's box
        // gets dirty and C is compared with C.
        if (found != keptByKey.end() && found->first == key && found->second > k) {
          for (; k < found->second; ++k) AddDirty(kept.items[k].bounds);
        }
      }
      if (k < kept.items.size() && kept.items[k].key == now.key) {
        if (!Same(kept.items[k], now, batch, changed)) {
          AddDirty(kept.items[k].bounds);
          AddDirty(now.bounds);
        }
        ++k;
      } else {
        AddDirty(now.bounds);  // new, or moved back in the order
      }
    }
    for (; k < kept.items.size(); ++k) AddDirty(kept.items[k].bounds);
    while (regions.size() > MaxRegions) MergeCheapestPair();
    // The regions are disjoint, so no pixel counts twice: on a 100x100 screen, more than 6000
    // dirty pixels redraw it whole.
    full = static_cast<double>(DirtyPixels()) > FullShare * static_cast<double>(screen.Area());
  }
  if (full) {
    regions.clear();
    regions.push_back(screen);
  }
}

long long FrameDamage::DirtyPixels() const {
  long long total = 0;
  for (const ClipRect& r : regions) total += r.Area();
  return total;
}

void FrameDamage::Keep(const SpriteBatch& batch) {
  std::swap(kept, current);
  // Copied because the items hold only offsets, and the batch is refilled for the next frame.
  keptVertices.assign(batch.Vertices().begin(), batch.Vertices().end());
  keptIndices.assign(batch.Indices().begin(), batch.Indices().end());
  keptByKey.clear();
  for (std::size_t i = 0; i < kept.items.size(); ++i) keptByKey.emplace_back(reinterpret_cast<std::uintptr_t>(kept.items[i].key), static_cast<std::uint32_t>(i));
  // Pairs sort by key, then by index, so the lower_bound in Compare lands on a key's earliest
  // item.
  std::sort(keptByKey.begin(), keptByKey.end());
  haveKept = true;
  keptWidth = screen.width;
  keptHeight = screen.height;
}

}  // namespace platform

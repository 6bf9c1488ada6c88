#include "engine/ui/canvas_draw_list.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/kind_cast.h"

namespace engine {
namespace {
// Sibling indices from the top of the hierarchy down to t: comparing two such paths gives the
// hierarchy (draw) order of the objects.
void HierarchyPath(const Transform& t, std::vector<int>& path) {
  path.clear();
  for (const Transform* x = &t; x; x = x->Parent()) path.push_back(x->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
}
}  // namespace

void CanvasDrawList::Build(bool screenSpaceOnly) {
  items.clear();
  roots.clear();
  for (Canvas* c : Canvas::ActiveCanvases())
    if (c->IsRootCanvas() && (!screenSpaceOnly || c->IsScreenSpace())) roots.push_back(c);
  if (rootPaths.size() < roots.size()) rootPaths.resize(roots.size());
  for (std::size_t i = 0; i < roots.size(); ++i) HierarchyPath(roots[i]->GetTransform(), rootPaths[i]);
  // Sort roots by hierarchy order through their paths (a small insertion sort: few roots, and
  // it needs no extra memory).
  for (std::size_t i = 1; i < roots.size(); ++i)
    for (std::size_t j = i; j > 0 && rootPaths[j] < rootPaths[j - 1]; --j) {
      std::swap(roots[j], roots[j - 1]);
      std::swap(rootPaths[j], rootPaths[j - 1]);
    }
  for (Canvas* root : roots) Collect(root->GetGameObject(), root, root);
  for (std::size_t i = 0; i < items.size(); ++i) items[i].depth = static_cast<int>(i);
  std::sort(items.begin(), items.end(), [](const CanvasDrawItem& a, const CanvasDrawItem& b) {
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth < b.depth;
  });
  for (std::size_t i = 0; i < items.size(); ++i) items[i].depth = static_cast<int>(i);
}

void CanvasDrawList::Collect(GameObject& object, Canvas* root, Canvas* sorting) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  if (&object != &root->GetGameObject()) {
    if (auto* canvas = FirstComponentOf<Canvas>(object)) {
      if (!canvas->Enabled()) return;  // a disabled canvas hides its whole branch
      if (canvas->OverrideSorting()) sorting = canvas;
    }
  }
  for (const auto& c : object.Components())
    if (auto* g = KindCast<Graphic>(c.get()); g && g->IsActiveAndEnabled())
      items.push_back(CanvasDrawItem{g, root, sorting, sorting->SortingOrder(), 0});
  for (Transform* child : object.GetTransform().Children()) Collect(child->GetGameObject(), root, sorting);
}

}  // namespace engine

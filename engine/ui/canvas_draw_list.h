#pragma once
// The order in which UI graphics are drawn, shared by the renderer and the pointer raycasts so
// that what is seen on top is what is touched first: by sorting order of the canvas a graphic
// draws with, then by hierarchy order (later siblings and children draw over earlier ones).
// Graphics under an inactive object or a disabled canvas are not listed.
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct CanvasDrawItem {
  Graphic* graphic = nullptr;
  Canvas* rootCanvas = nullptr;
  /** The root or override-sorting canvas whose order the graphic draws with. */
  Canvas* sortingCanvas = nullptr;
  int sortingOrder = 0;
  /** Index in the finished list. */
  int depth = 0;
};

class CanvasDrawList {
 public:
  /** Rebuilds the list from every active root canvas; keeps its memory between builds. */
  void Build(bool screenSpaceOnly);
  const std::vector<CanvasDrawItem>& Items() const { return items; }

 private:
  void Collect(GameObject& object, Canvas* root, Canvas* sorting);

  std::vector<CanvasDrawItem> items;
  std::vector<Canvas*> roots;
  std::vector<std::vector<int>> rootPaths;
};

}  // namespace engine

#pragma once
// An invisible graphic: it draws nothing but catches pointers, for touch areas and input blockers.
#include "engine/ui/graphic.h"

namespace engine {

class EmptyGraphic : public Graphic {
 public:
  bool DrawsGeometry() const override { return false; }
};

}  // namespace engine

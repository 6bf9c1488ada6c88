#pragma once
// The launch scene's full-screen background image. Procedures paint it (black while loading) and
// restore the colour it woke with.
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

class BackGroundColor final : public engine::Component {
 public:
  /** Paints the background; nothing without an instance. */
  static void SetColor(engine::Color color);
  /** Restores the colour the background had when it woke; nothing without an instance. */
  static void ResetColor();
  static BackGroundColor* Instance() { return instance; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline BackGroundColor* instance = nullptr;
  engine::Image* image = nullptr;
  engine::Color originalColor{1, 1, 1, 1};
};

}  // namespace game

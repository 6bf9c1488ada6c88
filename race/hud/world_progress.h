#pragma once
// The way to the next road style on the results: one dot per race of the current style, the dots
// of the races already driven shown at once and the dot of the race just driven popping in, next
// to the icon of the style that comes next.
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "framework/task/task_scheduler.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace framework {
class TemplateBinder;
}

namespace game {

class SpriteAsset;

class WorldProgress final : public engine::Component {
 public:
  ~WorldProgress() override;
  void Bind(framework::TemplateBinder& b);

  /** Shows the progress of the race just driven. GameException when the dot count is not the
   *  number of races per road style; the element then stays hidden. */
  void Show();
  void Hide();

  const std::vector<engine::RectTransform*>& Dots() const { return progressDotRectTransforms; }
  engine::Image* RoadStyleImage() const { return roadStyleImage; }
  bool IsShowing() const;

 protected:
  void OnDestroy() override;

 private:
  framework::Task<void> Present(int shownAtOnce);
  void ReleaseIcon();

  std::vector<engine::RectTransform*> progressDotRectTransforms;
  engine::Image* roadStyleImage = nullptr;

  framework::TaskHandle presenting;
  std::shared_ptr<SpriteAsset> iconSprite;
  int iconRequest = -1;
  engine::Lifetime lifetime;
};

}  // namespace game

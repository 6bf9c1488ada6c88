#pragma once
// The start-up screen: the logo, a car, and the loading percentage with its bar, both showing
// the same progress.
#include <memory>

#include "core/ui/loading_progress.h"
#include "framework/ui/ui_form_logic.h"
#include "tween/tween.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class LoadingForm final : public framework::UIFormLogic, public LoadingProgress {
 public:
  void Bind(framework::TemplateBinder& b) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  /** Moves the shown percentage to progress (clamped to 0..1) over seconds (at once for 0). */
  void SetProgress(float progress, float seconds) override;
  float ShownProgress() const { return shownProgress; }
  engine::Text* ProgressText() const { return loadingProgressText; }
  engine::Image* ProgressBar() const { return loadingProgressBar; }

 private:
  void SetShownProgress(float value);
  static void ShowSprite(engine::Image& image, const std::shared_ptr<engine::Sprite>& sprite);

  std::shared_ptr<engine::Sprite> androidLogoSprite, androidCarSprite, iosLogoSprite, iosCarSprite;
  engine::Image* logoImage = nullptr;
  engine::Image* carImage = nullptr;
  engine::Text* loadingProgressText = nullptr;
  engine::Image* loadingProgressBar = nullptr;  // a filled image; a template may leave it out
  float shownProgress = 0;
  tween::TweenPtr progressTween;
};

}  // namespace game

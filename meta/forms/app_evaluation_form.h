#pragma once
// The rating prompt: five stars, a submit and a cancel text. Submitting four or five stars takes
// the player to the store's page of the game; fewer stars just close the prompt.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "framework/ui/ui_form_logic.h"
#include "tween/tween.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class AppEvaluationForm final : public framework::UIFormLogic {
 public:
  static constexpr int StarCount = 5;
  static constexpr float OpenSeconds = 0.3f;

  void Bind(framework::TemplateBinder& b) override;
  /** GameException when the template does not give exactly five stars. */
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  /** Lights the first r stars. */
  void SetRating(int r);
  int Rating() const { return rating; }
  /** The store's page of the game on Android and iPhone; nothing elsewhere. */
  void OpenStorePage() const;

 private:
  void Submit();

  std::shared_ptr<engine::Sprite> androidBgSprite;
  std::shared_ptr<engine::Sprite> iosBgSprite;
  engine::Image* bgImage = nullptr;
  engine::RectTransform* windowRoot = nullptr;
  std::vector<engine::Image*> starImages;
  engine::Text* submitText = nullptr;
  engine::Text* cancelText = nullptr;
  engine::Color deActiveStarColor{0.4f, 0.4f, 0.45f, 1.0f};
  engine::Color activeStarColor{1.0f, 0.82f, 0.2f, 1.0f};
  /** The store pages are configuration: the Android details page and the iPhone review page. */
  std::string androidStorePage;
  std::string iosReviewPage;
  int rating = 0;
  tween::TweenPtr openTween;
};

}  // namespace game

#pragma once
// Asks the player to agree to the terms of use before going on: a link to the terms page and an
// agree button. It is opened with a TermsData; agreeing closes the form and then calls onAgreed.
#include <functional>
#include <string>

#include "framework/ui/ui_form_logic.h"
#include "tween/tween.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

/** What a caller hands the terms form: what to do once the player agreed. */
struct TermsData {
  std::function<void()> onAgreed;
};

class TermsForm final : public framework::UIFormLogic {
 public:
  static constexpr float OpenSeconds = 0.3f;

  void Bind(framework::TemplateBinder& b) override;
  void OnInit(const framework::UserData& userData) override;
  /** std::invalid_argument when the user data is not a TermsData. */
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  const std::string& TermsOfUseUrl() const { return termsOfUseUrl; }

 private:
  void Agree();

  engine::RectTransform* windowRoot = nullptr;
  engine::Button* termsOfUseButton = nullptr;
  engine::Button* agreeButton = nullptr;
  std::string termsOfUseUrl;
  TermsData data;
  tween::TweenPtr openTween;
};

}  // namespace game

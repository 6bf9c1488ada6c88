#pragma once
// Short messages that float up the screen and fade ("GARAGE IS FULL"), one at a time: each on a
// dark rounded panel sized to its text, so it reads over cars, rows and any background. Tips
// asked for while one floats wait in order; a tip already floating or waiting is not queued again.
#include <deque>
#include <string>

#include "engine/math/types.h"
#include "framework/ui/ui_form_logic.h"
#include "tween/tween.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class TipForm final : public framework::UIFormLogic {
 public:
  static constexpr float MoveSeconds = 1.0f;
  static constexpr float HoldSeconds = 1.0f;
  static constexpr float FadeSeconds = 0.3f;
  /** Room between the text and the panel's edge, and between the panel and the form's sides. */
  static constexpr float PaddingX = 40.0f;
  static constexpr float PaddingY = 24.0f;
  static constexpr float Margin = 30.0f;

  void Bind(framework::TemplateBinder& b) override;
  void OnInit(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  void ShowTip(const std::string& text);
  /** Tips on screen: 0 or 1. */
  std::size_t FloatingCount() const { return floating ? 1 : 0; }
  /** The tip on screen, or an empty text. */
  const std::string& FloatingText() const { return floatingText; }
  std::size_t WaitingCount() const { return waiting.size(); }
  /** The floating tip's panel (its backing), which carries the text. */
  engine::RectTransform* TipPanel() const { return panel; }
  engine::Text* TipText() const { return tipText; }

  /** Width the text takes in canvas units at the font size, a little generous so it never wraps
   *  early: the panel is sized by it. */
  static float EstimateTextWidth(const std::string& text, int fontSize);

 private:
  void Float(const std::string& text);
  void FitPanelToText();

  engine::RectTransform* tipStartPoint = nullptr;
  engine::RectTransform* tipEndPoint = nullptr;
  engine::Text* tipTextTemplate = nullptr;
  engine::Image* tipBackgroundTemplate = nullptr;

  engine::RectTransform* panel = nullptr;  // moves and fades; holds the text
  engine::Image* backing = nullptr;
  engine::Text* tipText = nullptr;
  engine::Color backingColor{};
  engine::Color textColor{};
  tween::TweenPtr floating;  // killed when the form closes, so none outlives it
  std::string floatingText;
  std::deque<std::string> waiting;
};

}  // namespace game

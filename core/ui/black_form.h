#pragma once
// The full-screen black mask that phase changes fade through, and the block that swallows input
// while an advertisement plays.
#include "framework/ui/ui_form_logic.h"
#include "tween/tween.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class BlackForm final : public framework::UIFormLogic {
 public:
  void Bind(framework::TemplateBinder& b) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  /** Shows the mask and fades it to opaque black (at once for seconds <= 0). */
  void ShowBlackMask(float seconds);
  /** Fades the mask to clear and then hides it (at once for seconds <= 0). */
  void HideBlackMask(float seconds);
  void EnableBlock(bool enabled);

  bool IsMaskShown() const;
  bool IsBlocking() const;

 private:
  engine::Image* blackImage = nullptr;
  engine::GameObject* blockObject = nullptr;
  tween::TweenPtr fade;
};

}  // namespace game

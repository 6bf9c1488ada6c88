#pragma once
// Short messages that float up the screen and fade ("GARAGE IS FULL"). Several may float at once.
#include <memory>
#include <string>
#include <vector>

#include "core/utility/object_pool.h"
#include "framework/ui/ui_form_logic.h"
#include "tween/tween.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class TipForm final : public framework::UIFormLogic {
 public:
  static constexpr float MoveSeconds = 1.0f;
  static constexpr float HoldSeconds = 1.0f;
  static constexpr float FadeSeconds = 0.3f;

  void Bind(framework::TemplateBinder& b) override;
  void OnInit(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  void ShowTip(const std::string& text);
  std::size_t FloatingCount() const { return tips ? tips->ActiveCount() : 0; }

 private:
  engine::RectTransform* tipStartPoint = nullptr;
  engine::RectTransform* tipEndPoint = nullptr;
  engine::Text* tipTextTemplate = nullptr;
  std::unique_ptr<ObjectPool<engine::Text*>> tips;
  std::vector<tween::TweenPtr> floating;  // killed when the form closes, so none outlives it
};

}  // namespace game

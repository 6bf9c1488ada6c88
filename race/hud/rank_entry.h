#pragma once
// One row of the race's final ranking: place with its suffix, name and flag, a crown for the
// winner and a highlighted background for the player, whose row also breathes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/math/types.h"
#include "framework/task/task_scheduler.h"
#include "framework/templates/template_logic.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class SpriteAsset;

class RankEntry final : public framework::TemplateLogic {
 public:
  ~RankEntry() override;
  void Bind(framework::TemplateBinder& b) override;

  /** Fills the row and starts its pop-in; the flag arrives when its sprite has loaded. */
  void SetContent(int place, bool isLocalPlayer, const std::string& name, const std::string& regionCode);

  engine::Text* PlaceText() const { return placeText; }
  engine::Text* NameText() const { return nameText; }
  engine::Image* FlagImage() const { return regionFlagImage; }
  engine::GameObject* Crown() const { return crown; }
  engine::GameObject* NormalBg() const { return normalBg; }
  engine::GameObject* LocalPlayerBg() const { return localPlayerBg; }
  engine::RectTransform* ContentRoot() const { return contentRoot; }
  engine::RectTransform* Rect() const;

 protected:
  void OnDestroy() override;

 private:
  framework::Task<void> PopIn(bool breathe);
  void ReleaseFlag();

  engine::RectTransform* contentRoot = nullptr;
  engine::GameObject* normalBg = nullptr;
  engine::GameObject* localPlayerBg = nullptr;
  float scaleUpFactor = 1.2f;
  engine::Text* placeText = nullptr;
  std::vector<engine::Color> placeTextColors;
  std::vector<int> placeTextFontSizes;
  engine::Image* regionFlagImage = nullptr;
  engine::Text* nameText = nullptr;
  int nameFontSize = 1;  // as authored; a long name is set smaller
  engine::GameObject* crown = nullptr;

  std::shared_ptr<SpriteAsset> flagSprite;
  int flagRequest = -1;
  framework::TaskHandle popIn;
  engine::Lifetime lifetime;
};

}  // namespace game

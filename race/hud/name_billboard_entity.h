#pragma once
// The name and country flag floating above an opponent's car: it always faces the race camera and
// fades out between the game's near and far fade distances.
#include <memory>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/math/types.h"
#include "framework/entity/entity_logic.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class SpriteAsset;

class NameBillboardEntity final : public framework::EntityLogic {
 public:
  ~NameBillboardEntity() override;
  void Bind(framework::TemplateBinder& b) override;

  void SetNameAndRegion(const std::string& name, const std::string& regionCode);
  /** A made-up name and a random country with a flag. */
  void SetRandomNameAndFlag();
  /** Faces and fades for a camera at this distance (the per-frame step, given the camera). */
  void ApplyCameraDistance(float distance);

  engine::Text* NameText() const { return nameText; }
  engine::Image* FlagImage() const { return regionFlagSpriteRenderer; }
  engine::Image* BgImage() const { return bgSpriteRenderer; }

 protected:
  void OnShow(const framework::UserData& userData) override;
  void OnHide(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapsed, float realElapsed) override;

 private:
  void ReleaseFlag();

  engine::Text* nameText = nullptr;
  engine::Image* regionFlagSpriteRenderer = nullptr;
  engine::Image* bgSpriteRenderer = nullptr;
  engine::Color nameColor;
  engine::Color flagColor;
  engine::Color bgColor;
  std::shared_ptr<SpriteAsset> flagSprite;
  int flagRequest = -1;
  engine::Lifetime lifetime;
};

}  // namespace game

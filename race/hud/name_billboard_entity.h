#pragma once
// The name and country flag floating above an opponent's car: it always faces the race camera,
// fades out between the game's near and far fade distances, keeps a readable but modest size on
// screen, and gives way to the player's car and to nearer badges (see NameBadgeLayout).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/math/types.h"
#include "framework/entity/entity_logic.h"

namespace engine {
class Camera;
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
  /** Fades at once for a camera at this distance, the badge alone on screen. */
  void ApplyCameraDistance(float distance);
  /** 1 up to the near fade distance, 0 beyond the far one. */
  static float DistanceAlpha(float distance);
  /** Lays out every shown badge for the race camera: size, the player's car, overlaps; each fades
   *  towards what the layout allows over these seconds. Runs once a frame from the badges' update. */
  static void LayOutShownBadges(float seconds);
  /** The badge's rectangle on screen as the camera draws it now, with whether it lies in front. */
  bool ScreenRect(const engine::Camera& camera, engine::Rect& rect) const;
  float Alpha() const { return alpha; }
  float BadgeScale() const { return badgeScale; }

  engine::Text* NameText() const { return nameText; }
  engine::Image* FlagImage() const { return regionFlagSpriteRenderer; }
  engine::Image* BgImage() const { return bgSpriteRenderer; }

 protected:
  void OnShow(const framework::UserData& userData) override;
  void OnHide(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapsed, float realElapsed) override;

 private:
  void ReleaseFlag();
  void SetAlpha(float value);
  void SetBadgeScale(float value);
  static std::vector<NameBillboardEntity*>& Shown();

  engine::Text* nameText = nullptr;
  engine::Image* regionFlagSpriteRenderer = nullptr;
  engine::Image* bgSpriteRenderer = nullptr;
  engine::Color nameColor;
  engine::Color flagColor;
  engine::Color bgColor;
  std::shared_ptr<SpriteAsset> flagSprite;
  int flagRequest = -1;
  float alpha = 1;
  float badgeScale = 1;
  engine::Lifetime lifetime;
};

}  // namespace game

#pragma once
// The name and country flag floating above a car: it always faces the race camera, fades out
// between the game's near and far fade distances, keeps a readable but modest size on screen, and
// gives way to the player's car and to nearer badges (see NameBadgeLayout). The player's own badge
// wears the blue of the HUD's YOU marker and sits just above its car rather than covering it.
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
  /** Makes this the player's own badge: their name and flag on the player's colour. */
  void SetPlayersOwn(const std::string& name, const std::string& regionCode);
  bool IsPlayersOwn() const { return playersOwn; }
  /** The background of the player's own badge: the YOU marker's blue, as opaque as it needs to be
   *  to read over the road. */
  static constexpr engine::Color PlayersOwnBgColor{0.235f, 0.765f, 1.0f, 0.9f};
  /** Its name in the dark of the opponents' badges, which reads on that blue. */
  static constexpr engine::Color PlayersOwnNameColor{0.043f, 0.071f, 0.149f, 1.0f};
  /** Fades at once for a camera at this distance, the badge alone on screen. */
  void ApplyCameraDistance(float distance);
  /** 1 up to the near fade distance, 0 beyond the far one. */
  static float DistanceAlpha(float distance);
  /** Lays out every shown badge for the race camera: size, the player's car, overlaps; each fades
   *  towards what the layout allows over these seconds. Runs once a frame from the badges' late
   *  update, after the race camera has moved. */
  static void LayOutShownBadges(float seconds);
  /** The player's car on screen as drawn (its trigger box before its model is in), or an empty
   *  rectangle when any of it lies behind the camera. */
  static engine::Rect PlayerCarRect(const engine::Camera& camera);
  /** The badge's rectangle on screen as the camera draws it now, with whether it lies in front. */
  bool ScreenRect(const engine::Camera& camera, engine::Rect& rect) const;
  float Alpha() const { return alpha; }
  float BadgeScale() const { return badgeScale; }
  /** Pixels the player's badge was moved up this frame (down when negative) to sit on its car. */
  float Lift() const { return lift; }

  engine::Text* NameText() const { return nameText; }
  engine::Image* FlagImage() const { return regionFlagSpriteRenderer; }
  engine::Image* BgImage() const { return bgSpriteRenderer; }

 protected:
  void OnShow(const framework::UserData& userData) override;
  void OnHide(bool isShutdown, const framework::UserData& userData) override;
  void LateUpdate() override;

 private:
  void ReleaseFlag();
  void SetAlpha(float value);
  void SetBadgeScale(float value);
  void SetLift(const engine::Camera& camera, float pixels);
  void RestoreColors();
  static std::vector<NameBillboardEntity*>& Shown();

  engine::Text* nameText = nullptr;
  engine::Image* regionFlagSpriteRenderer = nullptr;
  engine::Image* bgSpriteRenderer = nullptr;
  // The colours the badge fades from; the shipped ones come back when it is hidden, so a pooled
  // badge that was the player's shows an opponent's colours next time.
  engine::Color nameColor;
  engine::Color flagColor;
  engine::Color bgColor;
  engine::Color shippedNameColor;
  engine::Color shippedBgColor;
  std::shared_ptr<SpriteAsset> flagSprite;
  int flagRequest = -1;
  float alpha = 1;
  float badgeScale = 1;
  float lift = 0;
  bool playersOwn = false;
  engine::Lifetime lifetime;
};

}  // namespace game

/*
 * Keeps the shown badges facing the race camera and lays them out together once a frame. A badge
 * joins a shared list in OnShow and leaves it in OnHide or on destruction. The first LateUpdate of
 * a frame turns the whole list, then LayOutShownBadges measures each badge on screen, passes the
 * rectangles to NameBadgeLayout and applies the scale, lift and alpha that come back. Names appear
 * at once, while flags load in the background and may arrive after their badge has gone.
 */
#include "race/hud/name_billboard_entity.h"

#include <algorithm>
#include <array>

#include "core/assets/asset_utility.h"
#include "core/settings/game_setting.h"
#include "core/settings/region_flag_sprite_name_set.h"
#include "core/settings/setting_registry.h"
#include "data/table/ai_names_table.h"
#include "engine/app/screen.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/race_camera_system.h"
#include "race/entities/car_entity.h"
#include "race/hud/name_badge_layout.h"
#include "race/systems/local_player_car_system.h"

namespace game {
namespace {
engine::Color Faded(engine::Color c, float t) {
  engine::Color clear = c;
  clear.a = 0;
  return c + (clear - c) * t;
}

/** Grows a rectangle to take in a point. */
void TakeIn(engine::Rect& r, bool& any, engine::Vector2 p) {
  // The first point replaces whatever r held; growing a default rectangle instead would pull in
  // the screen's corner.
  if (!any) {
    r = {p.x, p.y, 0, 0};
    any = true;
    return;
  }
  const float x0 = std::min(r.XMin(), p.x), y0 = std::min(r.YMin(), p.y);
  const float x1 = std::max(r.XMax(), p.x), y1 = std::max(r.YMax(), p.y);
  r = {x0, y0, x1 - x0, y1 - y0};
}

/** Grows r by the screen box of every mesh drawn at or under t; behind turns true when any of one
 *  lies behind the camera. */
void TakeInMeshes(const engine::Camera& camera, const engine::Transform& t, engine::Rect& r, bool& any, bool& behind) {
  // An inactive object is not drawn, and neither are its children, so the whole branch is left
  // out.
  if (!t.GetGameObject().ActiveInHierarchy()) return;
  const auto* renderer = t.GetGameObject().GetComponent<engine::MeshRenderer>();
  if (renderer && renderer->GetMesh()) {
    const engine::Bounds& b = renderer->GetMesh()->GetBounds();
    // The three bits of i choose the sign on each axis, which gives the eight corners of the box:
    // i = 5 is +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
      const engine::Vector3 e = b.extents;
      const engine::Vector3 corner = b.center + engine::Vector3{i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z};
      const engine::Vector3 screen = camera.WorldToScreenPoint(t.TransformPoint(corner));
      // Once set, this stays set through the recursion. A corner at or behind the near plane has
      // no usable screen position, so the caller must discard the rectangle.
      behind = behind || screen.z <= camera.nearClipPlane;
      TakeIn(r, any, {screen.x, screen.y});
    }
  }
  for (const engine::Transform* child : t.Children()) TakeInMeshes(camera, *child, r, any, behind);
}
}  // namespace

// An empty result places no limit on the layout: it overlaps nothing as a keep-clear rectangle,
// and as sitAbove it gives the player's badge no lift.
engine::Rect NameBillboardEntity::PlayerCarRect(const engine::Camera& camera) {
  CarEntity* car = LocalPlayerCarSystem::LocalPlayerCar();
  if (!car || !car->Available()) return {};
  // The car as drawn once its model is in; its trigger box, which stands well above the roof, until then.
  if (car->ModelRoot()) {
    engine::Rect drawn;
    bool any = false, behind = false;
    TakeInMeshes(camera, *car->ModelRoot(), drawn, any, behind);
    if (behind) return {};
    // A model without a single active mesh falls through to the box below.
    if (any) return drawn;
  }
  const engine::BoxCollider* box = car->CarTriggerCollider();
  // Without a collider, a box 1.5 high centred at 0.75 stands in, so its underside is level with
  // the car's origin.
  const engine::Vector3 size = box ? box->size : engine::Vector3{2, 1.5f, 4.5f};
  const engine::Vector3 center = box ? box->center : engine::Vector3{0, 0.75f, 0};
  const engine::Transform& t = box ? box->GetGameObject().GetTransform() : car->CachedTransform();
  engine::Rect r;
  bool any = false;
  for (int i = 0; i < 8; ++i) {
    const engine::Vector3 corner = center + 0.5f * engine::Vector3{i & 1 ? size.x : -size.x, i & 2 ? size.y : -size.y,
                                                                   i & 4 ? size.z : -size.z};
    const engine::Vector3 screen = camera.WorldToScreenPoint(t.TransformPoint(corner));
    if (screen.z <= camera.nearClipPlane) return {};
    TakeIn(r, any, {screen.x, screen.y});
  }
  return r;
}

// Holds raw pointers in the order the badges were shown. A badge must therefore leave the list
// before it is destroyed, and the list must not change during a layout pass, which matches badges
// to placements by index.
std::vector<NameBillboardEntity*>& NameBillboardEntity::Shown() {
  static std::vector<NameBillboardEntity*> shown;
  return shown;
}

NameBillboardEntity::~NameBillboardEntity() {
  // Ended first, so a flag callback that still arrives finds its token dead and does not touch
  // this object.
  lifetime.End();
  auto& shown = Shown();
  shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
  AssetUtility::CancelLoad(flagRequest);
}

void NameBillboardEntity::Bind(framework::TemplateBinder& b) {
  b.Required("nameText", nameText);
  b.Required("regionFlagSpriteRenderer", regionFlagSpriteRenderer);
  b.Required("bgSpriteRenderer", bgSpriteRenderer);
}

void NameBillboardEntity::OnShow(const framework::UserData& userData) {
  EntityLogic::OnShow(userData);
  // Whatever colours the pooled badge wears now become the ones it fades from, so OnHide must have
  // put the shipped colours back; otherwise a faded badge would start its next use faint.
  nameColor = shippedNameColor = nameText->GetColor();
  flagColor = regionFlagSpriteRenderer->GetColor();
  bgColor = shippedBgColor = bgSpriteRenderer->GetColor();
  alpha = 1;
  badgeScale = 1;
  lift = 0;
  playersOwn = false;
  Shown().push_back(this);
}

void NameBillboardEntity::OnHide(bool isShutdown, const framework::UserData& userData) {
  EntityLogic::OnHide(isShutdown, userData);
  auto& shown = Shown();
  shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
  // Scale and local position go back to neutral because the pooled object would otherwise carry
  // the last layout into its next use.
  SetBadgeScale(1);
  CachedTransform().SetLocalPosition({0, 0, 0});
  lift = 0;
  playersOwn = false;
  AssetUtility::CancelLoad(flagRequest);
  flagRequest = -1;
  ReleaseFlag();
  // Faded or not, with a flag or without, the pooled badge shows next with its shipped colours.
  nameText->SetColor(shippedNameColor);
  regionFlagSpriteRenderer->SetColor(flagColor);
  bgSpriteRenderer->SetColor(shippedBgColor);
}

void NameBillboardEntity::LateUpdate() {
  // After the race camera has followed the cars for the frame: what is drawn is what was laid out.
  if (!Available()) return;
  RaceCameraEntity* camera = RaceCameraSystem::GetRaceCamera();
  if (!camera || !camera->CameraRoot()) return;
  // Shared by all badges: the first one updated does the work for the whole list, and the others
  // return. It is set only once a camera is found, so a frame without one is not marked as done.
  static long laidOutFrame = -1;
  if (laidOutFrame == engine::Time::FrameCount()) return;
  laidOutFrame = engine::Time::FrameCount();
  // Turning comes before the layout because ScreenRect measures the corners as they stand in the
  // world.
  for (NameBillboardEntity* b : Shown()) b->CachedTransform().SetRotation(camera->CameraRoot()->Rotation());
  LayOutShownBadges(engine::Time::UnscaledDeltaTime());
}

// With the fallback distances of 10 and 15, a badge 12.5 away gets 0.5. If the far distance is not
// greater than the near one, the badge cuts out at the far distance, which avoids dividing by
// zero.
float NameBillboardEntity::DistanceAlpha(float distance) {
  const auto& setting = SettingRegistry::GameSetting();
  const float fadeNear = setting ? setting->NameBillboardFadeMinDistance() : 10.0f;
  const float fadeFar = setting ? setting->NameBillboardFadeMaxDistance() : 15.0f;
  const float t = fadeFar > fadeNear ? std::clamp((distance - fadeNear) / (fadeFar - fadeNear), 0.0f, 1.0f) : (distance >= fadeFar ? 1.0f : 0.0f);
  return 1 - t;
}

// Skips the timed fade; a later layout pass continues from the alpha set here.
void NameBillboardEntity::ApplyCameraDistance(float distance) { SetAlpha(DistanceAlpha(distance)); }

// Works from the stored full colours, not those now on screen, so repeated calls do not compound
// the fade.
void NameBillboardEntity::SetAlpha(float value) {
  alpha = value;
  const float t = 1 - value;
  nameText->SetColor(Faded(nameColor, t));
  regionFlagSpriteRenderer->SetColor(Faded(flagColor, t));
  bgSpriteRenderer->SetColor(Faded(bgColor, t));
}

void NameBillboardEntity::SetBadgeScale(float value) {
  badgeScale = value;
  CachedTransform().SetLocalScale({value, value, value});
}

// Starts again from the mount's position on every call, so lifts do not add up from frame to
// frame. A badge at or behind the near plane stays at its mount.
void NameBillboardEntity::SetLift(const engine::Camera& camera, float pixels) {
  lift = pixels;
  CachedTransform().SetLocalPosition({0, 0, 0});
  if (pixels == 0) return;
  // Straight up or down on screen at the badge's own depth, so it keeps its size and its place across.
  const engine::Vector3 at = camera.WorldToScreenPoint(CachedTransform().Position());
  if (at.z <= camera.nearClipPlane) return;
  const engine::Vector3 raised = camera.ScreenToWorldPoint({at.x, at.y + pixels, at.z});
  CachedTransform().SetPosition(raised);
}

// The first corner overwrites rect. False means that some corner is not in front of the near
// plane, or that there is no board, in which case rect is left untouched.
bool NameBillboardEntity::ScreenRect(const engine::Camera& camera, engine::Rect& rect) const {
  engine::RectTransform* board = bgSpriteRenderer->GetRectTransform();
  if (!board) return false;
  engine::Vector3 corners[4];
  board->GetWorldCorners(corners);
  bool any = false, inFront = true;
  for (const engine::Vector3& corner : corners) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(corner);
    inFront = inFront && screen.z > camera.nearClipPlane;
    TakeIn(rect, any, {screen.x, screen.y});
  }
  return inFront;
}

void NameBillboardEntity::LayOutShownBadges(float seconds) {
  RaceCameraEntity* raceCamera = RaceCameraSystem::GetRaceCamera();
  const engine::Camera* camera = raceCamera ? raceCamera->Camera() : nullptr;
  const auto& shown = Shown();
  if (!camera || shown.empty()) return;
  const engine::Vector3 eye = camera->GetGameObject().GetTransform().Position();
  static std::vector<NameBadge> badges;
  static std::vector<NameBadgePlacement> placements;
  std::array<engine::Rect, NameBadgeLayout::MaxPanels + 1> keepClear{};
  // The car always takes the first slot, even when empty, and the panels follow. SetPanels caps
  // their number at MaxPanels, so they fit the array.
  keepClear[0] = PlayerCarRect(*camera);
  const auto panels = NameBadgeLayout::Panels();
  std::copy(panels.begin(), panels.end(), keepClear.begin() + 1);
  badges.clear();
  for (NameBillboardEntity* b : shown) {
    NameBadge badge;
    // The player's badge is measured where its mount holds it; the layout says how far up it goes.
    if (b->playersOwn) {
      // Last frame's lift has to go before measuring, or the new lift would be worked out from a
      // badge already raised.
      b->SetLift(*camera, 0);
      badge.sitAbove = keepClear[0];
    }
    engine::Rect drawn;
    badge.inFront = b->ScreenRect(*camera, drawn);
    // The rectangle at the badge's own size, whatever scale the last frame gave it.
    const float s = b->badgeScale > 0 ? b->badgeScale : 1;
    const engine::Vector2 c = drawn.Center();
    // Undoes the current scale about the centre: a badge drawn 30 high at scale 1.5 is entered as
    // 20 high. Without this, each frame's scale would feed into the next.
    badge.projected = {c.x - drawn.width / s / 2, c.y - drawn.height / s / 2, drawn.width / s, drawn.height / s};
    badge.distance = glm::distance(b->CachedTransform().Position(), eye);
    badge.distanceAlpha = DistanceAlpha(badge.distance);
    badges.push_back(badge);
  }
  NameBadgeLayout::Place(badges, camera->PixelRect().height,
                         std::span<const engine::Rect>(keepClear.data(), panels.size() + 1), placements);
  // Placements come back in the order of badges, which is that of the shown list, so one index
  // serves both.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    NameBillboardEntity* b = shown[i];
    const NameBadgePlacement& p = placements[i];
    b->SetBadgeScale(p.scale);
    if (b->playersOwn) b->SetLift(*camera, p.lift);
    // Close to the camera, or raised to meet it at another angle, a badge's picture does not
    // shrink in proportion to the badge: one more measure brings it to the height it was given.
    engine::Rect drawn;
    // If the badge was given 42 pixels but measures 40 at scale 0.5, the scale becomes 0.525.
    if ((p.scale != 1 || p.lift != 0) && b->ScreenRect(*camera, drawn) && drawn.height > 0)
      b->SetBadgeScale(b->badgeScale * p.placed.height / drawn.height);
    b->SetAlpha(NameBadgeLayout::FadeTowards(b->alpha, placements[i].targetAlpha, seconds));
  }
}

// Does nothing when no flag is held. The image is cleared too, so it does not keep pointing at an
// unloaded sprite.
void NameBillboardEntity::ReleaseFlag() {
  if (!flagSprite) return;
  AssetUtility::UnloadAsset(flagSprite);
  flagSprite = nullptr;
  regionFlagSpriteRenderer->SetSprite(nullptr);
}

// The pending request is cancelled first, since two loads in flight could finish in either order.
// The old flag stays up until the new one arrives, and remains if that load fails.
void NameBillboardEntity::SetNameAndRegion(const std::string& name, const std::string& regionCode) {
  nameText->SetText(name);
  AssetUtility::CancelLoad(flagRequest);
  engine::LifetimeToken weak = lifetime.Token();
  flagRequest = AssetUtility::LoadSprite("Flag/" + regionCode, [this, weak](std::shared_ptr<SpriteAsset> asset) {
    if (!asset) return;
    // The token is tested first because Available reads this object, which no longer exists once
    // the token is dead.
    if (!weak.Alive() || !Available()) {
      AssetUtility::UnloadAsset(asset);  // the billboard went while its flag loaded
      return;
    }
    ReleaseFlag();
    flagSprite = std::move(asset);
    regionFlagSpriteRenderer->SetSprite(flagSprite->sprite);
  });
}

// Call it after OnShow, which resets both the colours and the playersOwn mark. SetAlpha reapplies
// the current alpha so that the new colours show at once; the flag keeps its own colour.
void NameBillboardEntity::SetPlayersOwn(const std::string& name, const std::string& regionCode) {
  playersOwn = true;
  nameColor = PlayersOwnNameColor;
  bgColor = PlayersOwnBgColor;
  SetAlpha(alpha);
  SetNameAndRegion(name, regionCode);
}

void NameBillboardEntity::SetRandomNameAndFlag() {
  const auto& regions = SettingRegistry::RegionFlagSpriteNameSet();
  // Without the region set, the country falls back to "us".
  SetNameAndRegion(AINamesTable::GetRandomName(), regions ? regions->GetRandomRegion() : "us");
}

}  // namespace game

/*
 * Runs a booster's texture animation and switches its pickup collider. Init creates the property
 * block and links the template's parts to this logic; each show then rewinds the animation and
 * enables the collider. Updates run the components first and then advance the animation, which
 * loops through the texture list.
 */
#include "race/entities/booster_entity.h"

#include "framework/templates/template_binder.h"
#include "race/components/booster/booster_part.h"

namespace game {

void BoosterEntity::Bind(framework::TemplateBinder& b) {
  b.Choice("boosterType", boosterType, {{"Plane", game::BoosterType::Plane}, {"Ramp", game::BoosterType::Ramp}});
  b.Field("meshRenderer", meshRenderer);
  b.Field("boosterAnimTextureList", boosterAnimTextureList);
  b.Field("boosterCollider", boosterCollider);
  b.Field("width", width);
  b.Field("animTextureFrameRate", animTextureFrameRate);
}

void BoosterEntity::OnInit(const framework::UserData& userData) {
  ComponentHostEntity::OnInit(userData);
  propertyBlock = std::make_unique<engine::MaterialPropertyBlock>();
  // The template's parts lead back to this booster.
  std::vector<BoosterPart*> parts;
  GameObject()->GetComponentsInChildren(parts, true);
  // A part that already has an owner keeps it.
  for (BoosterPart* part : parts)
    if (!part->Owner()) part->SetOwner(this);
}

void BoosterEntity::OnShow(const framework::UserData& userData) {
  ComponentHostEntity::OnShow(userData);
  frameTimer = 0;
  frameIndex = 0;
  ShowFrame();
  ActiveBooster(true);  // a pooled booster taken in an earlier race can be taken again
}

void BoosterEntity::ActiveBooster(bool active) {
  if (boosterCollider) boosterCollider->SetEnabled(active);
}

void BoosterEntity::ShowFrame() {
  // Returning on an empty list also keeps the index below from reading past its end.
  if (!propertyBlock || boosterAnimTextureList.empty()) return;
  propertyBlock->SetTexture("_MainTex", boosterAnimTextureList[static_cast<std::size_t>(frameIndex)]);
  if (meshRenderer) meshRenderer->SetPropertyBlock(*propertyBlock);
}

void BoosterEntity::OnUpdate(float elapsed, float realElapsed) {
  // This override replaces the base update, so without this call the booster's components would
  // not be updated.
  UpdateComponents(elapsed, realElapsed);
  // A rate of zero or less stops the animation and avoids dividing by zero below.
  if (boosterAnimTextureList.empty() || animTextureFrameRate <= 0) return;
  const float interval = 1.0f / animTextureFrameRate;
  frameTimer += elapsed;
  // One frame at most per update; the rest of the time carries over.
  if (frameTimer >= interval) {
    // At 10 frames per second the interval is 0.1: an update of 0.25 seconds advances one frame
    // and leaves 0.15, so the next update advances again.
    frameTimer -= interval;
    frameIndex = (frameIndex + 1) % static_cast<int>(boosterAnimTextureList.size());
    ShowFrame();
  }
}

}  // namespace game

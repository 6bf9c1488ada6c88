/*
 * Runs a coin's life from show to hide and keeps a static list of the coins now shown. OnShow adds
 * the coin and restarts its clock, OnUpdate asks for it to be hidden once its time or depth runs
 * out, and OnHide stills the body and takes it off the list.
 */
#include "race/entities/race_coin_entity.h"

#include <algorithm>

#include "core/entities/entity_utility.h"
#include "framework/templates/template_binder.h"

namespace game {

void RaceCoinEntity::Bind(framework::TemplateBinder& b) {
  b.Field("meshCollider", meshCollider);
  b.Field("rigidbody", rigidbody);
  b.Field("existDuration", existDuration);
}

// Covers a coin destroyed while still listed, which would leave a dangling pointer for HideAll;
// erasing an absent coin does nothing.
RaceCoinEntity::~RaceCoinEntity() {
  shownCoins.erase(std::remove(shownCoins.begin(), shownCoins.end(), this), shownCoins.end());
}

void RaceCoinEntity::HideAll() {
  // Walks a copy, because OnHide erases from shownCoins and would upset a loop over the list
  // itself.
  const std::vector<RaceCoinEntity*> coins = shownCoins;
  for (RaceCoinEntity* coin : coins) EntityUtility::HideEntity(coin->Entity());
}

void RaceCoinEntity::OnShow(const framework::UserData& userData) {
  ComponentHostEntity::OnShow(userData);
  shownCoins.push_back(this);
  shownTime = 0;
  MarkStart();
  if (rigidbody) rigidbody->WakeUp();
}

void RaceCoinEntity::MarkStart() { startHeight = CachedTransform().Position().y; }

void RaceCoinEntity::OnHide(bool isShutdown, const framework::UserData& userData) {
  if (rigidbody) {
    rigidbody->velocity = {0, 0, 0};
    rigidbody->angularVelocity = {0, 0, 0};
    rigidbody->Sleep();
  }
  shownCoins.erase(std::remove(shownCoins.begin(), shownCoins.end(), this), shownCoins.end());
  ComponentHostEntity::OnHide(isShutdown, userData);
}

void RaceCoinEntity::ThrowOut(engine::Vector3 velocity) {
  if (!rigidbody) return;
  rigidbody->WakeUp();
  rigidbody->AddForce(velocity, engine::ForceMode::VelocityChange);
}

void RaceCoinEntity::OnUpdate(float elapsed, float realElapsed) {
  UpdateComponents(elapsed, realElapsed);
  shownTime += elapsed;
  // A coin that started at height 5 counts as fallen below -25.
  const bool fellOff = CachedTransform().Position().y < startHeight - FallOffDepth;
  if (shownTime >= existDuration || fellOff) EntityUtility::HideEntity(Entity());
}

}  // namespace game

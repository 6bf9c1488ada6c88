/*
 * Ties the notice systems to the registry of game systems, which takes ownership of them; no state
 * is kept here.
 */
#include "app/procedures/garage_notices.h"

#include <memory>

#include "core/system/system_entry.h"
#include "garage/offers/car_unlock_notice_system.h"
#include "garage/offers/level_up_notice_system.h"
#include "garage/offers/offline_earning_system.h"

namespace game {

void GarageNotices::Add() {
  // Each system is checked on its own, so a repeated call keeps the existing instance and adds
  // only what is absent.
  if (!SystemEntry::ContainSystem(SystemId::CarUnlockNoticeSystem))
    SystemEntry::AddSystem(std::make_unique<CarUnlockNoticeSystem>());
  if (!SystemEntry::ContainSystem(SystemId::LevelUpNoticeSystem))
    SystemEntry::AddSystem(std::make_unique<LevelUpNoticeSystem>());
}

void GarageNotices::Remove() {
  SystemEntry::RemoveSystem(SystemId::CarUnlockNoticeSystem);
  SystemEntry::RemoveSystem(SystemId::LevelUpNoticeSystem);
}

void GarageNotices::OfferOfflineEarnings() {
  // Remove() does not touch this system; without one registered, nothing is offered.
  if (OfflineEarningSystem* offline = OfflineEarningSystem::Get()) offline->CheckOfflineEarning();
}

}  // namespace game

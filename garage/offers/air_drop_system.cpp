#include "garage/offers/air_drop_system.h"

#include <cstdint>

#include "core/events/car_bought_event_args.h"
#include "core/events/game_events.h"
#include "core/utility/game_utility.h"
#include "data/game_data_system.h"
#include "data/table/vehicle_table.h"
#include "engine/core/log.h"
#include "framework/task/task_waits.h"

namespace game {

void AirDropSystem::OnInit() {
  deliveryRoutine = GameUtility::StartRoutine(DeliverExtraCars());
  delivering = true;
}

void AirDropSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  if (!delivering) return;
  GameUtility::StopRoutine(deliveryRoutine);
  delivering = false;
}

bool AirDropSystem::TryDeliverExtraCar() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return false;
  int slot = -1;
  if (!data->TryGetEmptySlot(slot)) return false;
  int level = 0;
  // A level the car table does not know (a damaged save) is no car: it is dropped from the queue
  // so that it cannot block the cars behind it.
  for (;;) {
    if (!data->TryTakeExtraCar(level)) return false;
    if (VehicleTable::Find(level)) break;
    engine::Log::Error("a waiting car of unknown level {0} is dropped", level);
  }
  data->SetSlotCar(slot, level);
  data->AddGiftBox(slot);
  // The garage drops it in wrapped, as it does with a car bought in the shop.
  // Announced at once, so the open grid knows the slot is taken before any drop lands on it.
  GameEvents::FireNow(reinterpret_cast<const void*>(static_cast<std::intptr_t>(CarBoughtEventArgs::EventId)),
                      CarBoughtEventArgs::Create(level, slot, PurchaseType::PurchaseInShop));
  return true;
}

framework::Task<void> AirDropSystem::DeliverExtraCars() {
  for (;;) {
    co_await framework::WaitSeconds(DeliveryIntervalSeconds);
    TryDeliverExtraCar();
  }
}

}  // namespace game

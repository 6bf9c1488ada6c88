#pragma once
// Cars the player has won but that have no slot yet wait in the record's queue (the shop's free
// advertisement car, airdrops, lucky wheel prizes). This system lives from the start-up to the
// end of the run, in the garage and in races alike, and drops one waiting car every 0.2 s into
// the first free slot, wrapped in a gift box; while the garage is full the queue just waits.
// From the airdrop player level on, a gift box on a parachute drifts across the garage every so
// often while a rewarded advertisement is ready; watching one for it queues its cars. It only
// falls while the player can see it and tap it: a pop-up over the garage holds it in the air.
#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "framework/task/task.h"
#include "framework/task/task_scheduler.h"
#include "services/ads/rewarded_ad_offer.h"

namespace game {

class AirDropSystem final : public GameSystemBase {
 public:
  /** Time between two delivered cars, in game seconds. */
  static constexpr float DeliveryIntervalSeconds = 0.2f;
  /** The rewarded advertisement's placement name in the analytics. */
  static constexpr const char* AdPlacement = "Parachute";

  static AirDropSystem* Get() { return GetSystemAs<AirDropSystem>(SystemId::AirDropSystem); }
  int Id() const override { return SystemId::AirDropSystem; }

  void OnInit() override;
  void OnShutdown() override;
  void OnUpdate(float elapseSeconds) override;

  float NextDropTimer() const { return nextDropTimer; }
  bool IsParachuteShowing() const;

  /** One delivery step: a waiting car into a free slot, as a gift box. The queue is only touched
   *  when a slot is free. True when a car was delivered. */
  static bool TryDeliverExtraCar();

 private:
  /** Runs from start to shutdown: one delivery step every DeliveryIntervalSeconds. */
  static framework::Task<void> DeliverExtraCars();

  /** A pop-up, a queued notice or an advertisement is over the garage: no parachute starts, and
   *  a falling one waits. */
  static bool GarageCovered();
  void ShowParachute();
  void OnParachuteClicked();
  void OnParachuteHidden();
  void CloseForm();

  framework::TaskHandle deliveryRoutine{};
  bool delivering = false;
  float nextDropTimer = 0;
  bool formOpening = false;
  bool formShown = false;
  bool subscribed = false;
  RewardedAdOffer adOffer{AdPlacement};
  bool closePending = false;
};

}  // namespace game

#include "garage/offers/air_drop_system.h"

#include <cstdint>

#include "core/events/car_bought_event_args.h"
#include "core/events/game_events.h"
#include "core/events/race_enter_event_args.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_form_system.h"
#include "core/ui/ui_utility.h"
#include "garage/offers/air_drop_gift_box_form.h"
#include "services/ads/ad_system.h"
#include "core/utility/game_utility.h"
#include "data/game_data_system.h"
#include "data/table/vehicle_table.h"
#include "engine/core/log.h"
#include "framework/task/task_waits.h"
#include "services/guide/guide_system.h"

namespace game {

void AirDropSystem::OnInit() {
  deliveryRoutine = GameUtility::StartRoutine(DeliverExtraCars());
  delivering = true;
  const auto& setting = SettingRegistry::GameSetting();
  nextDropTimer = setting ? setting->AirDropSpawnWhenNotClicked() : 30.0f;
  GameEvents::Subscribe(RaceEnterEventArgs::EventId, this, [](const void*, const framework::GameEventArgs&) {
    if (auto* form = UIUtility::GetUIForm<AirDropGiftBoxForm>(UIFormId::AirDropGiftBoxForm))
      if (form->IsParachuteShowing()) form->HideParachute();
  });
  subscribed = true;
}

bool AirDropSystem::IsParachuteShowing() const {
  auto* form = UIUtility::GetUIForm<AirDropGiftBoxForm>(UIFormId::AirDropGiftBoxForm);
  return formOpening || (form && form->IsParachuteShowing());
}

void AirDropSystem::OnUpdate(float elapseSeconds) {
  if (closePending) {
    closePending = false;
    CloseForm();
  }
  if (formShown) {
    // A notice or the shop opened over the falling box: it waits in the air until the garage is
    // clear again, instead of drifting out of sight and counting as missed.
    if (auto* form = UIUtility::GetUIForm<AirDropGiftBoxForm>(UIFormId::AirDropGiftBoxForm))
      form->SetHeld(form->IsParachuteShowing() && GarageCovered());
    return;
  }
  if (formOpening) return;
  const GameDataSystem* data = GameDataSystem::Get();
  const auto& setting = SettingRegistry::GameSetting();
  if (!data || !setting || data->PlayerLevel() < setting->AirDropEnableMinPlayerLevel()) return;
  if (nextDropTimer > 0) {
    nextDropTimer -= elapseSeconds;
    return;
  }
  AdSystem* ads = AdSystem::Get();
  // Only over the garage itself: the garage form is closed during races and their results.
  if (!UIUtility::IsUIFormOpen(UIFormId::CarMergeMainForm) || !ads || !ads->IsRewardedVideoReady()) return;
  if (GarageCovered()) return;
  adOffer.ReportShown();
  ShowParachute();
}

bool AirDropSystem::GarageCovered() {
  for (int popUp : {UIFormId::BuyCarForm, UIFormId::CarUnlockedForm, UIFormId::LevelUpForm, UIFormId::SettingForm,
                    UIFormId::AppEvaluationForm, UIFormId::OfflineEarningsForm, UIFormId::LuckyWheelForm,
                    UIFormId::IAPForm, UIFormId::TermsForm})
    if (UIUtility::IsUIFormOpenOrOpening(popUp)) return true;
  // The tutorial's form stays open between its lessons; only a lesson on screen holds the box back.
  if (GuideSystem::IsLessonShowing()) return true;
  // Notices waiting their turn open over the garage one after another.
  if (UIFormSystem* forms = UIFormSystem::Get(); forms && forms->QueuedCount() > 0) return true;
  AdSystem* ads = AdSystem::Get();
  return ads && ads->IsShowing();
}

void AirDropSystem::ShowParachute() {
  if (!UIFormSystem::Get()) return;
  formOpening = true;
  UIUtility::OpenUIForm(UIFormId::AirDropGiftBoxForm, [this](framework::UIFormLogic* logic) {
    formOpening = false;
    auto* form = dynamic_cast<AirDropGiftBoxForm*>(logic);
    if (!form || !Enabled()) {
      if (form) UIUtility::CloseUIForm(UIFormId::AirDropGiftBoxForm);
      if (!form) nextDropTimer = 5;  // the form could not open: try again a little later
      return;
    }
    formShown = true;
    form->ShowParachute([this] { OnParachuteClicked(); }, [this] { OnParachuteHidden(); });
  });
}

void AirDropSystem::OnParachuteClicked() {
  if (adOffer.Showing()) return;
  adOffer.ReportPressed();
  if (!RewardedAdOffer::Ready()) return;
  GameDataSystem* data = GameDataSystem::Get();
  const auto& setting = SettingRegistry::GameSetting();
  if (!data || !setting) return;
  // The cars' level is settled before the advertisement, so a watched one always delivers.
  int level = 0;
  try {
    level = setting->GetAirDropRewardCarLevel(data->MaxUnlockCarLevel());
  } catch (const std::exception& e) {
    engine::Log::Error("the airdrop has no car level: {0}", e.what());
    return;
  }
  const int count = setting->AirDropCarRewardCount();
  const float haveClicked = setting->AirDropSpawnWhenHaveClicked();
  RewardedAdOffer::Outcome outcome;
  outcome.rewarded = [this, level, count, haveClicked] {
    if (!Enabled()) return;
    GameDataSystem* d = GameDataSystem::Get();
    if (!d) return;
    for (int k = 0; k < count; ++k) d->AddExtraCar(level);
    if (auto* form = UIUtility::GetUIForm<AirDropGiftBoxForm>(UIFormId::AirDropGiftBoxForm))
      if (form->IsParachuteShowing()) form->HideParachute();
    nextDropTimer = haveClicked;
  };
  adOffer.Show(std::move(outcome));
}

void AirDropSystem::OnParachuteHidden() {
  const auto& setting = SettingRegistry::GameSetting();
  nextDropTimer = setting ? setting->AirDropSpawnWhenNotClicked() : 30.0f;
  closePending = true;  // closed on the next tick, outside the form's own update
}

void AirDropSystem::CloseForm() {
  if (!formShown) return;
  formShown = false;
  if (UIUtility::IsUIFormOpenOrOpening(UIFormId::AirDropGiftBoxForm)) UIUtility::CloseUIForm(UIFormId::AirDropGiftBoxForm);
}

void AirDropSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  if (subscribed) GameEvents::Unsubscribe(RaceEnterEventArgs::EventId, this);
  subscribed = false;
  CloseForm();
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

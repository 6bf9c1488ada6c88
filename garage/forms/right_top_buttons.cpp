/*
 * Decides which side buttons are visible, opens the forms behind the lucky wheel and the store,
 * and keeps the wheel's pulse up to date. The pulse is worked out on opening and again on a
 * diamond change or a wheel refresh event; a level-up event can reveal the wheel while the garage
 * is open. The subscribed flag keeps the three event subscriptions paired across OnOpen, OnClose
 * and the destructor.
 */
#include "garage/forms/right_top_buttons.h"

#include "core/events/diamond_changed_event_args.h"
#include "core/events/game_events.h"
#include "core/events/player_level_up_event_args.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_form_system.h"
#include "data/game_data_system.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/templates/template_binder.h"
#include "garage/events/lucky_wheel_button_refresh_event_args.h"
#include "services/ads/ad_system.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"

namespace game {
namespace {
void OpenForm(int formId, const char* name) {
  UIFormSystem* forms = UIFormSystem::Get();
  if (!forms) {
    engine::Log::Warning("{0} cannot open: no form system", name);
    return;
  }
  // The failure callback keeps name as a bare pointer, so callers must pass text that outlives the
  // request, such as a string literal.
  forms->OpenUIForm(formId, {}, {}, [name] { engine::Log::Warning("{0} could not be opened", name); });
}
}  // namespace

RightTopButtons::~RightTopButtons() { Unsubscribe(); }

void RightTopButtons::Bind(framework::TemplateBinder& b) {
  b.Required("luckyWheelButton", luckyWheelButton);
  b.Field("iapShopButton", iapShopButton);
  b.Field("vipButton", vipButton);
  b.Field("removeAdButton", removeAdButton);
  b.Field("buttonScaleUpSize", buttonScaleUpSize);
  b.Field("buttonScaleUpTime", buttonScaleUpTime);
}

void RightTopButtons::OnInit() {
  luckyWheelButton->OnClick().AddListener([] { OpenForm(UIFormId::LuckyWheelForm, "LuckyWheelForm"); });
  if (iapShopButton) iapShopButton->OnClick().AddListener([] { OpenForm(UIFormId::IAPForm, "IAPForm"); });
}

void RightTopButtons::OnOpen() {
  GameDataSystem* data = GameDataSystem::Get();
  // Without game data the player counts as level 0.
  luckyWheelButton->GetGameObject().SetActive(LuckyWheelActiveAt(data ? data->PlayerLevel() : 0));
  RefreshLuckyWheelPulse();
  // The store is open to the player; VIP and the separate remove-ads button stay hidden (the store
  // sells the removal).
  if (iapShopButton) iapShopButton->GetGameObject().SetActive(true);
  for (engine::Button* hidden : {vipButton, removeAdButton})
    if (hidden) hidden->GetGameObject().SetActive(false);
  // A second OnOpen without a close between refreshes the buttons but must not subscribe again.
  if (subscribed) return;
  subscribed = true;
  GameEvents::Subscribe(PlayerLevelUpEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
    const auto* levelUp = EventAs<PlayerLevelUpEventArgs>(e);
    // Takes the level from the event and only ever switches the wheel on; hiding it is left to
    // OnOpen.
    if (levelUp && LuckyWheelActiveAt(levelUp->Level())) luckyWheelButton->GetGameObject().SetActive(true);
  });
  auto refresh = [this](const void*, const framework::GameEventArgs&) { RefreshLuckyWheelPulse(); };
  GameEvents::Subscribe(DiamondChangedEventArgs::EventId, this, refresh);
  GameEvents::Subscribe(LuckyWheelButtonRefreshEventArgs::EventId, this, refresh);
}

void RightTopButtons::OnClose(bool) { Unsubscribe(); }

void RightTopButtons::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  for (int id : {PlayerLevelUpEventArgs::EventId, DiamondChangedEventArgs::EventId, LuckyWheelButtonRefreshEventArgs::EventId})
    GameEvents::Unsubscribe(id, this);
}

bool RightTopButtons::LuckyWheelActiveAt(int playerLevel) {
  const auto& setting = SettingRegistry::GameSetting();
  // Without settings the threshold is 0, which shows the wheel even at level 0.
  return playerLevel >= (setting ? setting->LuckyWheelActivePlayerLevel() : 0);
}

void RightTopButtons::RefreshLuckyWheelPulse() {
  auto* image = luckyWheelButton->GetGameObject().GetComponent<engine::Image>();
  engine::Transform& t = image ? image->GetTransform() : luckyWheelButton->GetTransform();
  // The pulse loops without end, so the old one is killed and the scale put back to 1 first; a new
  // pulse begun from a half-grown scale would swing between the wrong sizes.
  tween::KillTweensOf(&t);
  t.SetLocalScale(engine::Vector3(1));
  pulsing = false;
  GameDataSystem* data = GameDataSystem::Get();
  const auto& setting = SettingRegistry::GameSetting();
  const int cost = setting ? setting->LuckyWheelDiamondCost() : 0;
  AdSystem* ads = AdSystem::Get();
  const bool affordable = data && data->Diamonds() >= cost;
  // Leaves the button still at its normal size, with pulsing false.
  if (!affordable && !(ads && ads->IsRewardedVideoReady())) return;
  pulsing = true;
  // Half the time goes to growing and half to shrinking: with the defaults, 0.5 s up to 1.1 and
  // 0.5 s back to 1.
  tween::DoScale(t, buttonScaleUpSize, buttonScaleUpTime / 2)->SetLoops(-1, tween::LoopType::Yoyo);
}

}  // namespace game

/*
 * Turns each player level-up event into a report and a queued LevelUpForm, which receives the
 * level in a shared LevelUpData. OnInit subscribes with this object as the key, and OnShutdown
 * needs the same key to take the handler away.
 */
#include "garage/offers/level_up_notice_system.h"

#include <memory>

#include "core/events/game_events.h"
#include "core/events/player_level_up_event_args.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "garage/offers/level_up_data.h"
#include "services/report/report_event_system.h"

namespace game {

void LevelUpNoticeSystem::OnInit() {
  GameEvents::Subscribe(PlayerLevelUpEventArgs::EventId, this, [](const void*, const framework::GameEventArgs& e) {
    const auto* levelUp = EventAs<PlayerLevelUpEventArgs>(e);
    if (!levelUp) return;
    const int level = levelUp->Level();
    ReportIfRunning([level](ReportEventSystem& report) { report.ReportLevelUp(level); });
    auto data = std::make_shared<LevelUpData>();
    data->level = level;
    UIUtility::OpenUIFormQueued(UIFormId::LevelUpForm, {}, data);
    const auto& setting = SettingRegistry::GameSetting();
    // Compared for equality, so the wheel comes up at one level: with a setting of 5, the events
    // for 4 and 6 queue the notice alone.
    if (setting && level == setting->LuckyWheelActivePlayerLevel()) UIUtility::OpenUIFormQueued(UIFormId::LuckyWheelForm);
  });
  subscribed = true;
}

void LevelUpNoticeSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  if (!subscribed) return;
  GameEvents::Unsubscribe(PlayerLevelUpEventArgs::EventId, this);
  subscribed = false;
}

}  // namespace game

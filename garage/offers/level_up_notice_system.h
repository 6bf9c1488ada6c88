#pragma once
// While the garage runs, every level gained queues its level-up notice; reaching the lucky
// wheel's level also queues the wheel, after the notice.
#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"

namespace game {

class LevelUpNoticeSystem final : public GameSystemBase {
 public:
  static LevelUpNoticeSystem* Get() { return GetSystemAs<LevelUpNoticeSystem>(SystemId::LevelUpNoticeSystem); }
  int Id() const override { return SystemId::LevelUpNoticeSystem; }
  void OnInit() override;
  void OnShutdown() override;

 private:
  bool subscribed = false;
};

}  // namespace game

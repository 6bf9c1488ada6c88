#pragma once
// While the garage runs, every new highest car queues its notice; unlocking car level 6 also
// queues the rating prompt, after the notice.
#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"

namespace game {

class CarUnlockNoticeSystem final : public GameSystemBase {
 public:
  static CarUnlockNoticeSystem* Get() { return GetSystemAs<CarUnlockNoticeSystem>(SystemId::CarUnlockNoticeSystem); }
  int Id() const override { return SystemId::CarUnlockNoticeSystem; }
  void OnInit() override;
  void OnShutdown() override;

 private:
  bool subscribed = false;
};

}  // namespace game

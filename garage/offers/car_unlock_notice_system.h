#pragma once
// While the garage runs, every new highest car queues its notice; unlocking car level 6 also
// queues the rating prompt, after the notice. A notice counts as shown once its form opens, and the
// record keeps the highest such level: a game closed between a merge and its notice shows the
// newest car's notice once the garage is on screen again.
#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"

namespace game {

class CarUnlockNoticeSystem final : public GameSystemBase {
 public:
  static CarUnlockNoticeSystem* Get() { return GetSystemAs<CarUnlockNoticeSystem>(SystemId::CarUnlockNoticeSystem); }
  int Id() const override { return SystemId::CarUnlockNoticeSystem; }
  void OnInit() override;
  void OnUpdate(float elapseSeconds) override;
  void OnShutdown() override;

 private:
  static void QueueNotice(int level);
  /** Queues the notice of the highest unlocked car if it was never shown, once nothing else is on
   *  its way to the screen; whether it could look yet. */
  bool QueueMissedNotices();

  bool subscribed = false;
  bool missedChecked = false;
  /** The level whose missed notice this system queued; its own unlock event, should it still
   *  arrive, is not announced twice. */
  int missedQueuedUpTo = 0;
};

}  // namespace game

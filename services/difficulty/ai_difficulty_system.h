#pragma once
// The opponents grow a little faster with every evaluated race, up to a ceiling, and start from
// the floor again whenever the player unlocks a new car level. The speed lives in the player's
// record and is mirrored into the opponents' car setting, which every opponent reads.
#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"

namespace framework {
class GameEventArgs;
}

namespace game {

class AiDifficultySystem final : public GameSystemBase {
 public:
  static AiDifficultySystem* Get() { return GetSystemAs<AiDifficultySystem>(SystemId::AiDifficultySystem); }
  int Id() const override { return SystemId::AiDifficultySystem; }

  /** Brings the stored speed into the limits, applies it and listens to races and unlocks. */
  void OnInit() override;
  void OnShutdown() override;

 private:
  void OnRaceComplete();
  void OnCarUnlocked();
  /** Stores the speed (clamped) in the record and in the opponents' setting. */
  void Apply(float speed);
  bool subscribed = false;
};

}  // namespace game

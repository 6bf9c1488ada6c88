#pragma once
// A handful of free diamond rewards over the life of a save, each one after a wait on the wall
// clock, so the wait runs while the game is closed too. The amount and the wait of each claim
// follow how many were claimed before. The system leaves when no claim remains. The countdown
// runs on frames while the game plays and is set by the wall clock again when focus returns, so a
// game sent to the background does not find its wait where it left it.
#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"

namespace game {

class FreeDiamondSystem final : public GameSystemBase {
 public:
  static FreeDiamondSystem* Get() { return GetSystemAs<FreeDiamondSystem>(SystemId::FreeDiamondSystem); }
  int Id() const override { return SystemId::FreeDiamondSystem; }

  void OnInit() override;
  void OnShutdown() override;
  void OnUpdate(float elapseSeconds) override;

  /** Diamonds of the next claim. */
  int NextReward() const { return nextReward; }
  /** Seconds until the next claim; 0 when it is ready. */
  float RemainingTime() const { return remainingSeconds > 0 ? remainingSeconds : 0; }
  /** Claims the ready reward and credits its diamonds to the record at once; false (nothing
   *  changed) while the wait runs or no claim remains. */
  bool TryClaim();
  /** False once every claim of the save is taken; the system then removes itself. */
  bool HasClaimsLeft();

 private:
  /** Reads the next claim's reward and wait; false (the system leaves) when no claim remains. */
  bool LoadNextClaim(double lastClaimUnixSeconds);
  /** Back from the background: the wait as the wall clock tells it, never longer than it was. */
  void OnFocusChanged(bool hasFocus);

  int nextReward = 0;
  float remainingSeconds = 0;
  double claimWaitSeconds = 0;
  int focusListener = 0;
  bool listening = false;
};

}  // namespace game

#pragma once
// Turns game moments into named analytics events with text parameters. Every event carries the
// player's five common parameters (play time, device, version, coins earned in history and the
// garage's earning rate) and goes to both SDKs, and one JSON line per event goes to the event log
// in the data folder. Keys and secrets are never part of an event.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "data/big_number/big_number_utility.h"
#include "engine/core/log.h"
#include "services/report/event_log.h"

namespace game {

class ReportEventSystem final : public GameSystemBase {
 public:
  /** Parameter names and values in the order they are reported. */
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  /** The garage's coins per earning interval, or nothing while the earning system is not running. */
  using EarningSource = std::function<std::optional<BigInteger>()>;

  static constexpr const char* ApplicationVersion = "1.0.0";

  /** Writes its event log into the persistent data folder. */
  ReportEventSystem();
  /** Writes its event log into this folder (tests). */
  explicit ReportEventSystem(std::filesystem::path logFolder, EventLog::Limits limits = {});
  ~ReportEventSystem() override;

  static ReportEventSystem* Get() { return GetSystemAs<ReportEventSystem>(SystemId::ReportEventSystem); }
  int Id() const override { return SystemId::ReportEventSystem; }

  /** Opens the event log (unless another running game holds the data folder) and follows the car
   *  unlocks the player's record announces. */
  void OnInit() override;
  /** Tells once, on the main thread, when the log could not keep up or not be written. */
  void OnUpdate(float elapseSeconds) override;
  /** Stops following the record and writes what is still waiting. */
  void OnShutdown() override;

  /** The game's way to the earning rate (the composition sets it; the garage lies above us). */
  static void SetEarningSource(EarningSource source) { earningSource() = std::move(source); }
  /** The platform's identifier of this device. */
  static const std::string& DeviceId();

  /** "Res" on the first launch, then "Login". */
  void ReportLogin();
  void ReportRaceStart(int level);
  /** The paid coins as the abbreviated big-number text, and the cars broken in the race. */
  void ReportRaceVictory(int level, const std::string& reward, int carsBroken);
  void ReportLevelUp(int level);
  void ReportCarUnlock(int level);
  /** The drawn prize's index plus one. */
  void ReportSpin(int reward);
  void ReportInterstitialShow() { Send("WebAdShow", {}); }
  void ReportInterstitialPlay() { Send("WebAdPlay", {}); }
  void ReportInterstitialClose() { Send("WebAdClose", {}); }
  void ReportRewardedShow(std::string_view placement) { SendRewarded("VideoAdShow", placement); }
  void ReportRewardedClick(std::string_view placement) { SendRewarded("VideoAdClick", placement); }
  void ReportRewardedPlay(std::string_view placement) { SendRewarded("VideoAdPlay", placement); }
  void ReportRewardedClose(std::string_view placement) { SendRewarded("VideoAdClose", placement); }
  /** Guide steps 1 to 3; any other step is a GameException and nothing is sent. */
  void ReportGuideStart(int step);
  void ReportGuideComplete(int step);

  /** The five parameters every event starts with. GameException without the player's record. */
  static Parameters CommonParameters();
  /** The log, or nullptr while this run keeps none. */
  EventLog* Log() { return log.get(); }

 private:
  void Send(std::string_view name, const Parameters& extra);
  void SendRewarded(std::string_view name, std::string_view placement);
  static EarningSource& earningSource();

  std::optional<std::filesystem::path> folder;
  EventLog::Limits limits;
  std::unique_ptr<EventLog> log;
  std::size_t droppedTold = 0;
  std::size_t failuresTold = 0;
  bool subscribed = false;
};

/** Reporting for callers that may run without the analytics system: nothing happens then. A
 *  report that fails is logged and never stops the caller's own work (a reward, a race's end). */
template <typename Report>
void ReportIfRunning(Report report) {
  if (ReportEventSystem* system = ReportEventSystem::Get()) engine::Guarded("analytics report", [&] { report(*system); });
}

}  // namespace game

/*
 * Gathers the common parameters and an event's own, offers the event to both SDKs and then writes
 * it as one JSON line to the log. The public report methods only choose a name and parameters;
 * they all end in Send, which needs the player's data and throws without it. Car unlocks arrive
 * through a subscription that lasts from OnInit to OnShutdown. The log's worker keeps counts that
 * OnUpdate turns into warnings.
 */
#include "services/report/report_event_system.h"

#include <chrono>
#include <ctime>
#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>

#include "core/events/car_unlocked_event_args.h"
#include "core/events/game_events.h"
#include "core/game_exception.h"
#include "core/utility/wall_clock.h"
#include "data/game_data_system.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "services/report/attribution_sdk.h"
#include "services/report/device_identifier.h"
#include "services/report/social_sdk.h"

namespace game {
namespace {
/** "2026-12-30T06:41:15.123Z" */
std::string Timestamp(std::chrono::system_clock::time_point time) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  // Rounds down for times before 1970 too, where plain division would round towards zero: -1 ms
  // gives second -1, and the milliseconds below come out as 999, not as a negative number.
  const std::time_t seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(((ms % 1000) + 1000) % 1000));
}

const char* GuideStartName(int step) {
  switch (step) {
    case 1: return "StartGuide";
    case 2: return "StartSecondGuide";
    case 3: return "StartThirdGuide";
  }
  // Null marks a step without an event; the caller turns it into an exception before anything is
  // sent.
  return nullptr;
}

const char* GuideCompleteName(int step) {
  switch (step) {
    case 1: return "CompleteFirstGuide";
    case 2: return "CompleteSecondGuide";
    case 3: return "CompleteGuide";
  }
  return nullptr;
}
}  // namespace

ReportEventSystem::ReportEventSystem() = default;

ReportEventSystem::ReportEventSystem(std::filesystem::path logFolder, EventLog::Limits limits)
    : folder(std::move(logFolder)), limits(limits) {}

ReportEventSystem::~ReportEventSystem() = default;

ReportEventSystem::EarningSource& ReportEventSystem::earningSource() {
  // Built on first use and shared by all instances, so the source can be set before the system
  // exists and outlasts it.
  static EarningSource source;
  return source;
}

const std::string& ReportEventSystem::DeviceId() { return DeviceIdentifier::Get(); }

void ReportEventSystem::OnInit() {
  GameDataSystem* data = GameDataSystem::Get();
  // A run that does not save (a second game on the same data folder, a read-only folder) keeps no
  // log either, so two writers never share one file.
  if (data && !data->CanSave()) {
    engine::Log::Info("this run does not save ({0}); it keeps no event log",
                      data->NotSavingReason().empty() ? std::string("no save key") : data->NotSavingReason());
  } else {
    // Without a GameDataSystem the log is still opened, but Send throws until there is one.
    log = std::make_unique<EventLog>(folder ? *folder : std::filesystem::path(engine::Application::PersistentDataPath()),
                                     limits);
  }
  // The record announces new car levels; the report follows the announcement, so the player's data
  // needs no knowledge of analytics.
  GameEvents::Subscribe(CarUnlockedEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
    if (const auto* unlocked = EventAs<CarUnlockedEventArgs>(e)) ReportCarUnlock(unlocked->Level());
  });
  subscribed = true;
}

void ReportEventSystem::OnUpdate(float) {
  if (!log) return;
  const std::size_t dropped = log->LinesDropped();
  // The worker may not log, so its running totals are compared here with the last ones seen. Only
  // the first rise from zero warns; later ones just move the mark, which keeps a stalled disk from
  // flooding the log.
  if (dropped > droppedTold) {
    if (droppedTold == 0) engine::Log::Warning("the event log cannot keep up with the reports; events are dropped");
    droppedTold = dropped;
  }
  const std::size_t failures = log->WriteFailures();
  if (failures > failuresTold) {
    if (failuresTold == 0) engine::Log::Warning("the event log {0} could not be written", log->FilePath().string());
    failuresTold = failures;
  }
}

void ReportEventSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  // Shutdown without a completed OnInit has nothing to unsubscribe. Unsubscribing comes before the
  // log is closed, so no unlock is reported into a log that is going away.
  if (subscribed) {
    GameEvents::Unsubscribe(CarUnlockedEventArgs::EventId, this);
    subscribed = false;
  }
  log.reset();  // writes what is waiting, then ends the worker
}

ReportEventSystem::Parameters ReportEventSystem::CommonParameters() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) throw GameException("ReportEventSystem 需要 GameDataSystem");
  Parameters parameters{
      {"TotalGameTime", std::to_string(data->TotalGameTime())},
      {"DeviceID", DeviceId()},
      {"Version", ApplicationVersion},
      {"TotalGoldCoins", data->TotalCoinsInHistory().get_str()},
  };
  // Two things can be absent: the source itself, when none was set, and its answer. Either way the
  // rate is left out of the event, not reported as zero.
  if (earningSource()) {
    if (std::optional<BigInteger> perInterval = earningSource()()) {
      // An interval's 100 coins are reported as 33.
      const BigInteger rate = *perInterval / 3;  // truncating, as integer division
      parameters.emplace_back("GoldCoinGainRate", rate.get_str());
    }
  }
  return parameters;
}

void ReportEventSystem::Send(std::string_view name, const Parameters& extra) {
  // Throws before either SDK is called, so an event is never sent in part.
  Parameters parameters = CommonParameters();
  // The event's own parameters come last, so one that repeated a common name would replace its
  // value in all three containers below.
  parameters.insert(parameters.end(), extra.begin(), extra.end());

  std::map<std::string, std::string> values;
  std::map<std::string, SocialSdk::Value> socialValues;
  // The ordered JSON type keeps the parameters in the order they were added, while the maps for
  // the SDKs sort them by name.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) {
    values[key] = value;
    socialValues[key] = value;
    params[key] = value;
  }
  nlohmann::ordered_json sentTo = nlohmann::ordered_json::array();
  // An SDK refuses events before it is started or initialised, so sentTo names only those that
  // took this one and may be an empty array.
  if (AttributionSdk::Instance().SendEvent(name, values)) sentTo.push_back("attribution");
  if (SocialSdk::Instance().LogAppEvent(name, socialValues)) sentTo.push_back("social");
  // Checked after the SDK calls, so a run without a log still reports to them.
  if (!log) return;
  nlohmann::ordered_json line;
  line["time"] = Timestamp(WallClock::Now());
  line["event"] = name;
  line["params"] = std::move(params);
  line["sentTo"] = std::move(sentTo);
  // Texts that are not UTF-8 are replaced, never a reason to lose the line or throw.
  log->Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void ReportEventSystem::SendRewarded(std::string_view name, std::string_view placement) {
  Send(name, {{"RewardAdLocate", std::string(placement)}});
}

void ReportEventSystem::ReportLogin() {
  GameDataSystem* data = GameDataSystem::Get();
  // Relies on the launch count already including this launch: the first one must read 1 here, not
  // 0.
  if (data && data->GameLaunchTimes() == 1) Send("Res", {});
  Send("Login", {});
}

void ReportEventSystem::ReportRaceStart(int level) { Send("Start", {{"Level", std::to_string(level)}}); }

void ReportEventSystem::ReportRaceVictory(int level, const std::string& reward, int carsBroken) {
  Send("Victory", {{"Level", std::to_string(level)}, {"Reward", reward}, {"HitTimes", std::to_string(carsBroken)}});
}

void ReportEventSystem::ReportLevelUp(int level) { Send("LevelUp", {{"Level", std::to_string(level)}}); }

void ReportEventSystem::ReportCarUnlock(int level) { Send("CarUnlock", {{"Level", std::to_string(level)}}); }

void ReportEventSystem::ReportSpin(int reward) { Send("Spin", {{"Reward", std::to_string(reward)}}); }

void ReportEventSystem::ReportGuideStart(int step) {
  const char* name = GuideStartName(step);
  // Step 4, for example, ends here with the step in the message.
  if (!name) throw GameException(fmt::format("新手引导打点 只支持报告步骤1/2/3. {0}: {1}", "guideReportIndex", step));
  Send(name, {});
}

void ReportEventSystem::ReportGuideComplete(int step) {
  const char* name = GuideCompleteName(step);
  if (!name) throw GameException(fmt::format("新手引导打点 只支持报告步骤1/2/3. {0}: {1}", "guideReportIndex", step));
  Send(name, {});
}

}  // namespace game

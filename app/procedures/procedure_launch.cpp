#include "app/procedures/procedure_launch.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/game_exception.h"
#include "app/procedures/procedure_merge.h"
#include "app/startup/game_initializer.h"
#include "app/startup/start_up_failure.h"
#include "core/system/system_entry.h"
#include "core/ui/background_color.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "engine/core/log.h"
#include "framework/framework.h"
#include "framework/procedure/procedure_manager.h"
#include "garage/offers/air_drop_system.h"
#include "garage/offers/free_diamond_system.h"
#include "garage/offers/offline_earning_system.h"
#include "garage/rewards/earning_system.h"
#include "meta/forms/loading_form.h"
#include "services/ads/ad_provider_factory.h"
#include "services/ads/ad_system.h"
#include "services/guide/guide_system.h"
#include "services/difficulty/ai_difficulty_system.h"
#include "services/report/report_event_system.h"

namespace game {

void ProcedureLaunch::OnEnter(framework::ProcedureOwner& owner) {
  initGame = tasks.Spawn(InitGame(owner));
}

void ProcedureLaunch::OnDestroy(framework::ProcedureOwner&) { tasks.CancelAll(); }

framework::Task<void> ProcedureLaunch::InitGame(framework::ProcedureOwner& owner) {
  BackGroundColor::SetColor(engine::Colors::Black);
  // Without its content or its tables the game has nothing to show: it says so and ends, and the
  // career on disk is never touched by a run that could not read its balance.
  std::string failure;
  const std::string content =
      framework::Framework::Exists() ? framework::Framework::Get().Config().contentRoot : std::string();
  std::error_code error;
  if (!content.empty() && !std::filesystem::is_directory(content, error)) {
    failure = fmt::format("the content folder {0} is missing", content);
  } else {
    try {
      co_await GameInitializer::InitBase();
      co_await GameInitializer::LoadDataTables();
    } catch (const std::exception& e) {
      failure = e.what();
    }
  }
  if (!failure.empty()) {
    app::StartUpFailure::Report(failure);
    co_return;
  }
  auto* loading = co_await UIUtility::OpenUIFormAsync<LoadingForm>(UIFormId::LoadingForm);
  if (!loading) throw GameException("open loading form failed");
  // The bar counts the start-up's steps as they finish (the base and the tables are in before
  // the form shows); the garage or the first race fills the last one once it is on screen.
  constexpr int Steps = 7;
  int stepsDone = 2;
  auto report = [&] {
    // Looked up each time: nothing here may touch a form that has been closed meanwhile.
    if (auto* form = UIUtility::GetUIForm<LoadingForm>(UIFormId::LoadingForm))
      form->SetProgress(static_cast<float>(stepsDone) / Steps, 0.1f);
  };
  auto stepDone = [&] {
    ++stepsDone;
    report();
  };
  report();
  co_await GameInitializer::WarmUpShaders();
  stepDone();
  co_await GameInitializer::InitSdks();
  stepDone();
  co_await GameInitializer::PrepareCommonForms();
  stepDone();
  // The long-lived systems of the garage loop, in this order: earnings, offline earnings,
  // difficulty, analytics, advertisements, airdrops, guides; then free diamonds. Those not yet part
  // of the game are left out.
  if (!SystemEntry::ContainSystem(SystemId::EarningSystem)) SystemEntry::AddSystem(std::make_unique<EarningSystem>());
  if (!SystemEntry::ContainSystem(SystemId::OfflineEarningSystem)) SystemEntry::AddSystem(std::make_unique<OfflineEarningSystem>());
  if (!SystemEntry::ContainSystem(SystemId::AiDifficultySystem)) SystemEntry::AddSystem(std::make_unique<AiDifficultySystem>());
  if (!SystemEntry::ContainSystem(SystemId::ReportEventSystem)) SystemEntry::AddSystem(std::make_unique<ReportEventSystem>());
  if (!SystemEntry::ContainSystem(SystemId::AdSystem))
    SystemEntry::AddSystem(std::make_unique<AdSystem>(CreateAdProvider(adsMode)));
  if (!SystemEntry::ContainSystem(SystemId::AirDropSystem)) SystemEntry::AddSystem(std::make_unique<AirDropSystem>());
  if (!SystemEntry::ContainSystem(SystemId::GuideSystem)) SystemEntry::AddSystem(std::make_unique<GuideSystem>());
  // The tutorial's form stays open above the garage and the races until the tutorial is over.
  if (GuideSystem* guide = GuideSystem::Get()) co_await guide->OpenGuideFormAsync();
  if (!SystemEntry::ContainSystem(SystemId::FreeDiamondSystem)) SystemEntry::AddSystem(std::make_unique<FreeDiamondSystem>());
  stepDone();

  ReportIfRunning([](ReportEventSystem& report) { report.ReportLogin(); });

  GameDataSystem* data = GameDataSystem::Get();
  if (!data) {
    engine::Log::Error("no player data at the end of the start-up; the launch stays");
    co_return;
  }
  // The loading form stays open; the next procedure closes it.
  if (data->RaceLevel() == 1 && owner.HasProcedure("ProcedureFirstRace")) {
    owner.ChangeProcedure("ProcedureFirstRace");
  } else {
    if (data->RaceLevel() == 1) engine::Log::Warning("the first race is not part of this build yet; going to the garage");
    owner.ChangeProcedure<ProcedureMerge>();
  }
}

}  // namespace game

#include "app/procedures/procedure_merge.h"

#include "app/procedures/garage_notices.h"

#include "core/entities/scene_utility.h"
#include "core/ui/background_color.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "engine/core/log.h"
#include "framework/procedure/procedure_manager.h"
#include "framework/task/task_waits.h"
#include "meta/forms/loading_form.h"
#include "services/audio/sound_sets.h"
#include "services/guide/guide_system.h"

namespace game {
namespace {
constexpr float FadeSeconds = 0.3f;
// The single-precision 0.3 widened to double: the hold lasts exactly as long as the fade tween.
constexpr double FadeWaitSeconds = static_cast<double>(0.3f);
}  // namespace

void ProcedureMerge::OnEnter(framework::ProcedureOwner& procedureOwner) {
  owner = &procedureOwner;
  loaded = false;
  loadMergeScene = tasks.Spawn(LoadMergeScene());
}

void ProcedureMerge::OnLeave(framework::ProcedureOwner&, bool isShutdown) {
  tasks.CancelAll();
  GarageNotices::Remove();
  if (!isShutdown) ReleaseResource();
}

framework::Task<void> ProcedureMerge::LoadMergeScene() {
  co_await SceneUtility::LoadSceneAsync(SceneName);
  co_await SoundSets::LoadMainSoundSetAsync();
  SoundSets::PlayMainSound(MusicEntry);
  co_await UIUtility::OpenUIFormAsync(UIFormId::CarMergeMainForm);
  GarageNotices::Add();

  if (auto* loading = UIUtility::GetUIForm<LoadingForm>(UIFormId::LoadingForm)) {
    // The game has just started: finish the bar, fade through black and drop the loading form.
    loading->SetProgress(1, 0.1f);
    co_await framework::WaitSeconds(0.5f);
    UIUtility::ShowBlackMask(FadeSeconds);
    co_await framework::WaitSeconds(static_cast<float>(FadeWaitSeconds));
    UIUtility::CloseUIForm(UIFormId::LoadingForm);
    UIUtility::HideBlackMask(FadeSeconds);
  } else {
    // Back from a race: the mask is black after an interstitial, and lifting it is harmless otherwise.
    UIUtility::HideBlackMask(FadeSeconds);
  }
  BackGroundColor::ResetColor();
  // The garage is on screen and playable; the tutorial's lessons may follow.
  loaded = true;
  if (GuideSystem* guide = GuideSystem::Get()) {
    try {
      co_await guide->RunGarageGuideAsync();
      co_await guide->RunGarageHintsAsync();
    } catch (const std::exception& e) {
      // A lesson that cannot run must not cost the player the rest of the garage's entry.
      engine::Log::Error("the garage's guide stopped: {0}", e.what());
    }
  }
  GarageNotices::OfferOfflineEarnings();
}

void ProcedureMerge::ReleaseResource() {
  UIUtility::CloseUIForm(UIFormId::CarMergeMainForm);
  SoundSets::StopMainSound(MusicEntry);
  SceneUtility::UnloadScene(SceneName);
}

void ProcedureMerge::EnterRace() {
  if (framework::TaskScheduler::Get().IsRunning(enterRace)) return;
  enterRace = tasks.Spawn(EnterRaceRoutine());
}

framework::Task<void> ProcedureMerge::EnterRaceRoutine() {
  UIUtility::ShowBlackMask(FadeSeconds);
  co_await framework::WaitSeconds(FadeSeconds);
  if (owner && owner->HasProcedure("ProcedureRace")) {
    owner->ChangeProcedure("ProcedureRace");
  } else {
    engine::Log::Warning("the race is not part of this build yet; staying in the garage");
    UIUtility::HideBlackMask(FadeSeconds);
  }
}

}  // namespace game

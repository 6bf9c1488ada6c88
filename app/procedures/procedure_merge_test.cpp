/*
 * Brings up the garage through one coroutine, which OnEnter spawns into a task scope and OnDestroy
 * cancels. Each co_await completes before the next step begins, so the order of the lines in
 * InitGame is the order of the start-up. The loaded flag is set on the last line, so IsLoaded
 * stays false while a step is pending and after one has thrown.
 */
#include "app/procedures/procedure_merge_test.h"

#include <memory>

#include "core/entities/scene_utility.h"
#include "app/procedures/procedure_merge.h"
#include "app/startup/game_initializer.h"
#include "core/system/system_entry.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "app/procedures/garage_notices.h"
#include "garage/offers/air_drop_system.h"
#include "garage/offers/free_diamond_system.h"
#include "garage/offers/offline_earning_system.h"
#include "garage/rewards/earning_system.h"
#include "services/audio/sound_sets.h"

namespace game {

void ProcedureMergeTest::OnEnter(framework::ProcedureOwner&) {
  initGame = tasks.Spawn(InitGame());
}

void ProcedureMergeTest::OnDestroy(framework::ProcedureOwner&) { tasks.CancelAll(); }

framework::Task<void> ProcedureMergeTest::InitGame() {
  co_await GameInitializer::InitBase();
  co_await SceneUtility::LoadSceneAsync(ProcedureMerge::SceneName);
  co_await SoundSets::LoadMainSoundSetAsync();
  SoundSets::PlayMainSound(ProcedureMerge::MusicEntry);
  // InitBase has added the GameDataSystem by now, so this step can end by checking the player's
  // data against the tables.
  co_await GameInitializer::LoadDataTables();
  co_await GameInitializer::PrepareCommonForms();
  // The garage form finds the free-diamond claims when it opens.
  if (!SystemEntry::ContainSystem(SystemId::FreeDiamondSystem)) SystemEntry::AddSystem(std::make_unique<FreeDiamondSystem>());
  co_await UIUtility::OpenUIFormAsync(UIFormId::CarMergeMainForm);
  // A system that is already present stays in place and is not added a second time.
  if (!SystemEntry::ContainSystem(SystemId::EarningSystem)) SystemEntry::AddSystem(std::make_unique<EarningSystem>());
  if (!SystemEntry::ContainSystem(SystemId::OfflineEarningSystem)) SystemEntry::AddSystem(std::make_unique<OfflineEarningSystem>());
  if (!SystemEntry::ContainSystem(SystemId::AirDropSystem)) SystemEntry::AddSystem(std::make_unique<AirDropSystem>());
  GarageNotices::Add();
  UIUtility::HideBlackMask(0.3f);
  GarageNotices::OfferOfflineEarnings();
  loaded = true;
}

}  // namespace game

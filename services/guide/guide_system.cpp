#include "services/guide/guide_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/game_exception.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "core/ui/black_form.h"
#include "core/ui/tip_form.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "data/save/tutorial_step.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/task/task_waits.h"
#include "framework/ui/ui_form_logic.h"
#include "services/guide/guide_garage.h"
#include "services/guide/guide_lessons.h"
#include "services/guide/guide_targets.h"
#include "services/report/report_event_system.h"

namespace game {
namespace {
// Forms that a lesson's cover would hide: the notices that follow merges and level-ups and the
// garage's own pop-ups.
constexpr int PopUps[] = {UIFormId::CarUnlockedForm, UIFormId::LevelUpForm,       UIFormId::OfflineEarningsForm,
                           UIFormId::LuckyWheelForm,  UIFormId::AppEvaluationForm, UIFormId::BuyCarForm,
                           UIFormId::SettingForm,     UIFormId::IAPForm,           UIFormId::TermsForm};
// How long the car-unlocked notice may take to appear once nothing else is queued before it.
constexpr float NoticeGraceSeconds = 1.0f;

bool PopUpShown() {
  const UIFormSystem* forms = UIFormSystem::Get();
  if (!forms) return false;
  // The fade into the garage comes first: a lesson appears on a garage the player can see.
  if (const auto* black = UIUtility::GetUIForm<BlackForm>(UIFormId::BlackForm); black && (black->IsMaskShown() || black->IsBlocking()))
    return true;
  // A tip ("RACE TO EARN COINS" after a purchase that failed) is read before the cover dims it.
  if (const auto* tips = UIUtility::GetUIForm<TipForm>(UIFormId::TipForm); tips && tips->FloatingCount() + tips->WaitingCount() > 0)
    return true;
  if (forms->QueuedCount() > 0) return true;
  return std::any_of(std::begin(PopUps), std::end(PopUps),
                     [forms](int id) { return forms->IsUIFormOpenOrOpening(id); });
}

// The first race runs slowed down while its lesson shows; whatever ends the lesson, the race
// goes back to full speed.
struct NormalSpeedOnExit {
  ~NormalSpeedOnExit() { engine::Time::SetTimeScale(1); }
};
}  // namespace

void GuideSystem::OnInit() { stepCount = TutorialStep::Count; }

bool GuideSystem::IsGuideFinished() const {
  const GameDataSystem* data = GameDataSystem::Get();
  return data && stepCount < data->GuideStep();
}

int GuideSystem::CompleteStep(int step) {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) throw GameException("game data system is null");
  data->SetGuideStep(step + 1);
  // Stored now: a player who quits after this lesson does not see it again.
  data->RequestSave();
  return step + 1;
}

GuideLessons* GuideSystem::Lessons() {
  if (!UIUtility::IsUIFormOpen(UIFormId::GuideForm)) return nullptr;
  return UIUtility::GetUIForm<GuideLessons>(UIFormId::GuideForm);
}

GuideLessons& GuideSystem::RequireLessons() {
  GuideLessons* lessons = Lessons();
  if (!lessons) throw GameException("need guide form opened");
  return *lessons;
}

bool GuideSystem::IsLessonShowing() {
  const GuideLessons* lessons = Lessons();
  return lessons && lessons->IsLessonShowing();
}

framework::Task<void> GuideSystem::OpenGuideFormAsync() {
  if (IsGuideFinished()) co_return;
  co_await UIUtility::OpenUIFormAsync(UIFormId::GuideForm);
}

framework::Task<void> GuideSystem::RunFirstRaceGuideAsync() {
  const GameDataSystem* data = GameDataSystem::Get();
  if (!data || data->RaceLevel() >= 2) co_return;
  GuideLessons* lessons = Lessons();
  if (!lessons) co_return;
  const auto& setting = SettingRegistry::GameSetting();
  engine::Time::SetTimeScale(setting ? setting->GuideControlInFirstRaceTimeScale() : 0.2f);
  NormalSpeedOnExit normalSpeed;
  ReportIfRunning([](ReportEventSystem& report) { report.ReportGuideStart(1); });
  co_await lessons->ShowControlGuidanceAsync();
  engine::Time::SetTimeScale(1);
  StoreSteeringLessonDone();
}

void GuideSystem::EndFirstRaceGuide() {
  if (GuideLessons* lessons = Lessons()) lessons->EndControlGuidance();
  StoreSteeringLessonDone();
}

void GuideSystem::StoreSteeringLessonDone() {
  // Never back: a record already further on keeps its step.
  GameDataSystem* record = GameDataSystem::Get();
  if (record && record->GuideStep() < TutorialStep::PurchaseFirstCar) record->SetGuideStep(TutorialStep::PurchaseFirstCar);
}

framework::Task<void> GuideSystem::RunGarageGuideAsync() {
  if (IsGuideFinished()) co_return;
  const GameDataSystem* data = GameDataSystem::Get();
  if (!data) co_return;
  int s = data->GuideStep();
  RequireLessons();
  while (s <= TutorialStep::ThirdMerge) {
    if (s < 1) throw std::out_of_range(fmt::format("guide step {0} is below the first step", s));
    if (s == TutorialStep::RaceControl) throw GameException("should not execute to here");
    co_await WaitForGarageToBeFree();
    const int unlockedBefore = GameDataSystem::Get() ? GameDataSystem::Get()->MaxUnlockCarLevel() : 0;
    const bool shown = co_await RunGarageLesson(s);
    s = CompleteStep(s);
    if (s - 1 == TutorialStep::FirstMerge) {
      ReportIfRunning([](ReportEventSystem& report) { report.ReportGuideComplete(1); });
      // Only a merge that made a new best car brings its notice; the next lesson waits for it.
      const GameDataSystem* record = GameDataSystem::Get();
      if (shown && record && record->MaxUnlockCarLevel() > unlockedBefore) co_await WaitForCarUnlockedNotice();
    } else if (s - 1 == TutorialStep::ThirdMerge) {
      ReportIfRunning([](ReportEventSystem& report) { report.ReportGuideComplete(2); });
    }
  }
}

framework::Task<bool> GuideSystem::RunGarageLesson(int step) {
  // A purchase that failed (no coins, a full garage) leaves no pair for the merge after it: that
  // merge is passed over instead of asking for cars that are not there.
  auto mergeLesson = [](int level) { return HasMergePair(level); };
  switch (step) {
    case TutorialStep::PurchaseFirstCar:
      co_await RequireLessons().ShowQuickPurchaseCarGuideAsync(QuickPurchaseCaption);
      co_return true;
    case TutorialStep::FirstMerge:
      if (!mergeLesson(1)) break;
      co_await RequireLessons().ShowMergeCarGuideAsync(1, FirstMergeCaption);
      co_return true;
    case TutorialStep::PurchaseSecondCar:
      ReportIfRunning([](ReportEventSystem& report) { report.ReportGuideStart(2); });
      co_await RequireLessons().ShowQuickPurchaseCarGuideAsync("");
      co_return true;
    case TutorialStep::PurchaseThirdCar:
      co_await RequireLessons().ShowQuickPurchaseCarGuideAsync("");
      co_return true;
    case TutorialStep::SecondMerge:
      if (!mergeLesson(1)) break;
      co_await RequireLessons().ShowMergeCarGuideAsync(1, "");
      co_return true;
    case TutorialStep::ThirdMerge:
      if (!mergeLesson(2)) break;
      co_await RequireLessons().ShowMergeCarGuideAsync(2, "");
      co_return true;
    default: co_return true;
  }
  engine::Log::Warning("guide step {0}: no pair of cars to merge; the lesson is passed over", step);
  co_return false;
}

framework::Task<void> GuideSystem::RunGarageHintsAsync() {
  const GameDataSystem* data = GameDataSystem::Get();
  if (!data || data->MaxUnlockCarLevel() != 3 || data->RaceLevel() != 3 || !Lessons()) co_return;
  auto hasEmptySlot = [] {
    const GameDataSystem* record = GameDataSystem::Get();
    int slot = -1;
    return record && record->TryGetEmptySlot(slot);
  };
  while (hasEmptySlot()) {
    co_await WaitForGarageToBeFree();
    if (!hasEmptySlot()) co_return;
    if (HasSlotCars({3, 2, 2}) || HasSlotCars({3, 1, 1}) || HasSlotCars({3, 3})) {
      co_await RequireLessons().ShowMergeCarGuideAsync("");
      continue;
    }
    if (HasSlotCars({3, 2, 1}) || HasSlotCars({3, 2}) || HasSlotCars({3, 1}) || HasSlotCars({3})) {
      if (!CanAffordQuickBuy()) co_return;
      co_await RequireLessons().ShowQuickPurchaseCarGuideAsync("");
      continue;
    }
    co_return;
  }
}

bool GuideSystem::HasSlotCars(std::initializer_list<int> required, std::initializer_list<int> forbidden) {
  const GameDataSystem* data = GameDataSystem::Get();
  if (!data) return false;
  std::vector<int> levels(data->SlotCarLevels().begin(), data->SlotCarLevels().end());
  for (int level : forbidden)
    if (std::find(levels.begin(), levels.end(), level) != levels.end()) return false;
  for (int level : required) {
    auto found = std::find(levels.begin(), levels.end(), level);
    if (found == levels.end()) return false;
    levels.erase(found);
  }
  return true;
}

bool GuideSystem::CanAffordQuickBuy() {
  const GameDataSystem* data = GameDataSystem::Get();
  const GuideGarage* garage = GuideTargets::Garage();
  return data && garage && garage->QuickBuyButton() && garage->QuickBuyPrice() <= data->Coins();
}

bool GuideSystem::HasMergePair(int level) {
  const GuideGarage* garage = GuideTargets::Garage();
  if (!garage) return false;
  int found = 0;
  for (int slot = 0; slot < garage->SlotCount(); ++slot)
    if (garage->SlotHoldsDraggableCar(slot) && garage->SlotCarLevel(slot) == level) ++found;
  return found >= 2;
}

framework::Task<void> GuideSystem::WaitForGarageToBeFree() {
  // A merge's notices are queued in the frame its last event arrives; one frame lets them show up.
  co_await framework::NextFrame();
  // A lesson looks for its cars in the slot views: a merge still playing shows its merged car first.
  auto busy = [] {
    const GuideGarage* garage = GuideTargets::Garage();
    return PopUpShown() || (garage && garage->AnySlotMerging());
  };
  co_await framework::WaitWhile(busy);
}

framework::Task<void> GuideSystem::WaitForCarUnlockedNotice() {
  const double since = engine::Time::UnscaledTime();
  auto opened = [since] {
    if (UIUtility::IsUIFormOpen(UIFormId::CarUnlockedForm)) return true;
    // Without the garage's notices, or when nothing is on its way any more, there is none to wait for.
    if (!SystemEntry::ContainSystem(SystemId::CarUnlockNoticeSystem)) return true;
    return !PopUpShown() && engine::Time::UnscaledTime() - since > NoticeGraceSeconds;
  };
  co_await framework::WaitUntil(opened);
  auto shown = [] { return UIUtility::IsUIFormOpenOrOpening(UIFormId::CarUnlockedForm); };
  co_await framework::WaitWhile(shown);
}


}  // namespace game

#pragma once
// Leads a new player through the tutorial: the steering lesson of the first race, then six garage
// lessons (buy a car with quick-buy, merge two, buy two more, merge twice), and later a lighter
// pair of hints. Progress is the player data's guideStep, stored as each lesson ends, so a lesson
// cut short by quitting runs again from its start. The lessons themselves are the guide form's.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "framework/task/task.h"

namespace game {

class GuideLessons;

class GuideSystem final : public GameSystemBase {
 public:
  /** The captions of the first two garage lessons; the others show none. */
  static constexpr const char* QuickPurchaseCaption = "TAP TO BUY THIS CAR";
  static constexpr const char* FirstMergeCaption = "MERGE CARS TO GET BETTER ONES";

  static GuideSystem* Get() { return GetSystemAs<GuideSystem>(SystemId::GuideSystem); }
  int Id() const override { return SystemId::GuideSystem; }
  void OnInit() override;

  int StepCount() const { return stepCount; }
  /** True once the step is past the last one (never for a step a player can reach by playing). */
  bool IsGuideFinished() const;
  /** Stores the step after this one and returns it. GameException without player data. */
  int CompleteStep(int step);

  /** Opens the guide form unless the guide is finished (the launch awaits it). */
  framework::Task<void> OpenGuideFormAsync();
  /** The first race's steering lesson, slowed down; afterwards the garage's lessons are next. */
  framework::Task<void> RunFirstRaceGuideAsync();
  /** The first race is over: its steering lesson ends (dragged or not) and the garage's first
   *  lesson is stored as the next step. */
  void EndFirstRaceGuide();
  /** The garage's lessons from the stored step on, one after another. */
  framework::Task<void> RunGarageGuideAsync();
  /** Merge and quick-buy hints for a player on their third race whose best car is level 3. */
  framework::Task<void> RunGarageHintsAsync();

  /** True when the twelve slot levels hold every required level (a multiset) and no forbidden one. */
  static bool HasSlotCars(std::initializer_list<int> required, std::initializer_list<int> forbidden = {});
  /** True when the open garage's quick-buy price is within the player's coins. */
  static bool CanAffordQuickBuy();
  /** True while a lesson of the guide form is on screen. */
  static bool IsLessonShowing();

 private:
  static GuideLessons* Lessons();
  static GuideLessons& RequireLessons();
  /** Two cars of the level that the player can drag onto each other now. */
  static bool HasMergePair(int level);
  /** Waits while a notice, the shop or another pop-up is up or queued: a lesson's cover must
   *  not hide what the player is reading. */
  static framework::Task<void> WaitForGarageToBeFree();
  /** After a merge that unlocked a car, waits for its notice to open and to close again. */
  static framework::Task<void> WaitForCarUnlockedNotice();
  /** The lesson of one garage step; false when its merge has no pair and it was passed over. */
  static framework::Task<bool> RunGarageLesson(int step);
  /** The garage's first lesson is next (the record asks for its save). */
  static void StoreSteeringLessonDone();

  int stepCount = 0;
};

}  // namespace game

#pragma once
// What the guide form offers the guide system: one awaitable lesson of each kind. The form lives
// with the menus, the system below the features, so the system knows the form only as this.
#include <string>

#include "framework/task/task.h"

namespace game {

class GuideLessons {
 public:
  virtual ~GuideLessons() = default;

  /** The steering lesson of the first race: ends on the first steering drag, after 30 s, or when
   *  EndControlGuidance is called. */
  virtual framework::Task<void> ShowControlGuidanceAsync() = 0;
  /** Ends the steering lesson now (the race is over): its hand and caption go. */
  virtual void EndControlGuidance() = 0;
  /** Points at the quick-buy button until it is tapped. */
  virtual framework::Task<void> ShowQuickPurchaseCarGuideAsync(std::string text) = 0;
  /** Shows the first two cars of the level dragged onto each other until a merge happens. */
  virtual framework::Task<void> ShowMergeCarGuideAsync(int level, std::string text) = 0;
  /** The same for the first level that has a pair in the garage; nothing when none has. */
  virtual framework::Task<void> ShowMergeCarGuideAsync(std::string text) = 0;
  /** Points at the race button until it is tapped. */
  virtual framework::Task<void> ShowRaceToEarnCoinGuideAsync() = 0;
  /** True while one of the lessons is on screen. */
  virtual bool IsLessonShowing() const = 0;

 protected:
  GuideLessons() = default;
};

}  // namespace game

// The tutorial's step in a loaded record is one its lessons know.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/save/persistence_data.h"
#include "data/save/persistence_data_check.h"
#include "data/save/tutorial_step.h"

namespace game {
namespace {

TEST(GuideStepCheck, AStoredStepIsBoundToTheStepsThatExist) {
  struct Case {
    int raceLevel, stored, kept;
  };
  const Case cases[] = {
      {1, 0, 0},      // a new player
      {1, 1, 1},      // the steering lesson again in the first race
      {3, 1, 2},      // past the first race: the garage's first lesson
      {2, 5, 5},      // a lesson in the garage
      {5, 8, 8},      // the lessons done
      {5, 9, 9},      // a finished guide
      {5, 4000, 9},   // past every step: finished
      {1, -3, 0},     // below every step before the first race: a new player
      {2, 0, 2},      // past the first race without its lesson's step: the garage's first lesson
      {2, -1, 2},
      {4, -3, 2},
  };
  for (const Case& c : cases) {
    PersistenceData data;
    data.raceLevel = c.raceLevel;
    data.guideStep = c.stored;
    std::vector<std::string> corrections;
    PersistenceDataCheck::Apply(data, RecordLimits(), corrections);
    EXPECT_EQ(data.guideStep, c.kept) << "race level " << c.raceLevel << ", step " << c.stored;
    const bool logged = std::any_of(corrections.begin(), corrections.end(),
                                    [](const std::string& line) { return line.starts_with("guideStep"); });
    EXPECT_EQ(logged, c.stored != c.kept) << "step " << c.stored;
  }
  static_assert(TutorialStep::Finished == 9);
}

}  // namespace
}  // namespace game

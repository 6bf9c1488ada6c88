#pragma once
// The scripted player's hands in a race: it holds the joystick and steers at the nearest opponent
// ahead to ram it (weaving gently when none is near) through pointer samples on the real steering
// form, and on the results it takes the reward, through the advertisement every other race when
// one is ready. Its moves follow the race alone, so a seeded run repeats frame for frame.
#include <optional>
#include <string>

#include "engine/math/types.h"

namespace platform {
class HeadlessInput;
}

namespace game {
class ControlForm;
class MatchEvaluationForm;
}  // namespace game

namespace app {

class AdShare;

class RaceBot {
 public:
  /** The finger the bot steers with. */
  static constexpr int FingerId = 7;

  /** With a share, the rewards taken through an advertisement follow it instead. */
  explicit RaceBot(platform::HeadlessInput& input, AdShare* adShare = nullptr) : input(input), adShare(adShare) {}

  /** Called once per frame before the frame step; true while a race or its results are on. */
  bool Update();

  int RacesSteered() const { return racesSteered; }
  int RewardsTaken() const { return rewardsTaken; }
  int RewardsByAd() const { return rewardsByAd; }
  /** Races driven to the end: their reward taken and its coins landed. */
  int RacesFinished() const;
  /** The best place the player finished in, 0 before the first finish. */
  int BestPlace() const { return bestPlace; }
  /** Cars the player broke apart, over all races. */
  int CarsBroken() const { return carsBroken; }
  /** "races N, best place P, cars broken B". */
  std::string Totals() const;
  std::string Summary() const;

 private:
  void Steer(game::ControlForm& form);
  /** Metres to the right (negative: left) of the player's car to the nearest whole opponent
   *  just ahead, or nothing when none is in reach. */
  static std::optional<float> SideToNearestOpponentAhead();
  void LiftFinger();
  void TakeReward(game::MatchEvaluationForm& form);
  /** The race's place and breaks, once per results. */
  void NoteResults();
  /** True once the reward pressed on these results has been paid and its coins have landed. */
  bool RewardLanded(const game::MatchEvaluationForm& form) const;
  void Tap(engine::Vector2 at);

  platform::HeadlessInput& input;
  AdShare* adShare = nullptr;
  bool fingerDown = false;
  engine::Vector2 fingerAt{0, 0};
  engine::Vector2 pressedAt{0, 0};
  int steerFrame = 0;
  int unansweredFrames = 0;
  bool steeringThisRace = false;
  /** The results the bot has pressed a button on, until they close. */
  const game::MatchEvaluationForm* rewardedOn = nullptr;
  int waitForAd = 0;
  bool resultsNoted = false;
  bool coinsFlew = false;
  bool raceCounted = false;
  int racesFinished = 0;
  int bestPlace = 0;
  int carsBroken = 0;
  int racesSteered = 0;
  int rewardsTaken = 0;
  int rewardsByAd = 0;
};

}  // namespace app

#pragma once
// A scripted player for headless runs. It plays the garage the way a person does, only through
// pointer samples on the real garage form: it opens gift boxes, merges the best equal pair,
// quick-buys when it can pay, and sells its cheapest car when the garage is full and nothing
// merges; when it has been waiting for coins a while it presses RACE and lets its car run the
// race down the road. A new player's tutorial comes first: it does what each lesson shows. Its
// choices follow the game's state alone, so a seeded run repeats frame for frame.
#include <string>
#include <vector>

#include "app/bot/ad_share.h"
#include "app/bot/race_bot.h"
#include "app/bot/wheel_bot.h"
#include "engine/math/types.h"
#include "engine/ui/pointer_input.h"

namespace platform {
class HeadlessInput;
}

namespace game {
class CarMergeMainForm;
}

namespace app {

class GarageBot {
 public:
  /** With a share of the offered advertisements to watch (app/bot/ad_share.h). */
  explicit GarageBot(platform::HeadlessInput& input, AdShare adShare = {});
  ~GarageBot();
  GarageBot(const GarageBot&) = delete;
  GarageBot& operator=(const GarageBot&) = delete;

  /** Called once per frame before the frame step: plans the next gesture when the last is done. */
  void Update();
  /** One line: player level, highest car level, coins, merges, purchases (and sales, gift boxes). */
  std::string Summary() const;

  int Merges() const { return merges; }
  int Purchases() const { return purchases; }
  int RacesStarted() const { return racesStarted; }
  int LessonsFollowed() const { return lessonsFollowed; }
  const RaceBot& Race() const { return race; }
  const WheelBot& Wheel() const { return wheel; }
  const AdShare& Ads() const { return adShare; }

 private:
  bool Plan(game::CarMergeMainForm& form);
  /** Does what the tutorial's lesson on screen asks; true while one is up. */
  bool FollowLesson();
  /** True while garage lessons are still to come and the bot waits for the next. */
  bool LessonsAhead();
  void Tap(engine::Vector2 at);
  void Drag(engine::Vector2 from, engine::Vector2 to);
  void Subscribe();

  platform::HeadlessInput& input;
  AdShare adShare;
  RaceBot race{input, &adShare};
  WheelBot wheel;
  std::vector<std::vector<engine::PointerInput>> gesture;
  int waitFrames = 0;
  int merges = 0;
  int purchases = 0;
  int sales = 0;
  int giftBoxesOpened = 0;
  int racesStarted = 0;
  // Plans in a row that found nothing to do in the garage.
  int idlePlans = 0;
  int lessonsFollowed = 0;
  int lessonWait = 0;
  bool subscribed = false;
};

}  // namespace app

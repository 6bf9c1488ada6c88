#pragma once
// One offer of a rewarded advertisement, the same for every screen that makes one: its placement,
// its analytics moments ("VideoAdShow" when the offer is shown, "VideoAdClick" when it is pressed,
// "VideoAdPlay" when the video starts, "VideoAdClose" when it rewards), a reward only when the video
// reports success, and one guard: once the offer is gone (with the screen that owns it), nothing of
// that screen is called any more. What the reward puts in the player's record is apart from what
// the screen shows, so a reward is never lost with a screen that closed meanwhile.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"

namespace game {

class RewardedAdOffer {
 public:
  /** What a shown video calls when it ends; each part may be empty. */
  struct Outcome {
    /** The record's part of a reward: runs on success even when the offer is gone, so it must not
     *  reach the screen. */
    std::function<void()> grant;
    /** The screen's part of a reward, after grant, only while the offer lives. */
    std::function<void()> rewarded;
    /** A video that failed, was cancelled or could not be shown; only while the offer lives. */
    std::function<void()> failed;
  };
  /** How the video's start is reported: "VideoAdPlay", or "VideoAdShow" once more (the race's
   *  results report it so). */
  enum class StartReport { Play, ShowAgain };

  explicit RewardedAdOffer(std::string placement, StartReport startReport = StartReport::Play);
  ~RewardedAdOffer();
  RewardedAdOffer(const RewardedAdOffer&) = delete;
  RewardedAdOffer& operator=(const RewardedAdOffer&) = delete;

  const std::string& Placement() const { return placement; }
  /** Reports "VideoAdShow": the offer is on screen. */
  void ReportShown() const;
  /** Reports "VideoAdClick": the player pressed the offer. */
  void ReportPressed() const;
  /** True when the advertisement system has a rewarded video ready. */
  static bool Ready();
  /** Reports the video's start and shows it; the outcome is called once when it ends. False, with
   *  nothing reported or called, when no video is ready (or one of this offer still plays). */
  bool Show(Outcome outcome);
  /** A press as most screens make it: "VideoAdClick", then Show. */
  bool Press(Outcome outcome);
  /** True while a video shown by this offer has not ended. */
  bool Showing() const { return showing; }

 private:
  static void Report(std::string_view placement, const char* moment);

  std::string placement;
  StartReport startReport;
  bool showing = false;
  engine::Lifetime lifetime;
};

}  // namespace game

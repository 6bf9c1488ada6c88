#pragma once
// The desktop's stand-in for a full-screen advertisement: a canvas of its own above every form,
// showing a made-up product and a countdown. An interstitial closes itself when the countdown
// ends; a rewarded video grants its reward when it ends and offers a skip button (no reward)
// until then. It swallows every pointer while it is up.
#include <functional>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DesktopAdScreen {
 public:
  enum class Kind { Interstitial, Rewarded };
  /** Sorting order above every UI group (groups sort at depth x 10000, up to group 10). */
  static constexpr int SortingOrder = 1'000'000;

  /** Builds the screen; onSkip runs when the player skips a rewarded video. */
  DesktopAdScreen(Kind kind, float seconds, std::function<void()> onSkip);
  ~DesktopAdScreen();
  DesktopAdScreen(const DesktopAdScreen&) = delete;
  DesktopAdScreen& operator=(const DesktopAdScreen&) = delete;

  /** Counts down; true once the advertisement has played to its end. */
  bool Tick(float seconds);

  Kind GetKind() const { return kind; }
  float RemainingSeconds() const { return remaining; }
  engine::GameObject* Root() const { return root; }
  const engine::Text& CountdownText() const { return *countdown; }
  /** The skip button of a rewarded video; nullptr for an interstitial. */
  engine::Button* SkipButton() const { return skip; }

 private:
  void ShowCountdown();

  Kind kind;
  float remaining;
  int shownSeconds = -1;
  engine::GameObject* root = nullptr;
  engine::Text* countdown = nullptr;
  engine::Button* skip = nullptr;
};

}  // namespace game

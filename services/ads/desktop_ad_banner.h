#pragma once
// The desktop's banner: a strip of the standard banner height along the bottom of the screen,
// above the forms. While it is shown its band is kept out of the screen's safe area, so the forms
// lay themselves out above it, and it takes the presses that land on it: a tap on the banner
// never reaches the game.
namespace engine {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class DesktopAdBanner {
 public:
  /** Below the advertisement screen, above every UI group. */
  static constexpr int SortingOrder = 900'000;
  /** 50 dp of a 360 dp wide phone in the 1080-unit reference. */
  static constexpr float Height = 150.0f;

  DesktopAdBanner();
  ~DesktopAdBanner();
  DesktopAdBanner(const DesktopAdBanner&) = delete;
  DesktopAdBanner& operator=(const DesktopAdBanner&) = delete;

  engine::GameObject* Root() const { return root; }
  engine::RectTransform* Strip() const { return strip; }
  /** The strip shows once the banner has loaded; its band is kept free from the start, so the
   *  game never jumps to make room when it arrives. */
  void SetShown(bool value);
  bool Shown() const;
  /** The banner's height on screen, in pixels: the band it keeps free. */
  float HeightPixels() const;

 private:
  void ReserveBand();

  engine::GameObject* root = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::RectTransform* strip = nullptr;
  int layoutListener = 0;
};

}  // namespace game

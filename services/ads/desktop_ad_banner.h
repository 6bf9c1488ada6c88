#pragma once
// The desktop's banner: a strip of the standard banner height along the bottom of the screen,
// above the forms. It lets pointers through, so it never takes a press meant for the game.
namespace engine {
class GameObject;
}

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

 private:
  engine::GameObject* root = nullptr;
};

}  // namespace game

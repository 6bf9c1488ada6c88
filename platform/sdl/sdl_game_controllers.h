#pragma once
// Game controllers through SDL's game controller interface: every plugged-in controller is
// opened, and the left stick (or the d-pad, as a full push) of whichever moved last steers. The
// stick is reported up positive, each axis in -1..1, with a small dead zone around the centre.
#include <optional>
#include <vector>

#include "engine/math/types.h"

union SDL_Event;
struct _SDL_GameController;

namespace platform {

class SdlGameControllers {
 public:
  SdlGameControllers() = default;
  ~SdlGameControllers();
  SdlGameControllers(const SdlGameControllers&) = delete;
  SdlGameControllers& operator=(const SdlGameControllers&) = delete;

  /** Starts SDL's controller subsystem and opens what is plugged in; later plugs arrive as events. */
  void Start();
  /** Handles a controller event; the new stick when it changed the steering, else nothing. */
  std::optional<engine::Vector2> Translate(const SDL_Event& event);
  /** Forgets the held directions (the window lost focus); the new stick when it changed. */
  std::optional<engine::Vector2> ReleaseAll();

  /** Fraction of the axis range around the centre that counts as centred. */
  static constexpr float DeadZone = 0.15f;
  /** An axis reading (-32768..32767) as -1..1 with the dead zone removed. */
  static float AxisValue(int raw);

 private:
  std::optional<engine::Vector2> Report();
  void Open(int deviceIndex);

  bool started = false;
  std::vector<_SDL_GameController*> opened;
  engine::Vector2 stick{0, 0};
  float padX = 0, padY = 0;
  engine::Vector2 reported{0, 0};
};

}  // namespace platform

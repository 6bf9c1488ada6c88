/*
 * Merges all opened controllers into one steering vector. Translate takes SDL's events, opens or
 * closes devices, and stores stick and d-pad readings in fields that the controllers share; Report
 * then combines them and returns a value only when it differs from the last one reported. Start
 * must succeed first, since Open does nothing until then.
 */
#include "platform/sdl/sdl_game_controllers.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace platform {

SdlGameControllers::~SdlGameControllers() {
  // Controllers are closed while their subsystem is still running.
  for (SDL_GameController* c : opened) SDL_GameControllerClose(c);
  if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGameControllers::Start() {
  if (started) return;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    engine::Log::Warning("no game controllers: {0}", SDL_GetError());
    return;
  }
  started = true;
  // Plugged-in controllers also arrive as "device added" events; Open ignores a second opening.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

void SdlGameControllers::Open(int deviceIndex) {
  if (!started || !SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  if (std::find(opened.begin(), opened.end(), controller) != opened.end()) {
    SDL_GameControllerClose(controller);  // SDL counts openings: give back the extra one
    return;
  }
  opened.push_back(controller);
  const char* name = SDL_GameControllerName(controller);
  engine::Log::Info("game controller: {0}", name ? name : "unnamed");
}

float SdlGameControllers::AxisValue(int raw) {
  // Full left is -32768, which divides to just below -1, hence the clamp.
  const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  if (std::fabs(v) < DeadZone) return 0;
  // Rescales what lies beyond the dead zone so the output grows from 0 instead of jumping to 0.15:
  // an input of 0.575 gives (0.575 - 0.15) / 0.85 = 0.5.
  return std::copysign((std::fabs(v) - DeadZone) / (1 - DeadZone), v);
}

std::optional<engine::Vector2> SdlGameControllers::Translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which); return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED: {
      // For a removal, which is an instance id, while for an addition it is a device index. An
      // unknown id gives null, which is not in the list.
      SDL_GameController* gone = SDL_GameControllerFromInstanceID(e.cdevice.which);
      auto it = std::find(opened.begin(), opened.end(), gone);
      if (it != opened.end()) {
        SDL_GameControllerClose(*it);
        opened.erase(it);
      }
      // The readings are not kept per controller, so unplugging one lets go of directions held on
      // the others too.
      return ReleaseAll();
    }
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = AxisValue(e.caxis.value);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = -AxisValue(e.caxis.value);  // SDL's y points down
      else return std::nullopt;
      return Report();
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const float held = e.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: padX = -held; break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: padX = held; break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: padY = held; break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: padY = -held; break;
        default: return std::nullopt;
      }
      return Report();
    }
    default: return std::nullopt;
  }
}

std::optional<engine::Vector2> SdlGameControllers::ReleaseAll() {
  stick = {0, 0};
  padX = padY = 0;
  return Report();
}

std::optional<engine::Vector2> SdlGameControllers::Report() {
  // A held d-pad direction is a full push and wins over the stick.
  engine::Vector2 now = (padX != 0 || padY != 0) ? engine::Vector2{padX, padY} : stick;
  const float length = std::sqrt(now.x * now.x + now.y * now.y);
  // Limits diagonals to the unit circle: d-pad up and right, (1, 1), becomes about (0.71, 0.71).
  // Shorter vectors keep their length, so a gentle push stays gentle.
  if (length > 1) now /= length;
  if (now == reported) return std::nullopt;
  reported = now;
  return now;
}

}  // namespace platform

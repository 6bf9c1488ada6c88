#pragma once
// What is on the screen for a script that plays the game from outside, the browser tests: where
// the garage's slots, gift boxes and buttons are, the tutorial's lesson and where its hand points,
// the offer waiting for an answer, the race's steering area and the results' collect button, and
// the player's progress, as one JSON object.
// Points are screen pixels from the lower-left corner, like pointer samples; the script turns
// them into its own coordinates and presses there with real pointer events.
#include <string>

namespace app {

class ScreenProbe {
 public:
  /** The JSON text: {"screen":[w,h],"frame":n,"player":{...}|null,"garage":{...}|null,
   *  "lesson":{"kind":"drag","from","to"}|{"kind":"tap","at"}|{"kind":"steer"|"settling"}|null,
   *  "offer":[x,y]|null,"racing":bool,"loading":bool,"steer":[x,y,w,h]|null,"collect":[x,y]|null}. */
  static std::string Describe();
};

}  // namespace app

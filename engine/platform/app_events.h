#pragma once
// Window and system happenings an input source reports alongside pointer samples.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace engine {

/** Keys that edit a text field. */
enum class EditKey { Left, Right, Home, End, Backspace, Delete, Enter };

struct AppEvents {
  /** The user closed the window or the system asked the app to end. */
  bool quit = false;
  /** Set when focus was gained (true) or lost (false) since the last poll. */
  std::optional<bool> focus;
  /** Set when the app went to the background (true) or came back (false). */
  std::optional<bool> pause;
  /** Set with the new drawable size in pixels when the window changed size. */
  std::optional<int> resizedWidth;
  std::optional<int> resizedHeight;
  /** The phone's back button (Escape on the desktop). */
  bool back = false;
  /** Set when the held steering keys changed: -1 left, 0 none or both, 1 right. */
  std::optional<float> keySteer;
  /** Set when a game controller's stick moved (up positive, -1..1 per axis). */
  std::optional<Vector2> controllerStick;

  /** Text typed or pasted while text input was on (UTF-8). */
  std::string typed;
  /** Set when the text being composed by an input method changed (empty: composing ended). */
  std::optional<std::string> composition;
  /** Editing keys pressed while text input was on, in order (repeats included). */
  std::vector<EditKey> editKeys;
  /** Empties the notices; the strings keep their storage, so an idle frame allocates nothing. */
  void Clear() {
    quit = false;
    focus.reset();
    pause.reset();
    resizedWidth.reset();
    resizedHeight.reset();
    back = false;
    keySteer.reset();
    controllerStick.reset();
    typed.clear();
    composition.reset();
    editKeys.clear();
  }
};

}  // namespace engine

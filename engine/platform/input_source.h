#pragma once
#include <vector>

#include "engine/platform/app_events.h"
#include "engine/ui/pointer_input.h"

namespace engine {

/** Where pointer samples and window events come from: SDL mouse and touch, or a headless script. */
class IInputSource {
 public:
  virtual ~IInputSource() = default;
  /** Appends what happened since the last poll, in order, to pointers, and sets the fields of
   *  events that happened; neither is cleared first. */
  virtual void Poll(std::vector<PointerInput>& pointers, AppEvents& events) = 0;
  /** Text input on (a phone shows its keyboard, an input method may compose) while a text field
   *  is being edited; area is the field's screen rectangle. */
  virtual void SetTextInput(bool on, Rect area) { (void)on, (void)area; }
};

}  // namespace engine

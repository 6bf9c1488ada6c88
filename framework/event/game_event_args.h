#pragma once
// Base of every event sent through the EventPool. Event objects come from the ReferencePool and
// go back to it after delivery, so a handler copies what it needs and never keeps the object.
#include "framework/reference/reference.h"

namespace framework {

class GameEventArgs : public IReference {
 public:
  /** The id handlers subscribe to; the game's ids start at 1, the framework's at 10000. */
  virtual int Id() const = 0;
};

}  // namespace framework

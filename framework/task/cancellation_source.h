#pragma once
#include <memory>

#include "framework/task/cancellation_token.h"

namespace framework {

/** Hands out tokens and cancels them all at once; tokens stay readable after the source is gone. */
class CancellationSource {
 public:
  CancellationSource() : state(std::make_shared<bool>(false)) {}
  void Cancel() { *state = true; }
  bool IsCancellationRequested() const { return *state; }
  CancellationToken Token() const { return CancellationToken(state); }

 private:
  std::shared_ptr<bool> state;
};

}  // namespace framework

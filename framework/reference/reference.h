#pragma once
// Objects that are made often and live briefly (event args, request records) are recycled
// through the ReferencePool instead of being allocated each time.

namespace framework {

class IReference {
 public:
  virtual ~IReference() = default;
  /** Resets every field, so the next user of a recycled instance sees a fresh object. */
  virtual void Clear() = 0;
};

}  // namespace framework

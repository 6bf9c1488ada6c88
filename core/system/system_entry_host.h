#pragma once
// The launch scene's object that carries the registry of game systems. When the object goes
// (the application ends), every system is shut down.
#include "core/system/system_entry.h"
#include "engine/scene/component.h"

namespace game {

class SystemEntryHost final : public engine::Component {
 public:
  SystemEntry& Entry() { return entry; }

 protected:
  void OnDestroy() override { entry.Disable(); }

 private:
  SystemEntry entry;
};

}  // namespace game

#include "framework/templates/engine_component_readers.h"

#include "framework/templates/component_registry.h"

namespace framework {

void RegisterEngineComponentReaders() {
  // Filled in as the engine's component classes land.
}

}  // namespace framework

/*
 * Turns a system's wish to leave into a registry removal by id.
 */
#include "core/system/game_system_base.h"

#include "core/system/system_entry.h"

namespace game {

void GameSystemBase::RemoveSelf() { SystemEntry::RemoveSystem(Id()); }

}  // namespace game

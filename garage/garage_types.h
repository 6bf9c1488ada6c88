#pragma once
// The garage's form logics and template components, registered by the names the garage's
// templates use.

namespace game {

void RegisterGarageTypes();

}  // namespace game

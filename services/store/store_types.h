#pragma once

namespace game {

/** Registers the store's template classes (the diamond pack button). */
void RegisterStoreTypes();

}  // namespace game

#pragma once
// Every sound the game plays, by the clip name the sound sets use, and how it is made.
#include <functional>
#include <string>
#include <vector>

#include "art/sound/synth.h"

namespace soundgen {

struct SoundRecipe {
  std::string name;
  std::function<Synth()> make;
};

/** The clips of the common, garage and race sound sets. */
const std::vector<SoundRecipe>& SoundCatalog();

}  // namespace soundgen

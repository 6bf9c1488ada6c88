// A build tool reaching up into the services: the layer check must refuse this.
#include "services/art/builtin_art.h"
#include "sound_catalog.h"

// A build tool reaching up into the services: the layer check must refuse this.
#include "services/ads/ad_system.h"
#include "sound_catalog.h"

// A build tool may draw with the game's art.
#include "art/car_icon.h"
#include "core/kernel.h"

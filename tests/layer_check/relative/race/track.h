#pragma once
// A feature reaching sideways into another by a relative path: the layer check must refuse this.
#include "../garage/merge/car_merge_slot.h"

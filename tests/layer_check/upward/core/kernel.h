#pragma once
// The kernel reaching up into a feature: the layer check must refuse this.
#include "garage/merge/car_merge_slot.h"

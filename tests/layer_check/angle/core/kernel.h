#pragma once
// The kernel reaching up into a feature in angle brackets: the layer check must refuse this.
#include <vector>

#include <garage/merge/car_merge_slot.h>

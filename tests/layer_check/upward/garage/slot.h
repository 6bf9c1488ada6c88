#pragma once
// A feature using the kernel below it: the layer check lets this through.
#include "core/system/system_entry.h"

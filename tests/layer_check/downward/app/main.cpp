// The program's entry hands its loop to the browser.
#include <emscripten/emscripten.h>

#include "garage/slot.h"

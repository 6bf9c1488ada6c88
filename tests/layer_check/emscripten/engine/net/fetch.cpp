// The engine calling the browser itself: only the platform layer may do this.
#include <emscripten/fetch.h>

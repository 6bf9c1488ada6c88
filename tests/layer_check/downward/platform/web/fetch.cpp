// The web platform is where the browser's own headers belong.
#include <emscripten/fetch.h>

#include "engine/net/web_request.h"

// A tool that plays the whole game may include the application, like app/ itself.
#include "app/main_loop.h"
#include "garage/slot.h"

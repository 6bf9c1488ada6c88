#pragma once
// The one include of the OpenGL ES 3.0 API for the renderer. Linux and phones link the functions
// directly, so no loader is needed.
#include <GLES3/gl3.h>

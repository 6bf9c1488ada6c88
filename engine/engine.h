#pragma once
// The engine layer: our own small 3D engine that the game is written against. It holds scene
// objects, time, physics, the UI canvas and the data the renderer draws. It never includes a
// backend header (SDL, OpenGL, FreeType): backends implement the interfaces in engine/platform/.
// Rule kept throughout: a frame of an idle scene allocates nothing (containers that live with
// their owner are cleared and refilled, not rebuilt); a test counts the allocations of idle
// garage frames.
#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/rotation.h"
#include "engine/math/types.h"
#include "engine/math/vector_math.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

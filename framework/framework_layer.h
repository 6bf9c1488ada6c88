#pragma once
// The framework layer: our application framework, the game's house on top of the engine. It runs
// the game as procedures, shows entities and forms from templates, passes events by id and loads
// assets by path. Rule kept throughout: every request completes later on the main thread, in its
// manager's Update, never inside the call that made it, and always ends in success or failure.
// Nothing an owner started outlives it: callbacks ask the owner's engine::LifetimeToken, and its
// routines run in its TaskScope.
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/framework.h"
#include "framework/procedure/procedure_manager.h"
#include "framework/reference/reference_pool.h"
#include "framework/reference/user_data.h"
#include "framework/resource/resource_manager.h"
#include "framework/task/task_scope.h"

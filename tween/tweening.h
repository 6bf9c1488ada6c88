#pragma once
// The tween layer: our own tweening library for the game's animations — positions, rotations,
// scales, colours, alphas, fill amounts and UI sizes, punches and shakes, paths, sequences,
// loops and eases, on scaled or real time. Rules it keeps: a tween never writes to an object that
// was destroyed, and a throwing callback is logged and stops nothing else.
#include "tween/ease.h"
#include "tween/path_tween.h"
#include "tween/sequence.h"
#include "tween/shortcuts.h"
#include "tween/tween.h"
#include "tween/tween_factory.h"
#include "tween/tween_manager.h"
#include "tween/ui_shortcuts.h"

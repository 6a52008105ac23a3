// The part of the engine that nearly every scene uses.
#pragma once

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/skeleton_node.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/audio.h"
#include "engine/scene/action.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/timer.h"

// The fairy as both scenes of level 1 first show her.
#pragma once

#include "engine/nodes/skeleton_node.h"

namespace quillmere::fairy {

// She flies to and fro until her actions are stopped.
SkeletonNode* addFlyingFairy(Node& scene);

}  // namespace quillmere::fairy

// Zuvu as both scenes of level 8 first show him.
#pragma once

#include "engine/nodes/skeleton_node.h"

namespace quillmere::boy_makeover {

// Unshaven and spotty, but cheerful.
SkeletonNode* addBoy(Node& scene);

}  // namespace quillmere::boy_makeover

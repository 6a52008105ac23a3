// Vuvo and Zuvu, who take the same places in the story and at the table.
#pragma once

#include "engine/nodes/skeleton_node.h"

namespace quillmere::lunch {

struct Couple {
  SkeletonNode* girlSkeleton = nullptr;
  SkeletonNode* boySkeleton = nullptr;
};

// She stands at `aside` from her place, and he as far the other way.
Couple addCouple(Node& scene, Vec2 aside = {});

}  // namespace quillmere::lunch

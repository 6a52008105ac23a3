// A skeleton at one moment of an animation. Nothing is kept from one moment to the next.
#pragma once

#include <vector>

#include "engine/skeleton/skeleton.h"

namespace quillmere {

struct PosedSlot {
  const Skeleton::Attachment* attachment = nullptr;  // Null if the slot shows nothing.
  Transform toSkeleton;                              // Places the attachment's area.
  SlotColor color;
};

// Every slot, back to front. What the animation does not key is as in the setup pose.
std::vector<PosedSlot> pose(const Skeleton& skeleton, const Skeleton::Animation& animation, float time);

}  // namespace quillmere

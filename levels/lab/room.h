// What the story and the play scene both show, in the same places.
#pragma once

#include <span>
#include <vector>

#include "engine/engine.h"

namespace quillmere::lab {

constexpr Vec2 kGasStandPos{281.886f, 548.4f}, bigDirtPos{385, 451};

using Sprites = std::vector<Sprite*>;

// One sprite at each place, with pictures numbered from 1.
Sprites addNumbered(Node& parent, NumberedName picture, std::span<const Vec2> places,
                    const NodeSetup& setup = {});
// The five flickering fires on the bench.
Sprites addFires(Node& scene, const NodeSetup& setup = {});
SkeletonNode* addGirl(Node& scene, Vec2 position);
// He is turned towards the girl.
SkeletonNode* addBoy(Node& scene, Vec2 position, float scale);

}  // namespace quillmere::lab

// Vuvo as this level shows her: in her everyday clothes, with no wings, ribbon or scrapes.
#pragma once

#include "engine/engine.h"

namespace quillmere::cooking {

// A skew that turns a skeleton to face the other way.
constexpr Vec2 kTurnedRound{0, 180};

SkeletonNode* addVuvo(Node& scene, const std::string& json, const std::string& atlas, Vec2 position);
// Standing, and able to walk.
SkeletonNode* addCook(Node& scene, Vec2 position);

constexpr float kWalkSeconds = 2;
void walkBy(SkeletonNode* cook, Vec2 offset);

}  // namespace quillmere::cooking

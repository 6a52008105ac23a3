// The engine's random source and its idea of the time. Both come from the host, so a run can be repeated.
#pragma once

#include <cstdint>

namespace quillmere {

void seedRandom(std::uint32_t seed);
// Both bounds can be drawn.
int randomInt(int low, int high);
float randomFloat(float low, float high);

// Seconds since 1970: the host's time at launch plus the game time since.
std::int64_t currentTime();

}  // namespace quillmere

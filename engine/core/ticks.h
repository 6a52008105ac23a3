// Game time in whole numbers, so that chains of equal length end together however they are divided.
#pragma once

#include <cstdint>

namespace quillmere {

using Ticks = std::int64_t;

// Holds a tenth of a millisecond and the usual frame times exactly, and is coarse enough to round away the
// error of a duration written as a float.
constexpr Ticks kTicksPerSecond = 30000;

constexpr Ticks toTicks(double seconds) {
  return seconds > 0 ? static_cast<Ticks>(seconds * kTicksPerSecond + 0.5) : 0;
}

constexpr double toSeconds(Ticks ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

}  // namespace quillmere

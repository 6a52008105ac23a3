#include "engine/platform/limiter.h"

#include <algorithm>
#include <cmath>

namespace quillmere {
namespace {

// A voice over the music stays below the ceiling by this alone.
constexpr float kHeadroom = 0.75f;
// -1 dBFS, since converting to the device's rate may overshoot a little.
constexpr float kCeiling = 0.89f;
constexpr float kRecoverySeconds = 0.25f;

}  // namespace

Limiter::Limiter(int framesPerSecond) : recovery(1 / (kRecoverySeconds * framesPerSecond)) {}

void Limiter::process(std::span<float> samples) {
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    const float peak = kHeadroom * std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
    gain += (1 - gain) * recovery;
    if (peak * gain > kCeiling) gain = kCeiling / peak;
    samples[i] *= kHeadroom * gain;
    samples[i + 1] *= kHeadroom * gain;
  }
}

}  // namespace quillmere

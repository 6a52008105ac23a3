#include "engine/core/random.h"

#include <algorithm>
#include <random>

namespace quillmere {
namespace {

// The standard distributions differ between libraries, and a seed must give the same game everywhere.
std::mt19937 generator;

}  // namespace

void seedRandom(std::uint32_t seed) { generator.seed(seed); }

int randomInt(int low, int high) {
  if (low > high) std::swap(low, high);
  const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(generator() * choices >> 32));
}

float randomFloat(float low, float high) {
  const double share = static_cast<double>(generator()) / std::mt19937::max();
  return static_cast<float>(low + (double{high} - low) * share);
}

}  // namespace quillmere

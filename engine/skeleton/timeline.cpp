/*
 * Evaluates a curve between two keys, finding a Bezier's parameter for the given time by repeated
 * halving.
 */
#include "engine/skeleton/timeline.h"

namespace quillmere {
namespace {

float bezier(float first, float second, float t) {
  const float rest = 1 - t;
  return 3 * rest * rest * t * first + 3 * rest * t * t * second + t * t * t;
}

}  // namespace

float Curve::at(float time) const {
  if (kind == Kind::Straight) return time;
  if (kind == Kind::Stepped) return 0;
  float low = 0, high = 1;
  // Sixteen halvings narrow the parameter to 1/65536; this needs x to rise with it.
  for (int halving = 0; halving < 16; ++halving) {
    const float middle = (low + high) / 2;
    (bezier(first.x, second.x, middle) < time ? low : high) = middle;
  }
  return bezier(first.y, second.y, low);
}

}  // namespace quillmere

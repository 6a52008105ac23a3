// Chance for the tool's own use, which must never draw from the game's random source.
#pragma once

#include <cstdint>
#include <random>

#include "engine/core/geometry.h"

namespace quillmere::playtest {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : generator(~seed) {}

  double between(double low, double high) { return low + (high - low) * (generator() / 4294967296.0); }
  bool chance(double probability) { return between(0, 1) < probability; }
  std::size_t below(std::size_t count) { return generator() % count; }
  Vec2 within(const Rect& box) {
    return {static_cast<float>(between(box.x, box.right())), static_cast<float>(between(box.y, box.top()))};
  }

 private:
  std::mt19937 generator;
};

}  // namespace quillmere::playtest

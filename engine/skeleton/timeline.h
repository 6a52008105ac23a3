// A value that changes over an animation, given by keys.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace quillmere {

// How a value goes from one key to the next.
struct Curve {
  enum class Kind { Straight, Stepped, Bezier };

  Kind kind = Kind::Straight;
  Vec2 first = {}, second = {};  // The handles of a Bezier curve from (0, 0) to (1, 1).

  // The share of the change that is made when this share of the time has passed.
  float at(float time) const;
};

template <class Value>
struct Key {
  float time = 0;
  Value value = {};
  Curve curve = {};
};

// In order of time.
template <class Value>
using Timeline = std::vector<Key<Value>>;

// The last key that has been reached, if any.
template <class Value>
const Key<Value>* keyAt(const Timeline<Value>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
  return next == keys.begin() ? nullptr : &*std::prev(next);
}

// Nothing before the first key; the last key holds for ever.
template <std::size_t N>
std::optional<std::array<float, N>> valueAt(const Timeline<std::array<float, N>>& keys, float time) {
  const auto* key = keyAt(keys, time);
  if (!key) return {};
  auto value = key->value;
  if (key == &keys.back()) return value;
  const auto* next = key + 1;
  const float share = key->curve.at((time - key->time) / (next->time - key->time));
  for (std::size_t i = 0; i < N; ++i) value[i] = std::lerp(value[i], next->value[i], share);
  return value;
}

}  // namespace quillmere

// What a particle file describes, and its reader.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/draw/canvas.h"

namespace quillmere {

// Each particle draws its own value from `mean` - `variance` to `mean` + `variance`.
struct Spread {
  float mean = 0, variance = 0;
};

// Red, green, blue and alpha, from 0 to 1.
using ColorSpread = std::array<Spread, 4>;

// Lengths are in the emitter's own space and times in seconds.
struct Emitter {
  // As the mean of `finishSize`: a particle keeps the size that it was born with.
  static constexpr float kSameSize = -1;

  std::string texture;
  Blend blend = Blend::Normal;
  float rate = 0;      // Particles a second.
  float duration = 0;  // Negative for no end.
  Spread lifespan;

  Vec2 sourceVariance;
  Spread angle;  // Degrees, counter-clockwise from the x axis.
  Spread speed;
  Vec2 gravity;
  Spread radialAcceleration, tangentialAcceleration;

  ColorSpread startColor, finishColor;
  Spread startSize, finishSize;
  Spread startRotation, finishRotation;  // Degrees, clockwise.

  float longestLife() const { return lifespan.mean + lifespan.variance; }
};

// Reads the text of a plist file. Throws a FatalError that says what is wrong with it.
Emitter readEmitter(std::string_view plist);

}  // namespace quillmere

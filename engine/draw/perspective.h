// How a flat picture looks when it is turned out of the screen.
#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace quillmere {

// A projective map of the plane; by default it changes nothing.
class Perspective {
 public:
  // Stands for (x / w, y / w).
  struct Point {
    float x, y, w;
  };

  // Turns the plane about the x and the y axis through `pivot`, seen from straight in front of that point.
  static Perspective tilted(Vec2 pivot, Vec2 degrees);

  Point apply(Vec2 p) const {
    const auto row = [&](int i) { return rows[i][0] * p.x + rows[i][1] * p.y + rows[i][2]; };
    return {row(0), row(1), row(2)};
  }
  // Applies `inner` first.
  Perspective operator*(const Perspective& inner) const;

 private:
  std::array<std::array<float, 3>, 3> rows{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};

}  // namespace quillmere

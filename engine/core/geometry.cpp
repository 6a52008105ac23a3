/*
 * Does the box tests and the affine arithmetic behind placing and drawing.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace quillmere {

float Vec2::length() const { return std::hypot(x, y); }

// A box with a negative width or height contains nothing either.
bool Rect::contains(Vec2 point) const {
  return width > 0 && height > 0 && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
}

bool Rect::intersects(const Rect& other) const {
  return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
}

// Turns two sides of the box into vectors. Their negative parts move the corner, and their
// absolute values add up to the new size. A quarter turn (a 0, b 1, c -1, d 0) of a 4 by 2 box at
// the origin gives the sides (0, 4) and (-2, 0), hence x -2, y 0, width 2 and height 4.
Rect Transform::apply(const Rect& box) const {
  const Vec2 corner = apply(Vec2{box.x, box.y});
  const Vec2 along{a * box.width, b * box.width}, up{c * box.height, d * box.height};
  return {corner.x + std::min(along.x, 0.f) + std::min(up.x, 0.f),
          corner.y + std::min(along.y, 0.f) + std::min(up.y, 0.f), std::abs(along.x) + std::abs(up.x),
          std::abs(along.y) + std::abs(up.y)};
}

std::optional<Transform> Transform::inverse() const {
  const float det = a * d - b * c;
  // Refuses zero, and also subnormal, infinite and NaN determinants, whose division would give
  // useless numbers.
  if (!std::isnormal(det)) return std::nullopt;
  return Transform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Transform operator*(const Transform& outer, const Transform& inner) {
  // The inner offset passes through the outer transform: an inner tx of 3 under a scale of 2 and a
  // tx of 10 becomes 16.
  const Vec2 origin = outer.apply(Vec2{inner.tx, inner.ty});
  return {outer.a * inner.a + outer.c * inner.b,
          outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d,
          outer.b * inner.c + outer.d * inner.d,
          origin.x,
          origin.y};
}

}  // namespace quillmere

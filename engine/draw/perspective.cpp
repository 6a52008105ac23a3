#include "engine/draw/perspective.h"

#include <cmath>
#include <numbers>

namespace quillmere {
namespace {

// In units. At about this distance a screen 1024 high fills 60 degrees of the view.
constexpr float kEyeDistance = 900;

}  // namespace

Perspective Perspective::tilted(Vec2 pivot, Vec2 degrees) {
  const Vec2 angle = degrees * (std::numbers::pi_v<float> / 180);
  const float sinX = std::sin(angle.x), cosX = std::cos(angle.x);
  const float sinY = std::sin(angle.y), cosY = std::cos(angle.y);

  Perspective toPivot, turn, back;
  toPivot.rows = {{{1, 0, -pivot.x}, {0, 1, -pivot.y}, {0, 0, 1}}};
  // What comes towards the eye gets a w below 1, and so grows.
  turn.rows = {{{cosY, sinX * sinY, 0}, {0, cosX, 0}, {sinY / kEyeDistance, -sinX * cosY / kEyeDistance, 1}}};
  back.rows = {{{1, 0, pivot.x}, {0, 1, pivot.y}, {0, 0, 1}}};
  return back * turn * toPivot;
}

Perspective Perspective::operator*(const Perspective& inner) const {
  Perspective product;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      product.rows[row][column] = rows[row][0] * inner.rows[0][column] +
                                  rows[row][1] * inner.rows[1][column] + rows[row][2] * inner.rows[2][column];
    }
  }
  return product;
}

}  // namespace quillmere

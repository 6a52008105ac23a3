// Points, boxes and affine transforms. The origin is at the bottom left and y grows upwards.
#pragma once

#include <optional>

namespace quillmere {

struct Vec2 {
  float x = 0, y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  float length() const;
};

struct Size {
  float width = 0, height = 0;

  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
  friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  // Edges count, but an empty box contains nothing.
  bool contains(Vec2 point) const;
  // True also for boxes that only touch, and when one of them is a point.
  bool intersects(const Rect& other) const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The axis-aligned box around the transformed corners.
  Rect apply(const Rect& box) const;
  // Nothing if the transform is flat, as under a scale of 0.
  std::optional<Transform> inverse() const;
  // Applies `inner` first.
  friend Transform operator*(const Transform& outer, const Transform& inner);
};

}  // namespace quillmere

/*
 * Turns textured rectangles into clip-space quads for the renderer and drops those that cannot be
 * seen. `drawQuad` goes from cheap tests to costly ones: paint and transform first, then the
 * projected corners, and only then the texture's stored pixels. The constructors set the
 * renderer's target, so finish with one canvas before making another on the same renderer.
 */
#include "engine/draw/canvas.h"

#include <algorithm>

#include "engine/draw/renderer.h"
#include "engine/draw/texture.h"

namespace quillmere {
namespace {

Pixel tintOf(const Paint& paint) {
  Pixel tint = premultiplied(Pixel{paint.color.r, paint.color.g, paint.color.b, paint.opacity});
  // With premultiplied colour, an alpha of 0 adds the colour and leaves the background whole. It
  // must be cleared after the multiplication, which would otherwise turn the colour black.
  if (paint.blend == Blend::Additive) tint.a = 0;
  return tint;
}

// All four corners must lie beyond the same edge. A quad larger than the target has corners beyond
// different edges and is kept.
bool offTarget(const std::array<Vertex, 4>& corners) {
  const auto all = [&](auto beyond) { return std::ranges::all_of(corners, beyond); };
  return all([](const Vertex& v) { return v.x <= -v.w; }) ||
         all([](const Vertex& v) { return v.x >= v.w; }) ||
         all([](const Vertex& v) { return v.y <= -v.w; }) || all([](const Vertex& v) { return v.y >= v.w; });
}

}  // namespace

Canvas::Canvas(Renderer& renderer, Size window, Size frame)
    : output(renderer), units(window), density{frame.width / window.width, frame.height / window.height} {
  output.setTarget(TextureId::None, frame);
}

Canvas::Canvas(Renderer& renderer, const Texture& texture)
    : output(renderer), target(&texture), units(texture.size()) {
  output.setTarget(texture.storedIn(output).id, units);
}

void Canvas::drawQuad(const Texture& texture, const Rect& source, const Rect& area, const Transform& toTarget,
                      const Paint& paint) {
  if (paint.opacity == 0 || &texture == target || source.width <= 0 || source.height <= 0) return;
  // A flat transform squeezes the quad to a line or a point.
  if (toTarget.a * toTarget.d == toTarget.b * toTarget.c) return;

  const Pixel tint = tintOf(paint);
  // Target units for each source pixel. A mirrored area makes it negative, so the corners swap
  // sides by themselves.
  const Vec2 stretch{area.width / source.width, area.height / source.height};
  // The corners of a part of the source, with u and v still in pixels.
  const auto cornersOf = [&](float left, float top, float right, float bottom) {
    const auto corner = [&](float u, float v) {
      // `v` grows downwards and y upwards, so `v` is measured from the area's top.
      const auto p = perspective.apply(
          toTarget.apply(Vec2{area.x + (u - source.x) * stretch.x, area.top() - (v - source.y) * stretch.y}));
      // Maps 0 to the full width onto -w to w. With 800 units and a w of 1, x 0 gives -1, 400
      // gives 0 and 800 gives 1.
      return Vertex{p.x * 2 / units.width - p.w, p.y * 2 / units.height - p.w, p.w, u, v, tint};
    };
    return std::array{corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)};
  };
  // Tested before the texture is asked for its pixels, so that a parked picture is never decoded.
  if (offTarget(cornersOf(source.x, source.y, source.right(), source.top()))) return;

  const auto& [id, part, opaque] = texture.storedIn(output);
  // Only the part of the source that is stored gets drawn, and it keeps its place: with a source
  // from 0 to 100 and a part from 10 to 60, the quad covers just that stretch of the area.
  const float left = std::max(source.x, part.x), right = std::min(source.right(), part.right());
  const float top = std::max(source.y, part.y), bottom = std::min(source.top(), part.top());
  if (left >= right || top >= bottom) return;

  // An additive tint has an alpha of 0, so it never counts as opaque.
  Quad quad{cornersOf(left, top, right, bottom), id, opaque && tint.a == 255};
  // Makes `u` and `v` shares of the stored part: in one that starts at 10 and is 50 wide, 35
  // becomes 0.5.
  for (Vertex& corner : quad.corners) {
    corner.u = (corner.u - part.x) / part.width;
    corner.v = (corner.v - part.y) / part.height;
  }
  output.draw(quad);
}

void Canvas::fill(const Paint& paint) {
  if (paint.opacity == 0) return;
  // These are clip coordinates already, so the perspective plays no part.
  const auto corner = [&](float x, float y) { return Vertex{x, y, 1, 0, 0, tintOf(paint)}; };
  output.draw({{corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)}});
}

}  // namespace quillmere

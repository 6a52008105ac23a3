/*
 * Draws each segment from a soft white disc: one half at either end and the middle column
 * stretched between them. Discs are made once per radius and tinted when drawn, so segments of
 * different colours share them, and `clear` leaves them for later use.
 */
#include "engine/nodes/line_node.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/canvas.h"
#include "engine/draw/texture.h"

namespace quillmere {
namespace {

constexpr float kDiscPixelsPerUnit = 2;

// A white disc with a soft rim, and a clear pixel around that.
std::shared_ptr<const Texture> makeDisc(float radius) {
  // For a radius of 3 the reach is 6 pixels and half the side is 8, which leaves room for the rim.
  const float reach = radius * kDiscPixelsPerUnit, half = std::ceil(reach) + 2;
  return std::make_shared<Texture>("of a line", Size{2 * half, 2 * half}, [=] {
    const int side = static_cast<int>(2 * half);
    Image disc(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const float inside = (reach - std::hypot(x + 0.5f - half, y + 0.5f - half)) / kDiscPixelsPerUnit;
        // The rim fades over one unit, half of it outside the radius: a pixel exactly on the
        // radius gets 127.
        const auto cover = static_cast<std::uint8_t>(255 * std::clamp(inside + 0.5f, 0.f, 1.f));
        disc.at(x, y) = {cover, cover, cover, cover};
      }
    }
    return disc;
  });
}

}  // namespace

void LineNode::addSegment(Vec2 from, Vec2 to, float radius, Color color) {
  // A radius of 0 or less adds nothing.
  if (radius <= 0) return;
  if (!discs.contains(radius)) discs[radius] = makeDisc(radius);
  segments.push_back({from, to, radius, color});
}

void LineNode::clear() { segments.clear(); }

// A segment is the two halves of a disc, with the disc's middle stretched between them.
void LineNode::draw(Canvas& canvas, const Transform& toTarget) const {
  for (const Segment& segment : segments) {
    const Vec2 span = segment.to - segment.from;
    const float length = span.length();
    // A segment without length has no direction, and dividing by its length would fail. Any axis
    // serves, as the two halves then meet in a round dot.
    const Vec2 along = length > 0 ? span * (1 / length) : Vec2{1, 0};
    const Transform placed =
        toTarget * Transform{along.x, along.y, -along.y, along.x, segment.from.x, segment.from.y};

    const Texture& disc = *discs.at(segment.radius);
    // Includes the clear margin: for a radius of 3 the quads reach 4 units from the line.
    const float half = disc.size().width / 2, reach = half / kDiscPixelsPerUnit;
    const auto piece = [&](float sourceX, float sourceWidth, float x, float width) {
      canvas.drawQuad(disc, {sourceX, 0, sourceWidth, 2 * half}, {x, -reach, width, 2 * reach}, placed,
                      {segment.color, opacity()});
    };
    piece(0, half, -reach, reach);
    piece(half - 0.5f, 1, 0, length);
    piece(half, half, length, reach);
  }
}

}  // namespace quillmere

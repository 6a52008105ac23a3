/*
 * Shows a cut-out of a picture, computed separately for each axis from the percentage. The node
 * keeps the full picture's size, so the cut-out stays in its place within it.
 */
#include "engine/nodes/progress_bar.h"

#include <algorithm>

#include "engine/draw/canvas.h"
#include "engine/draw/texture.h"
#include "engine/draw/texture_cache.h"

namespace quillmere {
namespace {

struct Stretch {
  float start, length;
};

// The shown stretch of one side: centred on the midpoint, but pushed back inside the picture.
Stretch shownAlong(float side, float midpoint, float changeRate, float percentage) {
  // At 25 percent a rate of 1 gives a share of 0.25, while a rate of 0 shows the whole side at any
  // percentage.
  const float share = std::clamp(1 - changeRate * (1 - percentage / 100), 0.f, 1.f);
  // With a side of 200 and that share, a midpoint of 0 starts at 0 and one of 0.5 at 75; both are
  // 50 long.
  return {side * std::clamp(midpoint - share / 2, 0.f, 1 - share), side * share};
}

}  // namespace

ProgressBar::ProgressBar(const std::string& picture, Vec2 midpoint, Vec2 changeRate)
    : origin(midpoint), rate(changeRate) {
  setAnchor({0.5f, 0.5f});
  setPicture(picture);
}

void ProgressBar::setPicture(const std::string& picture) {
  texture = textureCache().get(picture);
  setSize(texture->size());
}

void ProgressBar::setPercentage(float percentage) { percent = std::clamp(percentage, 0.f, 100.f); }

void ProgressBar::draw(Canvas& canvas, const Transform& toTarget) const {
  const auto [width, height] = texture->size();
  const Stretch across = shownAlong(width, origin.x, rate.x, percent);
  const Stretch up = shownAlong(height, origin.y, rate.y, percent);
  const Rect area{across.start, up.start, across.length, up.length};
  // The source counts from the top, the area from the bottom.
  canvas.drawQuad(*texture, {area.x, height - area.top(), area.width, area.height}, area, toTarget,
                  {color(), opacity()});
}

}  // namespace quillmere

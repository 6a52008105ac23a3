/*
 * Paints each distinct letter of a text once, packs the images in rows onto one texture, and later
 * draws each letter as a quad cut from it. Cells are kept in pixels, and `density` turns them into
 * units only on drawing.
 */
#include "engine/draw/glyph_sheet.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/draw/texture.h"

namespace quillmere {
namespace {

constexpr int kRowWidth = 1024;
// Each cell has a clear rim, so that a scaled or turned letter has a soft edge and none of its neighbours.
constexpr int kRim = 1;

Vec2 vec(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

GlyphSheet::GlyphSheet(const Font& font, FontStyle style, std::u32string_view letters, Vec2 pixelsPerUnit)
    : density(pixelsPerUnit) {
  struct Packed {
    Image image;
    int x, y;
  };
  std::vector<Packed> packed;
  int x = 0, y = 0, width = 1, height = 1;
  for (const char32_t letter : std::set(letters.begin(), letters.end())) {
    Glyph glyph = font.paint(letter, style, density);
    // Control characters and letters without ink get no cell, so `draw` passes over them.
    if (letter < U' ' || glyph.image.pixels.empty()) continue;
    const int cellWidth = glyph.image.width + 2 * kRim, cellHeight = glyph.image.height + 2 * kRim;
    // `height` is the lowest edge of the cells so far, so a new row overlaps none of them. After a
    // cell 600 wide, one of 500 would reach 1100 and so starts the next row.
    if (x + cellWidth > kRowWidth) {
      x = 0;
      y = height;
    }
    const Vec2 at = vec(x, y), extent = vec(cellWidth, cellHeight);
    // With `top` 10 and an image 12 high, the cell is 14 high and its lower edge lies at 10 + 1 -
    // 14 = -3, one rim below the image's.
    cells[letter] = {{at.x, at.y, extent.x, extent.y}, vec(glyph.left - kRim, glyph.top + kRim - cellHeight)};
    packed.push_back({std::move(glyph.image), x + kRim, y + kRim});
    x += cellWidth;
    width = std::max(width, x);
    height = std::max(height, y + cellHeight);
  }

  Image sheet(width, height);
  for (const auto& [image, left, top] : packed) {
    for (int row = 0; row < image.height; ++row) {
      std::copy_n(&image.at(0, row), image.width, &sheet.at(left, top + row));
    }
  }
  texture = std::make_unique<Texture>(font.file(), sheet.size(), [sheet] { return sheet; });
}

GlyphSheet::~GlyphSheet() = default;

void GlyphSheet::draw(Canvas& canvas, char32_t letter, Vec2 pen, Transform toTarget,
                      const Paint& paint) const {
  const auto found = cells.find(letter);
  if (found == cells.end()) return;
  const auto& [source, corner] = found->second;

  // The label and each letter in it start on whole pixels, so that no stroke is smeared over two.
  toTarget.tx = std::round(toTarget.tx * density.x) / density.x;
  toTarget.ty = std::round(toTarget.ty * density.y) / density.y;
  // At 2 pixels to the unit, a pen at 3.3 goes to 6.6, then 7 pixels, then 3.5 units.
  const Rect area{(std::round(pen.x * density.x) + corner.x) / density.x,
                  (std::round(pen.y * density.y) + corner.y) / density.y, source.width / density.x,
                  source.height / density.y};
  canvas.drawQuad(*texture, source, area, toTarget, paint);
}

}  // namespace quillmere

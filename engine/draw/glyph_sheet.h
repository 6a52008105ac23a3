// The letters of one text, painted onto one texture at exactly the size in pixels at which they are shown.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/draw/canvas.h"
#include "engine/draw/font.h"

namespace quillmere {

class GlyphSheet {
 public:
  GlyphSheet(const Font& font, FontStyle style, std::u32string_view letters, Vec2 pixelsPerUnit);
  ~GlyphSheet();

  Vec2 pixelsPerUnit() const { return density; }
  // `pen` is on the baseline.
  void draw(Canvas& canvas, char32_t letter, Vec2 pen, Transform toTarget, const Paint& paint) const;

 private:
  struct Cell {
    Rect source;
    Vec2 corner;  // From the pen to the cell's lower left, in pixels.
  };

  Vec2 density;
  std::map<char32_t, Cell> cells;
  std::unique_ptr<Texture> texture;
};

}  // namespace quillmere

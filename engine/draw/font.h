// A TTF font at one size: measures letters and paints them.
#pragma once

#include <memory>
#include <string>

#include "engine/draw/image.h"

namespace quillmere {

struct FontStyle {
  bool bold = false, italic = false;

  friend bool operator==(FontStyle, FontStyle) = default;
};

struct Glyph {
  Image image;            // White, premultiplied.
  int left = 0, top = 0;  // From the pen on the baseline to the image's top left, in pixels, y upwards.
};

class Font {
 public:
  // A point is a unit. A missing or damaged file raises a FatalError.
  Font(const std::string& file, float points);
  ~Font();

  const std::string& file() const { return fileName; }
  float lineHeight() const;
  // How far the baseline lies below the top of its line.
  float baseline() const;
  // How far the pen moves from `letter` to `next`, which is 0 at the end of the text.
  float advance(char32_t letter, char32_t next, FontStyle style) const;
  Glyph paint(char32_t letter, FontStyle style, Vec2 pixelsPerUnit) const;

 private:
  struct Face;

  void check(int error) const;

  std::string fileName;
  float em;
  std::unique_ptr<Face> face;
};

}  // namespace quillmere

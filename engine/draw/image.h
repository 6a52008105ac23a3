// Pixels in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace quillmere {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  friend constexpr bool operator==(Pixel, Pixel) = default;
};

// Rows run from the top down. Files have straight alpha; the renderer takes and gives it premultiplied.
struct Image {
  Image() = default;
  // Starts transparent.
  Image(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

Pixel premultiplied(Pixel straight);
Image premultiplied(Image straight);
Image unpremultiplied(Image image);

}  // namespace quillmere

#include "engine/draw/image.h"

#include <algorithm>

namespace quillmere {

Pixel premultiplied(Pixel straight) {
  const auto scaled = [&](int value) { return static_cast<std::uint8_t>((value * straight.a + 127) / 255); };
  return {scaled(straight.r), scaled(straight.g), scaled(straight.b), straight.a};
}

Image premultiplied(Image straight) {
  for (Pixel& pixel : straight.pixels) {
    if (pixel.a != 255) pixel = pixel.a ? premultiplied(pixel) : Pixel{};
  }
  return straight;
}

Image unpremultiplied(Image image) {
  for (Pixel& pixel : image.pixels) {
    // Added light is brighter than its alpha, which straight alpha can show only by covering more.
    const std::uint8_t alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
    if (alpha == 0) continue;
    const auto scaled = [&](int value) {
      return static_cast<std::uint8_t>((value * 255 + alpha / 2) / alpha);
    };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), alpha};
  }
  return image;
}

}  // namespace quillmere

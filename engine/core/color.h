// Colours and opacities, a byte to a channel.
#pragma once

#include <cstdint>

namespace quillmere {

using Opacity = std::uint8_t;

struct Color {
  std::uint8_t r = 255, g = 255, b = 255;

  friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0};

}  // namespace quillmere

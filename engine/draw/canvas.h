// What a node draws on.
#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace quillmere {

class Texture;

enum class Blend { Normal, Additive };

struct Paint {
  Color color = kWhite;
  Opacity opacity = 255;
  Blend blend = Blend::Normal;
};

class Canvas {
 public:
  // Draws the texture's `source` (pixels, from its top left) over `area`, which `toTarget` places.
  void drawQuad(const Texture& texture, const Rect& source, const Rect& area, const Transform& toTarget,
                const Paint& paint);
};

}  // namespace quillmere

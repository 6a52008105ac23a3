// What a node draws on. It leaves out whatever is transparent or off the target.
#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/draw/perspective.h"

namespace quillmere {

class Renderer;
class Texture;

enum class Blend { Normal, Additive };

struct Paint {
  Color color = kWhite;
  Opacity opacity = 255;
  Blend blend = Blend::Normal;
};

class Canvas {
 public:
  // The screen, with `window` stretched over `frame` pixels.
  Canvas(Renderer& renderer, Size window, Size frame);
  // A texture, at one pixel to the unit. That texture itself cannot be drawn here, and is left out.
  Canvas(Renderer& renderer, const Texture& texture);

  // Draws the texture's `source` (pixels, from its top left) over `area`, which `toTarget` places. An area
  // of negative width or height mirrors it.
  void drawQuad(const Texture& texture, const Rect& source, const Rect& area, const Transform& toTarget,
                const Paint& paint);
  // Covers the whole target.
  void fill(const Paint& paint);

  // Applies to the quads that follow, after their own transforms.
  void setPerspective(const Perspective& next) { perspective = next; }
  Vec2 pixelsPerUnit() const { return density; }
  Renderer& renderer() const { return output; }

 private:
  Renderer& output;
  const Texture* target = nullptr;
  Size units;
  Vec2 density{1, 1};
  Perspective perspective;
};

}  // namespace quillmere

/*
 * Points a canvas at the sprite's own texture to draw nodes into it, clear it or read it back.
 * Each call makes its own canvas, and the drawings add up in the texture until `clear`.
 */
#include "engine/nodes/render_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "engine/draw/canvas.h"
#include "engine/draw/frame.h"
#include "engine/draw/png.h"
#include "engine/draw/texture.h"
#include "engine/platform/files.h"

namespace quillmere {

RenderTexture::RenderTexture(Size size) {
  // Fractions are cut off, and a side is at least one pixel: 0.4 becomes 1.
  const auto whole = [](float side) { return std::max(std::trunc(side), 1.f); };
  setTexture(std::make_shared<Texture>(Size{whole(size.width), whole(size.height)}));
}

void RenderTexture::render(const Node& node) {
  Canvas canvas(renderer(), *texture());
  drawTree(node, canvas);
}

void RenderTexture::clear() { Canvas(renderer(), *texture()).renderer().clear({}); }

bool RenderTexture::save(const std::string& file) const {
  // The texture holds premultiplied colours, but PNG stores them unmultiplied.
  const Image picture = unpremultiplied(Canvas(renderer(), *texture()).renderer().readPixels());
  const std::string path = std::filesystem::path(files().writablePath()) / file;
  const std::error_code error = replaceFile(path, encodePng(picture));
  if (error) logError("Cannot save " + path + ": " + error.message());
  return !error;
}

}  // namespace quillmere

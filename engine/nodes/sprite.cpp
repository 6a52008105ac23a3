/*
 * Draws a texture as a quad as large as the node. The setters all end in setTexture, which takes
 * the node's size from the texture. One gets its texture from the shared cache, while
 * setSavedPicture decodes a file itself and turns a FatalError into a log entry and false.
 */
#include "engine/nodes/sprite.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/draw/canvas.h"
#include "engine/draw/png.h"
#include "engine/draw/texture.h"
#include "engine/draw/texture_cache.h"
#include "engine/platform/files.h"

namespace quillmere {

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

Sprite::Sprite(const std::string& picture) : Sprite() { setPicture(picture); }

void Sprite::setPicture(const std::string& picture) { setTexture(textureCache().get(picture)); }

bool Sprite::setSavedPicture(const std::string& file) try {
  // Unlike a resource, the file may change or be damaged at any time, so all of it is checked and kept now.
  const std::string path = std::filesystem::path(files().writablePath()) / file;
  // Path and bytes are held by value, so a later call gives the same picture without the file.
  const auto decode = [path, bytes = files().read(path)] { return premultiplied(decodePng(bytes, path)); };
  // Decoding here for the size means that a bad file throws before setTexture runs.
  setTexture(std::make_shared<Texture>(file, decode().size(), decode));
  return true;
} catch (const FatalError& error) {
  logError(error.what());
  return false;
}

void Sprite::setTexture(std::shared_ptr<const Texture> texture) {
  shown = std::move(texture);
  setSize(shown ? shown->size() : Size{});
}

const std::string& Sprite::pictureName() const {
  static const std::string kNone;
  return shown ? shown->name() : kNone;
}

void Sprite::draw(Canvas& canvas, const Transform& toTarget) const {
  if (!shown) return;
  const auto [width, height] = size();
  // A mirrored sprite 100 wide starts at x = 100 with width -100, which covers the same area with
  // left and right swapped.
  const Rect area{mirroredX ? width : 0, 0, mirroredX ? -width : width, height};
  canvas.drawQuad(*shown, {0, 0, shown->size().width, shown->size().height}, area, toTarget,
                  {color(), opacity()});
}

}  // namespace quillmere

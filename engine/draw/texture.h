// A picture whose size is known at once, and whose pixels are fetched when it is first drawn.
#pragma once

#include <functional>
#include <string>

#include "engine/draw/renderer.h"

namespace quillmere {

class Texture {
 public:
  // What the renderer holds of the picture.
  struct Stored {
    TextureId id = TextureId::None;
    Rect part;  // In pixels from the top left. All around it the picture is clear.
    bool opaque = false;
  };

  // `fetch` gives premultiplied pixels. It is called again if the renderer has lost them.
  Texture(std::string name, Size size, std::function<Image()> fetch);
  // A transparent texture to draw into.
  explicit Texture(Size size);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  const std::string& name() const { return pictureName; }
  Size size() const { return pixelSize; }
  const Stored& storedIn(Renderer& renderer) const;

 private:
  std::string pictureName;
  Size pixelSize;
  std::function<Image()> fetchPixels;
  mutable Renderer* holder = nullptr;
  mutable Stored stored;
};

}  // namespace quillmere

// A picture that nodes are drawn into. It starts transparent, keeps its content and shows it like a sprite.
#pragma once

#include <memory>
#include <string>

#include "engine/nodes/sprite.h"

namespace quillmere {

class RenderTexture : public Sprite {
 public:
  // In whole units, at one pixel to the unit.
  explicit RenderTexture(Size size);

  // Draws the node and its descendants at once, the node's position counted from the picture's lower left
  // corner. The node need not be in a scene, and may be an ancestor of this one.
  void render(const Node& node);
  void clear();
  // Writes a PNG into the writable directory, for `Sprite::setSavedPicture`. A failure is logged; another
  // sprite can then still show the picture through `setTexture(texture())`.
  bool save(const std::string& file) const;
};

}  // namespace quillmere

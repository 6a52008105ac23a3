// A node that shows one picture.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace quillmere {

class Sprite : public Node {
 public:
  // An empty sprite, 0 x 0.
  Sprite();
  explicit Sprite(const std::string& picture);

  // Changes the sprite's size and nothing else.
  void setPicture(const std::string& picture);
  const std::string& pictureName() const;
  // Mirrors the picture but not the children.
  void setFlippedX(bool flipped);
  void setFlippedY(bool flipped);
  bool flippedX() const;

  void draw(Canvas& canvas, const Transform& toTarget) const override;
};

}  // namespace quillmere

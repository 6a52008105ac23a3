// A node that shows one picture.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace quillmere {

class Texture;

class Sprite : public Node {
 public:
  // An empty sprite, 0 x 0.
  Sprite();
  explicit Sprite(const std::string& picture);

  // Changes the sprite's size and nothing else.
  void setPicture(const std::string& picture);
  // The same with a file in the writable directory, which is always read anew. If it cannot be read, that
  // is logged and the sprite stays as it is.
  bool setSavedPicture(const std::string& file);
  void setTexture(std::shared_ptr<const Texture> texture);
  const std::shared_ptr<const Texture>& texture() const { return shown; }
  const std::string& pictureName() const;
  // Mirrors the picture but not the children.
  void setFlippedX(bool flipped) { mirroredX = flipped; }

  void draw(Canvas& canvas, const Transform& toTarget) const override;

 private:
  std::shared_ptr<const Texture> shown;
  bool mirroredX = false;
};

}  // namespace quillmere

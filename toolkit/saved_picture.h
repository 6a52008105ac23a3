// The picture that a child has made, kept as a file and shown again later in the level.
#pragma once

#include <memory>
#include <vector>

#include "engine/nodes/sprite.h"

namespace quillmere {

class coin_panal;

class SavedPicture {
 public:
  // In the writable directory. Every level that saves a picture writes this one file.
  static constexpr const char* kFile = "VornSS5.png";

  // Saves the scene as it looks with no banner, without its controls and the nodes that are left out. What
  // nothing covers stays transparent. The scene is afterwards as it was before.
  void capture(Node& scene, coin_panal& controls, std::vector<Node*> leftOut);
  // The sprite takes the size of the screen. After a failed save the file may hold an older picture, so this
  // one then comes from memory.
  void showOn(Sprite& sprite) const;

 private:
  std::shared_ptr<const Texture> snapshot;
  bool saved = false;
};

}  // namespace quillmere

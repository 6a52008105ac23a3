// Shares one texture among all the nodes that show the same picture.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace quillmere {

class Texture;

class TextureCache {
 public:
  // A picture among the resources. A missing one, or one that is no PNG, raises a FatalError here; damage
  // further into the file does so when the picture is first drawn.
  std::shared_ptr<const Texture> get(const std::string& picture);
  // Nodes keep the textures that they have; whoever asks next gets the file read anew.
  void clear();
  // Lets go of the textures that no node holds.
  void removeUnused();

 private:
  std::unordered_map<std::string, std::shared_ptr<const Texture>> textures;
};

// The running engine's.
TextureCache& textureCache();

}  // namespace quillmere

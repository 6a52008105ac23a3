#include "engine/draw/texture_cache.h"

#include <malloc.h>

#include "engine/draw/png.h"
#include "engine/draw/texture.h"
#include "engine/platform/files.h"

namespace quillmere {

std::shared_ptr<const Texture> TextureCache::get(const std::string& picture) {
  if (const auto known = textures.find(picture); known != textures.end()) return known->second;

  const Size size = pngSize(files().read(picture, kPngHeaderBytes), picture);
  return textures[picture] = std::make_shared<Texture>(
             picture, size, [picture] { return premultiplied(decodePng(files().read(picture), picture)); });
}

void TextureCache::clear() { textures.clear(); }

void TextureCache::removeUnused() {
  std::erase_if(textures, [](const auto& entry) { return entry.second.use_count() == 1; });
#ifdef __GLIBC__
  // This allocator keeps the holes that freed pictures leave, and they add up from scene to scene.
  malloc_trim(0);
#endif
}

}  // namespace quillmere

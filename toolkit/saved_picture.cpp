/*
 * Renders the scene without its controls into a texture, saves that as a file, and later puts the
 * picture on a sprite. `capture` must run before `showOn`, which relies on the snapshot and the
 * save result kept here.
 */
#include "toolkit/saved_picture.h"

#include <filesystem>

#include "engine/core/text.h"
#include "engine/draw/texture_cache.h"
#include "engine/nodes/render_texture.h"
#include "engine/platform/files.h"
#include "shell/coin_panal.h"
#include "toolkit/shapes.h"

namespace quillmere {

void SavedPicture::capture(Node& scene, coin_panal& controls, std::vector<Node*> leftOut) {
  leftOut.push_back(&controls);
  // Nodes that are already hidden are dropped from the list; otherwise the restoring loop would
  // make them visible.
  std::erase_if(leftOut, [](const Node* node) { return !node->visible(); });
  const Vec2 scaleUnderBanner = scene.scale();

  RenderTexture target(kDesignSize);
  for (Node* node : leftOut) node->setVisible(false);
  scene.setScale(1);
  target.render(scene);
  scene.setScale(scaleUnderBanner);
  for (Node* node : leftOut) node->setVisible(true);

  textureCache().clear();
  snapshot = target.texture();
  saved = target.save(kFile);
  logDebug(format("Path===>%s", (std::filesystem::path(files().writablePath()) / kFile).c_str()));
}

void SavedPicture::showOn(Sprite& sprite) const {
  // The file is tried only after a successful save, and the snapshot also steps in when loading it
  // fails.
  if (!saved || !sprite.setSavedPicture(kFile)) sprite.setTexture(snapshot);
}

}  // namespace quillmere

/*
 * Creates a scene's controls, hands their pointer to the caller, then applies `viewScale`.
 */
#include "toolkit/level_scene.h"

#include "app/view_scale.h"

namespace quillmere {

void LevelScene::addControlLayer(coin_panal*& global, int z) {
  global = addChild(coin_panal::create(), z);
  viewScale(this);
}

}  // namespace quillmere

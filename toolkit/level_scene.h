// What every story and play scene starts from.
#pragma once

#include "app/globals.h"
#include "engine/engine.h"
#include "shell/coin_panal.h"
#include "toolkit/shapes.h"

namespace quillmere {

class LevelScene : public Layer {
 public:
  Vec2 touchPoint;  // The last touch, in the scene's own space.

 protected:
  // Adds the exit and Next buttons, keeps them in the scene's own `global`, and starts the banner and music
  // keeper. That keeper is an action of the scene, so never stop all of the scene's actions.
  void addControlLayer(coin_panal*& global, int z = 200);
};

}  // namespace quillmere

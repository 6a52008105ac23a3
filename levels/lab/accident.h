// The things on the story's bench, and the experiment that blows them up.
#pragma once

#include "levels/lab/room.h"

namespace quillmere::lab {

class Accident {
 public:
  void build(Node& scene);

  // The three moments of the cut-scene.
  void boil();
  void blast();
  void catchFire();

 private:
  ParticleSystem* redDrop = nullptr;
  Sprite* bigDirt = nullptr;
  Sprite* wholeFlask = nullptr;
  Sprites flaskPieces, dirtBits, fires;
  std::vector<ParticleSystem*> gasClouds;
};

}  // namespace quillmere::lab

// The map: ten levels along a road, the ones not yet reached under locks.
#pragma once

#include <array>

#include "app/globals.h"
#include "shell/shell_layer.h"

namespace quillmere {

class Level_Screen : public Screen<Level_Screen, HomewardLayer> {
 public:
  void init() override;

  // Level 1 first. A level is open while its lock is hidden.
  std::array<Sprite*, kLevelCount> levelButtons{}, levelLocks{};
  Sprite* levelBacklight = nullptr;
  ParticleSystem* levelMarker = nullptr;

 private:
  void highlight(Sprite* button);
  void tapWayOut(Vec2 touchPoint) override;
};

}  // namespace quillmere

// The main menu: the flying fairy, the swinging title and the play button. Any key ends the game.
#pragma once

#include "shell/shell_layer.h"

namespace quillmere {

class MainScreen : public Screen<MainScreen, ShellLayer> {
 public:
  void init() override;
  void onKeyReleased(int keyCode) override;

  Sprite* playButton = nullptr;

 private:
  void addTitle();
  void onTap(Vec2 touchPoint) override;

  ParticleSystem* playBurst = nullptr;
};

}  // namespace quillmere

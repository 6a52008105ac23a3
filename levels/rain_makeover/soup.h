// The hot soup: the spoon is filled once by the child, and she takes three sips.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::rain_makeover {

class GirlMakeup;

class Soup : public Activity<GirlMakeup> {
 public:
  using Activity::Activity;

  void build();
  void open();
  void pickSpoon();
  void soupSpoonTool();
  void releaseSpoon();

  Sprite* soupSpoon = nullptr;

 private:
  void fill();
  void sip();
  void close();
  void hint(float wait);

  Numbered<Sprite*, 4> dishes;  // Back to front, the spoon last.
  bool filled = false;
  int sips = 0;
};

}  // namespace quillmere::rain_makeover

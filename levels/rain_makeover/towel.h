// The towel, which wipes three splashes of mud off her clothes.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::rain_makeover {

class GirlMakeup;

class Towel : public Activity<GirlMakeup> {
 public:
  using Activity::Activity;

  void build();
  void open();
  void start();
  void TowelTool();
  void release();

  Numbered<Sprite*, 3> spotSensors;  // Never seen. Their opacity is the mud that is left.

 private:
  void wipe(int spot);
  void finish();
};

}  // namespace quillmere::rain_makeover

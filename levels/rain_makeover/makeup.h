// Lipstick, eyelashes and blush, which go on the close-up and on the girl herself.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::rain_makeover {

class GirlMakeup;

class Makeup : public Activity<GirlMakeup> {
 public:
  using Activity::Activity;

  void open();
  void tap();

 private:
  void apply(int item);
  void close();
};

}  // namespace quillmere::rain_makeover

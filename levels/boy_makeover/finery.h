// The last touches: a cloud of perfume, and the goggles, which end the level.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::boy_makeover {

class BoyMakeOver;

class Finery : public Activity<BoyMakeOver> {
 public:
  using Activity::Activity;

  void build();
  void markGogglesPlace();
  void PerfumeMove();
  void GogglesMove();
};

}  // namespace quillmere::boy_makeover

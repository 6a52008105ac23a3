// The eye dropper: it is brought to each red eye in turn, and lets two drops fall into it.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::surprise {

class Boy_CleaningDecoration_View;

class EyeDrops : public Activity<Boy_CleaningDecoration_View> {
 public:
  using Activity::Activity;

  void build();
  void start();
  void drag();

  Numbered<bool, 2> dosed;

 private:
  void dose(int eye);
  void dripInto(int eye);
  void finish();
  bool eyeLeft() const { return !dosed[1] || !dosed[2]; }

  Sprite* dropperTip = nullptr;  // The falling drop.
};

}  // namespace quillmere::surprise

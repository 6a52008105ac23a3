// Three pimples: the remover takes each one off, and the cream soothes the red mark that it leaves.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::boy_makeover {

class BoyMakeOver;

class Pimples : public Activity<BoyMakeOver> {
 public:
  using Activity::Activity;

  void build();
  void showRings();
  void PimpleMove();
  void CreamMove();

  Numbered<Sprite*, 3> pimpleSpots, creamSpots;

 private:
  void treat(int spot, Action work, float workSeconds, NumberedName gone, NumberedName left);
  void finishCream();

  Numbered<Sprite*, 3> rings;
};

}  // namespace quillmere::boy_makeover

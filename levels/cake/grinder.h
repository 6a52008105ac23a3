// The hand grinder is put into the bowl and moved about until the batter is smooth.
#pragma once

#include "levels/cake/prop.h"

namespace quillmere::cake {

class Grinder : public Activity<CakeMakingView> {
 public:
  using Activity::Activity;

  void build();
  void bringIn();
  void pick();
  void drag();
  void release();
  void startRub();
  void rub();
  void awaitRub();

  Sprite* grinderThumb = nullptr;
  Sprite* grinder = nullptr;
  ProgressPanel* progressFrame = nullptr;

 private:
  void awaitPick();
  void finish();

  Sprite* grindArea = nullptr;
  Sprite* grinderBowlFront = nullptr;  // Hides the beaters' tips, as the bowl's own front is behind them.
  int strokes = 0;                     // Moves of the finger so far.
};

}  // namespace quillmere::cake

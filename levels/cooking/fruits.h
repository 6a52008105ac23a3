// The smoothie's work on the board: the pear is quartered, the banana peeled by two taps and sliced.
#pragma once

#include "levels/cooking/board.h"

namespace quillmere::cooking {

class Fruits : public Activity<Kitchen> {
 public:
  using Activity::Activity;

  void build();
  void start();

 private:
  void chopPear();
  void layBanana();
  Action peelingTap(const char* peeled, Action next);
  void chopBanana();

  Thumb pearThumb, bananaThumb;
  Sprite* pearOnBoard = nullptr;
  Sprite* bananaOnBoard = nullptr;
  Numbered<Sprite*, 6> pearPieces, bananaPieces;
};

}  // namespace quillmere::cooking

// The soup's work on the board: the capsicum is chopped, the cucumber peeled and chopped.
#pragma once

#include "levels/cooking/board.h"

namespace quillmere::cooking {

class Vegetables : public Activity<Kitchen> {
 public:
  using Activity::Activity;

  void build();
  void start();

 private:
  void addPeeler();
  void chopCapsicum();
  void layCucumber();
  void peelCucumber();
  void shedStrips();
  void chopCucumber();

  Thumb capsicumThumb, cucumberThumb;
  Sprite* capsicumOnBoard = nullptr;
  Sprite* cucumberOnBoard = nullptr;  // The skin, which lies over the next.
  Sprite* cucumberPeeled = nullptr;
  Numbered<Sprite*, 3> capsicumPieces;
  Numbered<Sprite*, 4> cucumberPieces;
  Board::Tool peeler;
  Numbered<Sprite*, 5> peelStrips;
};

}  // namespace quillmere::cooking

// Three eggs are taken from the plate, in any order, and cracked into the bowl.
#pragma once

#include "levels/cake/prop.h"

namespace quillmere::cake {

class Eggs : public Activity<CakeMakingView> {
 public:
  using Activity::Activity;

  void build(Sprite* onPlate);
  void bringIn();
  void pick();
  void drag();
  void release();

  Numbered<Sprite*, 3> plateEggs;  // Visible while they are on the plate.

 private:
  int firstEggLeft() const;
  void awaitPick();
  void crack();

  Sprite* plate = nullptr;
  Sprite* crackingEgg = nullptr;
  int eggIndex = 0;  // The one in the hand.
};

}  // namespace quillmere::cake

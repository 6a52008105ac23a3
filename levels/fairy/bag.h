// The bag pop-up: six things are packed one by one, and a tap closes the bag and ends the level.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::fairy {

class Fairy_To_Human;

class Bag : public Activity<Fairy_To_Human> {
 public:
  using Activity::Activity;

  void build();
  void start();
  void bringInNextItem();
  void pickItem();
  void dragItem();
  void releaseItem();
  void tap();

  Numbered<Sprite*, 6> bagThumbs, bagSlots;
  Sprite* bagBack = nullptr;
  int bagItemNo = 0;  // The item in play; 0 until the first has come.

 private:
  void BagItem_tool();

  Layer* bagLayer = nullptr;
  Sprite* bagClosed = nullptr;
};

}  // namespace quillmere::fairy

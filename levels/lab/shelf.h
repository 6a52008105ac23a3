// A tray brings four new pieces of apparatus, and each is dragged onto its own shadow.
#pragma once

#include "levels/lab/movable.h"

namespace quillmere::lab {

class Lab_Cleaning;

class Shelf : public Activity<Lab_Cleaning> {
 public:
  using Activity::Activity;

  void build();
  void start();
  void pickThumb();
  void dragThumb();
  void releaseThumb();

  Numbered<Movable, 4> shelfThumbs;
  Numbered<Sprite*, 4> shelfShadows;
  int heldThumb = 0;

 private:
  void hint();
  // The held object has reached its shadow.
  void Tool9_Obj_Set();
  void onThumbSettled();

  Sprite* shadowPanel = nullptr;  // The tray.
  bool ended = false;
};

}  // namespace quillmere::lab

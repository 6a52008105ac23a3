// The vase's pop-up: four fresh flowers are carried from a panel into it, in any order.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::surprise {

class Boy_CleaningDecoration_View;

class Vase : public Activity<Boy_CleaningDecoration_View> {
 public:
  using Activity::Activity;

  void build();
  void showHint();
  void open();
  void pickFlower();
  void dragFlower();
  void releaseFlower();

  Numbered<Sprite*, 4> flowerThumbs;  // One that is in the vase is hidden.

 private:
  void slidePanel(Vec2 offset);
  void plantFlower();
  void finish();

  Sprite* vaseThumb = nullptr;    // The vase on the table.
  Sprite* flowerThumb = nullptr;  // The loose flowers beside it.
  Layer* vasePopup = nullptr;
  Sprite* bouquet = nullptr;
  Sprite* flowerPanel = nullptr;
  int flowerIndex = 0;  // The one that was picked last.
  int flowersPlaced = 0;
};

}  // namespace quillmere::surprise

// The squashed cake: a tap opens its pop-up, and a bag of cream makes it whole again.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::surprise {

class Boy_CleaningDecoration_View;

class Cake : public Activity<Boy_CleaningDecoration_View> {
 public:
  using Activity::Activity;

  void build();
  void start();
  void open();
  void dragCream();

  Sprite* cakeSprite = nullptr;  // On the table.

 private:
  Layer* cakePopup = nullptr;
  Sprite* popupCake2 = nullptr;  // The damage, which lies over the whole cake.
};

}  // namespace quillmere::surprise

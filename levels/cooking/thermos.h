// The thermos is opened, filled from the pot and closed, which ends the soup scene.
#pragma once

#include "levels/cooking/props.h"

namespace quillmere::cooking {

class Food_Making_View;

class Thermos : public Activity<Food_Making_View> {
 public:
  using Activity::Activity;

  void build();
  void start();

 private:
  void offerLid(Vec2 from, Vec2 to, Action afterPraise);
  void offerPot();
  void fill();
  void finish();

  Nodes flask;  // Everything that slides in together.
  Sprite* thermosSoup = nullptr;
  Sprite* thermosLid = nullptr;
  Sprite* thermosTarget = nullptr;  // First where the lid is laid down, then the flask's mouth.
  Pour pourPot;
  Sprite* pourSoup = nullptr;
};

}  // namespace quillmere::cooking

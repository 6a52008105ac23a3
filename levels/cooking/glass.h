// The blender's jar is emptied into a glass, which ends the smoothie scene.
#pragma once

#include "levels/cooking/props.h"

namespace quillmere::cooking {

class Fruit_Making_View;

class Glass : public Activity<Fruit_Making_View> {
 public:
  using Activity::Activity;

  void build();
  void start();

 private:
  void offerJar();
  void fill();
  void garnish();

  Nodes emptyGlass;  // What slides in.
  Nodes trimmings;   // What is added to the full glass.
  ProgressBar* glassFill = nullptr;
  Sprite* glassTarget = nullptr;
  Sprite* carryBowl = nullptr;
  Sprite* carryLiquid = nullptr;
  Pour pourBowl;
  Sprite* pourLiquid = nullptr;
};

}  // namespace quillmere::cooking

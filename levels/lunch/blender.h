// The blender: a glass is chosen for its flavour, and the jar is opened, filled, closed and run.
#pragma once

#include <vector>

#include "toolkit/play_scene.h"

namespace quillmere::lunch {

class LunchView;

class Blender : public Activity<LunchView> {
 public:
  using Activity::Activity;

  void build();
  void open();
  void chooseGlass();
  void openJar();
  void takeFruit(float seconds);
  void takeMilk(float seconds);
  void closeJar();
  void start();
  void stop();

  // The lid somersaults to its new place; the hint follows.
  void tossLid(Vec2 to, Action hint);
  // The appliance, without what is in its jar.
  std::vector<Node*> parts() const { return {blenderBase, blenderButton, jarBack, jarFront, jarLid}; }

  int flavour = 0;  // The number of the chosen glass, and of every picture that goes with it.
  Numbered<Sprite*, 3> glassChoices;
  Layer* blenderPopup = nullptr;
  Sprite* jarBack = nullptr;
  Sprite* jarLiquid = nullptr;
  Sprite* jarFront = nullptr;
  Sprite* jarLid = nullptr;
  Sprite* blenderButton = nullptr;

 private:
  void setFlavour(int chosen);
  Action buttonHint();

  Layer* glassPopup = nullptr;
  Sprite* blenderBase = nullptr;
  Sprite* jarFruit = nullptr;
  Sprite* jarMilk = nullptr;
};

}  // namespace quillmere::lunch

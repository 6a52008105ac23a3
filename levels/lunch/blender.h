// The blender: a glass is chosen for its flavour, and fruit, milk and sugar go into the jar and are mixed.
#pragma once

#include <vector>

#include "toolkit/play_scene.h"

namespace quillmere::lunch {

class LunchView;

class Blender : public Activity<LunchView> {
 public:
  using Activity::Activity;

  enum { kFruit = 1, kMilk, kSugar };
  struct Ingredient {
    Sprite* thumb = nullptr;
    Sprite* tool = nullptr;  // Stands in for the thumbnail while it is carried.
  };

  void build();
  void open();
  void chooseGlass();
  void openJar();
  void pickIngredient();
  void dragIngredient();
  void releaseIngredient();
  void closeJar();
  void start();
  void stop();

  // The lid somersaults to its new place; the hint follows.
  void tossLid(Vec2 to, Action hint);
  // The appliance, without what is in its jar.
  std::vector<Node*> parts() const { return {blenderBase, blenderButton, jarBack, jarFront, jarLid}; }
  void slideTray(Vec2 offset, float wait = 0);

  int flavour = 0;  // The number of the chosen glass, and of every picture that goes with it.
  Numbered<Sprite*, 3> glassChoices;
  Numbered<Ingredient, 3> ingredients;
  int dueIngredient = kFruit;
  Layer* blenderPopup = nullptr;
  Sprite* jarBack = nullptr;
  Sprite* jarLiquid = nullptr;
  Sprite* jarFront = nullptr;
  Sprite* jarLid = nullptr;
  Sprite* blenderButton = nullptr;

 private:
  void buildIngredients();
  void takeFlavour(int chosen);
  Action ingredientHint();
  Action buttonHint();
  void fillJar();

  Layer* glassPopup = nullptr;
  Sprite* blenderBase = nullptr;
  Sprite* jarFruit = nullptr;
  Sprite* jarMilk = nullptr;
  Sprite* ingredientTray = nullptr;
  Sprite* bowlToolFruit = nullptr;
  Layer* streams = nullptr;
  Sprite* jarFrontCopy = nullptr;  // In front of the streams, so that they fall into the jar.
};

}  // namespace quillmere::lunch

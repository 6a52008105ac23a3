// The meal: the two friends come to the table, and the child feeds them the dishes that they wish for.
#pragma once

#include "levels/lunch/couple.h"
#include "toolkit/play_scene.h"

namespace quillmere::lunch {

class LunchView;

class Meal : public Activity<LunchView> {
 public:
  using Activity::Activity;

  void buildCouple();
  void buildHeldPortion();
  void setFlavour(int flavour);
  void start();
  void pickPortion();
  void Tool10_Action();  // A portion is dragged.
  void releasePortion();
  void pickPizza();
  void Tool11_Action();  // The pizza is dragged.
  void releasePizza();
  void pickGlass();
  void Tool12_Action();  // The glass is dragged.
  void releaseGlass();

 private:
  Sprite* addThought(Vec2 position);
  void wishFor(Sprite* wish, const Sprite* dish, Vec2 mouth, float wait = 0);
  Action feedingHint(const Sprite* dish);
  void eat(SkeletonNode* diner, Sprite* food);

  Couple couple;
  Sprite* girlThought = nullptr;
  Sprite* boyThought = nullptr;
  // The wishes, each a child of one of those two bubbles.
  Sprite* bowlThought = nullptr;
  Sprite* pizzaThought = nullptr;
  Sprite* smoothieThought = nullptr;
  Sprite* heldPortion = nullptr;  // Stands in for a portion, in front of the bowl.
  int portionIndex = 0;
  int portionsEaten = 0;
};

}  // namespace quillmere::lunch

// The meal: the two friends come to the table and wish for the dishes, which the child brings to their
// mouths.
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
  void start();
  void pickPortion();
  void dragPortion();
  void releasePortion();
  void pickPizza();
  void dragPizza();
  void releasePizza();
  void pickGlass();
  void dragGlass();
  void releaseGlass();

 private:
  struct Diner {
    SkeletonNode* skeleton = nullptr;
    Vec2 mouth;
    Sprite* thought = nullptr;
    Sprite* wish = nullptr;  // The dish in the thought.
  };

  Diner seat(SkeletonNode* skeleton, Vec2 mouth, Vec2 thoughtAt);
  void wishFor(const Diner& diner, const std::string& picture, const Sprite* dish, float wait = 0);
  Action feedingHint(const Sprite* dish);
  void eat(const Diner& diner, Sprite* food);

  Diner girl, boy;
  Sprite* heldPortion = nullptr;  // Stands in for a portion, in front of the bowl.
  int portionIndex = 0;
  int portionsEaten = 0;
};

}  // namespace quillmere::lunch

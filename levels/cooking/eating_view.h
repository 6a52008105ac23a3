// The meal, which ends the level: Zuvu thinks of four foods in turn, and the child brings each to his mouth.
#pragma once

#include "levels/cooking/meal.h"

namespace quillmere::cooking {

class Eating_View : public Screen<Eating_View, CookingScene> {
 public:
  void init() override;

  // One food is finished: the praise, and then the next wish.
  void grantWishAfter(float wait);

  SkeletonNode* boy = nullptr;
  Sprite* dropTarget = nullptr;  // His mouth.
  std::vector<int> random_food;  // The foods, in the order in which he wishes for them.
  Meal meal{*this};

 private:
  void addBoy();
  Sprite* addThought(const char* picture);
  void walkIn();
  void thinking_popup_method();
  void forgetWish();
  void ViewCompleteParticle();

  Sprite* thoughtBubble = nullptr;
  Numbered<Sprite*, Meal::kFoods> wishPictures;
  SkeletonNode* girl = nullptr;
  Sprite* bagBack = nullptr;
  Sprite* bagFront = nullptr;
  int wishCount = 0;
};

}  // namespace quillmere::cooking

// The soup: a capsicum and a cucumber are washed and cut, cooked with more vegetables, and put in a thermos.
#pragma once

#include "levels/cooking/kitchen.h"
#include "levels/cooking/stove.h"
#include "levels/cooking/thermos.h"
#include "levels/cooking/vegetables.h"

namespace quillmere::cooking {

class Food_Making_View : public Screen<Food_Making_View, Kitchen> {
 public:
  void init() override;

  Vegetables vegetables{*this};
  Stove stove{*this};
  Thermos thermos{*this};

 private:
  void startChopping() override;
  void startCooking() override;
  void startServing() override;

  SkeletonNode* girl = nullptr;
};

}  // namespace quillmere::cooking

// The smoothie: a pear and a banana are washed and cut, blended with more fruit, and poured into a glass.
#pragma once

#include "levels/cooking/blender.h"
#include "levels/cooking/fruits.h"
#include "levels/cooking/glass.h"
#include "levels/cooking/kitchen.h"

namespace quillmere::cooking {

class Fruit_Making_View : public Screen<Fruit_Making_View, Kitchen> {
 public:
  void init() override;

  Fruits fruits{*this};
  Blender blender{*this};
  Glass glass{*this};

 private:
  void startChopping() override;
  void startCooking() override;
  void startServing() override;
};

}  // namespace quillmere::cooking

// Level 2's play scene: eight of the things in the room, drawn at random, are found and packed.
#pragma once

#include "levels/hidden_objects/magnifier.h"
#include "levels/hidden_objects/school_bag.h"
#include "levels/hidden_objects/search.h"

namespace quillmere::hidden_objects {

class HiddenObject_View : public Screen<HiddenObject_View, PlayScene> {
 public:
  void init() override;
  bool onTouchBegan(const Touch& touch) override;
  void ViewCompleteParticle();

  Search search{*this};
  Magnifier magnifier{*this};
  SchoolBag schoolBag{*this};

 private:
  void ToolCome();
};

}  // namespace quillmere::hidden_objects

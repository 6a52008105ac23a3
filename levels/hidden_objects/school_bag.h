// The finale: the eight things hop into the school bag.
#pragma once

#include "levels/hidden_objects/search.h"
#include "toolkit/play_scene.h"

namespace quillmere::hidden_objects {

class HiddenObject_View;

class SchoolBag : public Activity<HiddenObject_View> {
 public:
  using Activity::Activity;

  void build();
  void ItemAddInBag();

 private:
  void close();

  Sprite* bagVeil = nullptr;
  Sprite* bagBack = nullptr;
  Sprite* bagFront = nullptr;
  Numbered<Sprite*, kTargets> bagCopies;
};

}  // namespace quillmere::hidden_objects

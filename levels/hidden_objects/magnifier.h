// The magnifier button, which marks one of the things still to be found.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::hidden_objects {

class HiddenObject_View;

class Magnifier : public Activity<HiddenObject_View> {
 public:
  explicit Magnifier(HiddenObject_View& owner);

  void build();
  void tap();
  void retire();

  Sprite* button = nullptr;
  ParticleSystem* hintParticle = nullptr;

 private:
  void Check_hint();
  void get_hint();

  Timer looking;
  int hintSlot = 0;  // The thumbnail that it looked at last.
};

}  // namespace quillmere::hidden_objects

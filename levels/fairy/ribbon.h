// The ribbon: it is laid on her hair, and a tap ties it.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::fairy {

class Fairy_To_Human;

class Ribbon : public Activity<Fairy_To_Human> {
 public:
  using Activity::Activity;

  void start();
  void drag();
  void tap();

 private:
  bool laid = false;
};

}  // namespace quillmere::fairy

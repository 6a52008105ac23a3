// The magic stick, whose sparkle turns the cut cloth into finished clothes.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::fairy {

class Fairy_To_Human;

class MagicStick : public Activity<Fairy_To_Human> {
 public:
  using Activity::Activity;

  void build();
  void start();
  void drag();

 private:
  void MagicStick_tool();
  void finishTop();
  void finishJeans();

  ParticleSystem* doneParticle = nullptr;
};

}  // namespace quillmere::fairy

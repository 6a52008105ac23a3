// The comb for his hair and the ice bag for his bump. Once there, each does its work by itself.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::surprise {

class Boy_CleaningDecoration_View;

class Grooming : public Activity<Boy_CleaningDecoration_View> {
 public:
  using Activity::Activity;

  void build();
  void start();
  void dragComb();
  void dragIceBag();

 private:
  ParticleSystem* icebagParticle = nullptr;
};

}  // namespace quillmere::surprise

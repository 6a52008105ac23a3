// The dustbin, which comes for the litter and again for the shards.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::lab {

class Lab_Cleaning;

// What has a z of kInsideZ falls between the bin's two halves.
constexpr int kInsideZ = 2;

class Dustbin : public Activity<Lab_Cleaning> {
 public:
  using Activity::Activity;

  static constexpr Rect kMouth{549, 204, 130, 60};
  static constexpr float kSlideTime = 0.25f;

  void build();
  void ToolCome() { slideTo(kInX); }
  void ToolOut() { slideTo(kOutX); }
  void wobble();
  void praise();
  // Spins, shrinks and falls by `depth`.
  static Action tumble(float depth);

 private:
  static constexpr float kInX = 630, kOutX = 1500;

  void slideTo(float x);

  Sprite* dustbinBack = nullptr;
  Sprite* dustbinFront = nullptr;
};

}  // namespace quillmere::lab

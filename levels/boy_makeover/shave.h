// The shave: foam goes on, the trimmer takes off foam and beard, and the razor strokes each cheek once.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::boy_makeover {

class BoyMakeOver;

class Shave : public Activity<BoyMakeOver> {
 public:
  using Activity::Activity;

  void build();
  void showArrows();
  void SavingCreamMove();
  void TrimmerMove();
  void RazorMove();

  Numbered<Sprite*, 2> razorZones;

 private:
  void finishRazor();

  Numbered<Sprite*, 12> foamAreas;
  Numbered<Sprite*, 2> razorArrows;
  float foamAlpha = 0;
  float beardAlpha = 1;  // The trimmer thins the foam with it.
};

}  // namespace quillmere::boy_makeover

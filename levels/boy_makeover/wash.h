// The face wash: a mask is brushed on and sprayed wet, and a tissue wipes off mask and drops together.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::boy_makeover {

class BoyMakeOver;

class Wash : public Activity<BoyMakeOver> {
 public:
  using Activity::Activity;

  struct Drop {
    Sprite* sprite = nullptr;
    bool trickling = false;
  };

  void build();
  void MaskMove();
  void WaterSprayMove();
  void TissueMove();

  Numbered<Drop, 40> drops;

 private:
  void setMask(float alpha);

  float maskAlpha = 0;
};

}  // namespace quillmere::boy_makeover

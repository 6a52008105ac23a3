// The ear pop-up, in which a cotton swab dries four drops.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::rain_makeover {

class GirlMakeup;

class Ear : public Activity<GirlMakeup> {
 public:
  using Activity::Activity;

  void build();
  void open();
  void pickSwab();
  void CottonSwabTool();
  void releaseSwab();

  Numbered<Sprite*, 4> earDrops;
  Sprite* swabThumb = nullptr;  // After the first pick the swab itself lies in its place.
  Sprite* swab = nullptr;

 private:
  void close();

  Layer* earLayer = nullptr;
};

}  // namespace quillmere::rain_makeover

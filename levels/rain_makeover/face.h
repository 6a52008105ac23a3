// The close-up of her face, on which a tissue wipes off what the rain has smudged. The make-up and the soup
// use the close-up too.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::rain_makeover {

class GirlMakeup;

class Face : public Activity<GirlMakeup> {
 public:
  using Activity::Activity;

  void build();
  void open();
  void pickTissue();
  void TissueTool();
  void releaseTissue();

  Layer* closeUpLayer = nullptr;
  Sprite* closeUpEyelash = nullptr;
  Sprite* closeUpLips = nullptr;
  Sprite* closeUpDirt = nullptr;
  Sprite* closeUpBlush = nullptr;
  Sprite* tissueBox = nullptr;

 private:
  void finish();

  Sprite* tissue = nullptr;
};

}  // namespace quillmere::rain_makeover

// The tile that offers the six tools one after the other, and what picking up and letting go do to each.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::surprise {

class Boy_CleaningDecoration_View;

class IconTool : public Activity<Boy_CleaningDecoration_View> {
 public:
  using Activity::Activity;

  enum Number { kTowel = 1, kScrewdriver, kComb, kIceBag, kEyeDropper, kCream };

  void build();
  void bringInNext();
  // Takes the tool if the touch is on it and its step has come.
  bool pick();
  void release();
  // For the tool to run when its work is done: it goes back to its tile, and both leave. It takes 1.5 s.
  Action ToolOut();
  // Gives the tool the look that it has on its tile.
  void layDown();
  Vec2 home() const;

  Sprite* toolThumb = nullptr;
  int iconToolNo = 0;
  bool toolHeld = false;

 private:
  void showHint();

  Sprite* iconButton = nullptr;
};

}  // namespace quillmere::surprise

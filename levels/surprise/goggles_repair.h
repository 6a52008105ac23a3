// The goggles' pop-up: two taps mend the frame and the lenses, and the screwdriver turns the screw in.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::surprise {

class Boy_CleaningDecoration_View;

class GogglesRepair : public Activity<Boy_CleaningDecoration_View> {
 public:
  using Activity::Activity;

  void build();
  void start();
  void open();
  void mend();
  void dragScrewdriver();

 private:
  void awaitTap();
  void Screw_Animation();

  Layer* gogglesPopup = nullptr;
  Sprite* popupGoggle = nullptr;
  Sprite* popupScrew = nullptr;
  int tapCount = 0;
};

}  // namespace quillmere::surprise

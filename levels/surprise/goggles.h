// The goggles go from his face to the table before the eye drops, and back again afterwards.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::surprise {

class Boy_CleaningDecoration_View;

class Goggles : public Activity<Boy_CleaningDecoration_View> {
 public:
  using Activity::Activity;

  void build();

  void hintToTable();
  void pickOffFace();
  void dragToTable();
  void returnToFace();

  void hintToFace();
  void pickOffTable();
  void dragToFace();
  void returnToTable();

  // Stands in for the skeleton's goggles while they are off his face, and waits there unseen otherwise.
  Sprite* gogglesSprite = nullptr;

 private:
  void wear(bool worn);
};

}  // namespace quillmere::surprise

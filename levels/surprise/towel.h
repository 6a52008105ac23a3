// The towel: it rubs two smears off his cheeks while a bar fills.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::surprise {

class Boy_CleaningDecoration_View;

class Towel : public Activity<Boy_CleaningDecoration_View> {
 public:
  using Activity::Activity;

  void build();
  void start();
  void rub();
  bool isClean(int spot) const;

  ProgressPanel* progressFrame = nullptr;

 private:
  void rubSpot(int spot);
  void clearSpot(int spot);
  void finish();

  Numbered<int, 2> rubs;
  // Keeps the rub sound to one a second. On the background that wait would swallow the praise.
  Node* rubSoundGuard = nullptr;
};

}  // namespace quillmere::surprise

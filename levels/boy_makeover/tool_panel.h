// The ten face tools along the bottom edge, on two pages of five that turn as the makeover goes on.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::boy_makeover {

class BoyMakeOver;

class ToolPanel : public Activity<BoyMakeOver> {
 public:
  using Activity::Activity;

  void build();
  void bringInFirstPage();
  void turnPage();
  void sendAwayLastPage();

  // Ends the step of a tool that was rubbed. The next opens `pause` after the tool is home.
  void finishRubbing(float pause = 0);
  // Shows on the thumbnail that the tool is done.
  void tickOff();
  // The same, and opens the step of the next tool.
  void offerNextTool();

 private:
  void bringIn(Numbers page, float wait);
  void sendAway(Numbers page);

  Numbered<Sprite*, 10> panelButtons, panelThumbs;
};

}  // namespace quillmere::boy_makeover

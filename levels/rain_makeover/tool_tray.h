// The tray on the left, which lights the nine tools one after the other.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::rain_makeover {

class GirlMakeup;

// In the order of play, numbered as their pictures are.
enum Tool { kDryer = 1, kComb, kTissue, kShoes, kSoup, kTowel, kEar, kDress, kRaincoat };

// The two pages share the tray's place; the first leaves before the second comes.
constexpr Numbers kFirstPage{kDryer, kSoup}, kSecondPage{kTowel, kRaincoat};

class ToolTray : public Activity<GirlMakeup> {
 public:
  using Activity::Activity;

  void build();
  // Also lights the page's first tool.
  void slideIn(Numbers page, float wait);
  void slideOut(Numbers page, float wait);

  void light(int tool);
  void darken(int tool);
  // Darkens the tool and lights the next one.
  Action movingOnFrom(int tool);

  // Picks the lit tool under the finger, if there is one.
  bool pick();
  // The picked tool comes to the finger in place of its thumbnail, and the progress bar with it.
  void takeOut();
  void releaseTool();
  // The finished tool goes home, and its thumbnail is back in 0.7 s.
  void putBack(Action afterwards = delay(0));

  Sprite* held() const { return toolSprites[pickedTool]; }
  Sprite* thumb() const { return toolThumbs[pickedTool]; }

  // A thumbnail can be picked while its opacity is `kReady`.
  Numbered<Sprite*, 9> toolButtons, toolThumbs, toolSprites;
  int pickedTool = 0;

 private:
  void slide(Numbers page, float wait, Vec2 offset);
};

}  // namespace quillmere::rain_makeover

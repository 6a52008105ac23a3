// The side panel, which offers the nine tools one after the other.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::fairy {

class Fairy_To_Human;

// In the order of play, numbered as their pictures are.
enum Tool { kPotion = 1, kPlucker, kSpray, kCream, kDress, kMagicStick, kShoes, kRibbon, kBag };

// The two groups share the panel's place; the first leaves before the last comes.
constexpr Numbers kFirstTools{kPotion, kCream}, kLastTools{kDress, kBag};

constexpr float kPanelX = 72;

// A thumbnail's opacity is also its state.
constexpr Opacity kToolWaiting = 253, kToolDone = 254, kToolOffered = 255;

class ToolPanel : public Activity<Fairy_To_Human> {
 public:
  using Activity::Activity;

  void build();
  void bringInFirstTools();
  void bringInLastTools();
  void slideOut(Numbers tools);

  // Takes the offered tool under the finger, if there is one.
  bool pick();
  void releaseTool();
  // The picked tool is done, and as a rule the next one is offered.
  void Thumb_Disable();
  void offer(int tool, const Action& wobble);
  // Shows where the tool is to be dragged, for the tools that have such a hint.
  void hintAt(int tool, float wait);

  Sprite* held() const { return heldTools[pickedTool]; }
  Sprite* thumb() const { return toolThumbs[pickedTool]; }

  Numbered<Sprite*, 9> panelFrames, toolThumbs, heldTools;
  int pickedTool = 0;

 private:
  void slideIn(Numbers tools);
  void runOnTile(int tool, const Action& action);
};

}  // namespace quillmere::fairy

/*
 * Builds the side panel's nine tiles out of view on the left, slides them in by group and tracks
 * which tool is on offer. A tile is a frame and a thumbnail that move together, with a separate
 * sprite for the tool in the hand. offer() opens a tile and pick() takes it and locks the scene;
 * then releaseTool() puts it back, or Thumb_Disable() closes it and as a rule opens the next.
 */
#include "levels/fairy/tool_panel.h"

#include "levels/fairy/fairy_to_human.h"

namespace quillmere::fairy {
namespace {

constexpr Numbered<float, 9> kToolY{{680, 560, 440, 320, 700, 580, 460, 340, 220}};
constexpr Vec2 kSlide{1000, 0};

Action jellyForever() { return forever(jelly(), delay(1)); }

}  // namespace

void ToolPanel::build() {
  for (int tool : toolThumbs.numbers()) {
    // With the slide of 1000 taken off, a tile waits at x = -928, and slideIn() brings it to
    // exactly 72.
    const Vec2 waiting = Vec2{kPanelX, kToolY[tool]} - kSlide;
    panelFrames[tool] = scene.addSprite("icon_Button.png", waiting);
    toolThumbs[tool] =
        scene.addSprite(format("fairy_panel_tool_%d.png", tool), waiting, {.opacity = kToolWaiting});
    heldTools[tool] =
        scene.addSprite(format("paneluse_tool_%d.png", tool), {}, {.z = kHeldToolZ, .visible = false});
  }
}

void ToolPanel::runOnTile(int tool, const Action& action) {
  panelFrames[tool]->run(action);
  toolThumbs[tool]->run(action);
}

void ToolPanel::slideIn(Numbers tools) {
  // The delay grows with the tool's number, so the tiles come one by one: the potion after 0.2 s,
  // the cream after 0.8, and the dress, number 5, after a full second.
  for (int tool : tools) runOnTile(tool, sequence(delay(0.2f * tool), slideWithSound(kSlide)));
}

void ToolPanel::slideOut(Numbers tools) {
  for (int tool : tools) runOnTile(tool, slideBy(-kSlide));
}

void ToolPanel::bringInFirstTools() {
  slideIn(kFirstTools);
  offer(kPotion, jellyForever());
  scene.hintHand->OneWayHandMove({79, 736}, scene.fairy->position() + Vec2{0, 500}, 2);
}

void ToolPanel::bringInLastTools() {
  slideIn(kLastTools);
  scene.touchmanage.after(1.1f);
}

void ToolPanel::offer(int tool, const Action& wobble) {
  toolThumbs[tool]->setOpacity(kToolOffered);
  runOnTile(tool, wobble);
}

void ToolPanel::hintAt(int tool, float wait) {
  switch (tool) {
    case kMagicStick: return scene.hintHand->OneWayHandMove({79, 584}, {416, 527}, wait);
    case kShoes: return scene.hintHand->OneWayHandMove({78, 469}, {436, 95}, wait);
    case kRibbon: return scene.hintHand->OneWayHandMove({75, 343}, {478, 744}, wait);
  }
}

bool ToolPanel::pick() {
  // A used tool's thumbnail stays offered, though hidden, for a moment after the lock has opened.
  const int tool = toolThumbs.find([this](const Sprite* thumb) {
    // The match must be exact: a waiting tool has 253 and a finished one 254, so neither can be
    // picked.
    return thumb->visible() && thumb->opacity() == kToolOffered && thumb->contains(scene.touchPoint);
  });
  if (!tool) return false;

  scene.touchLock = true;
  pickedTool = tool;
  scene.hintHand->Tap_Sound();
  thumb()->setVisible(false);
  thumb()->stopActions();
  panelFrames[tool]->stopActions();
  scene.homePos = thumb()->position();
  const bool opensPopUp = tool == kDress || tool == kBag;
  if (!opensPopUp) {
    held()->setPosition(scene.homePos);
    held()->setVisible(true);
  }
  return true;
}

void ToolPanel::releaseTool() {
  scene.release(held(), Step::PickTool, sequence(hide(), [this] { thumb()->setVisible(true); }));
  hintAt(pickedTool, 0.6f);
}

// pickedTool must still name the finished tool here, since its number also chooses the next: the
// cream, 4, opens the dress, 5.
void ToolPanel::Thumb_Disable() {
  thumb()->setVisible(true);
  thumb()->setPicture(format("disable_tool_%d.png", pickedTool));
  thumb()->setOpacity(kToolDone);
  // The shoes lead into the spa, whose end offers the ribbon.
  if (pickedTool != kShoes && pickedTool != kBag) offer(pickedTool + 1, jellyForever());
}

}  // namespace quillmere::fairy

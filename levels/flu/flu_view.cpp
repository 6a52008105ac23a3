/*
 * Builds the scene and steers the play through stepNo, which decides what a touch may do.
 * HandMethod() offers one tool, pickTool() puts it in the hand, and each move then goes to that
 * tool's drag(). If the finger lifts too early, releaseTool() flies the tool home and offers it
 * again; if the tool gets its work done, it turns the scene busy and goes on by itself. All tools
 * share the one toolInUse sprite, so only one can be out at a time.
 */
#include "levels/flu/flu_view.h"

#include "bridges/zubvane.h"
#include "engine/draw/texture_cache.h"

namespace quillmere::flu {

Action hopTo(Vec2 point) { return jumpTo(0.5f, point, 100); }

Action flyTo(Vec2 point) { return sequence(sound("ToolsBack.mp3"), moveTo(0.5f, point, Ease::BackInOut)); }

void FluView::init() {
  textureCache().clear();
  addControlLayer(CoinPanal_FluView);
  Zubvane::removeZubvaneRewardListener();
  buildRoom();
  buildTools();
  buildOverlays();
  listenToTouches(Touches::Swallow);
  ToolCome(Opening::FirstRow, 0);
  CoughSound.every(static_cast<float>(randomInt(10, 15)), 1);
}

void FluView::buildRoom() {
  background = addSprite("QMFM_BG.png", kScreenCentre);
  boySkeleton = addSkeleton("Boy_MakeoverVorn.json", "Boy_MakeoverVorn.atlas", {384, -475}, {.scale = 0.9f});
  boySkeleton->setTimeScale(0.8f);
  boySkeleton->play("Sad_Cold");
  addSprite("QMFM_Banket.png", {384, 140});
  nostrilMarkers = {{addMarker({289, 547}), addMarker({404, 538})}};
  dropTarget = addMarker(parkPos);
  busyAnchor = addMarker(parkPos);
}

// Back to front.
void FluView::buildTools() {
  zoom.build();
  tweezers.build();
  tray.build();
  // This has to exist before the tools below are built: the tissue, the trimmer, the spray and the
  // glass attach their particles or water to it.
  toolInUse = addSprite(kHeldPicture(kThermometer), parkPos);
  thermometer.build();
  tissue.build();
  water.build();
  laser.build();
  trimmer.build();
  spray.build();
  glass.build();
}

void FluView::buildOverlays() {
  progressFrame = ProgressPanel::addTo(*this, {-460, 512}, {.z = 100});
  endParticle = addEndParticle(*this);
  hintHand = HintHand::addTo(*this);
  for (int arrow : hintArrows.numbers())
    hintArrows[arrow] = HintArrow::addTo(*this, {.z = 100, .anchor = Vec2{0.5f, 0}});
  flashScreen = addSprite("White_Screen_vorn_768.png", kScreenCentre, {.z = 150, .opacity = 0});
}

// As a marker is never drawn, its opacity is free to serve as a progress counter.
Sprite* FluView::addMarker(Vec2 position) {
  return addSprite("CloseSelected.png", position, {.visible = false});
}

bool FluView::onTouchBegan(const Touch& touch) {
  touchPoint = toLocal(touch.position);
  switch (stepNo) {
    case Step::PickTool: pickTool(); break;
    case Step::PickGerm: tweezers.pickUpGerm(); break;
    default: break;
  }
  return true;
}

void FluView::onTouchMoved(const Touch& touch) {
  touchPoint = toLocal(touch.position);
  switch (stepNo) {
    case Step::ToolHeld: return toolInHand().drag();
    case Step::GermHeld: return tweezers.PlateTool();
    default: return;
  }
}

void FluView::onTouchEnded(const Touch&) {
  switch (stepNo) {
    // A tool that has reached its target has already set Busy, so lifting the finger then no
    // longer sends it home.
    case Step::ToolHeld: return releaseTool();
    case Step::GermHeld: return tweezers.releaseGerm();
    default: return;
  }
}

void FluView::pickTool() {
  const Sprite* thumb = tray.toolThumbs[expectedTool];
  if (!thumb->contains(touchPoint)) return;
  stepNo = Step::ToolHeld;
  // This must be set before toolInHand() is used below, which looks the tool up by this number.
  pickedTool = expectedTool;
  hintHand->Tap_Sound();
  tray.take(pickedTool);
  homePos = thumb->position();
  toolInUse->setPicture(kHeldPicture(pickedTool));
  toolInUse->setPosition(homePos);
  toolInUse->setVisible(true);
  toolInHand().pickUp();
}

void FluView::releaseTool() {
  // Busy keeps the tool from being picked in mid-flight; the offer at the end of the flight opens
  // the tray again.
  stepNo = Step::Busy;
  hideArrows();
  toolInHand().letGo();
  toolInUse->run(backToTray(), offer(pickedTool));
}

void FluView::toolArrived() {
  // Without this the next move would reach the target again and start the tool's sequence a second
  // time.
  stepNo = Step::Busy;
  hideArrows();
  Intersects_Sound();
}

void FluView::HandMethod(Tool tool) {
  expectedTool = tool;
  tray.ToolScaleEffect(tool);
  // The tool needs at least one open target, since front() on an empty list is undefined. A tissue
  // put back after finishing dust 1 is hinted at dust 2.
  showWay(tray.toolThumbs[tool], tools[tool]->openTargets().front().sprite);
  stepNo = Step::PickTool;
}

Action FluView::offer(Tool tool) {
  return [this, tool] { HandMethod(tool); };
}

Action FluView::backToTray() {
  // homePos is read when the action is built, but pickedTool only when the flight ends, so neither
  // may change hands in between.
  return sequence(flyTo(homePos), hide(), [this] { tray.putBack(pickedTool); });
}

Action FluView::boyPlays(const char* animation) {
  return [this, animation] { boySkeleton->play(animation); };
}

void FluView::showWay(const Node* from, const Node* to) {
  constexpr Vec2 kBeside{35, 0};
  hintHand->OneWayHandMove(from->position() + kBeside, to->position() + kBeside);
}

void FluView::hideArrows() {
  for (HintArrow* arrow : hintArrows) arrow->park();
}

void FluView::burstAt(Vec2 position, const char* file, float scale) {
  bursts.ToolCompleteParticle(position, scale, 0, file);
}

}  // namespace quillmere::flu

/*
 * Builds the play scene and passes each touch to the open stage. onTouchBegan() may take something
 * and set touchLock; moves and releases count only while that is set. In the tools stage,
 * ToolCome() offers a tool, pickToolOrLitter() takes it, and finishTool() schedules the next one,
 * until the soap leads on to the shelf. `touchPoint`, `probe` and `pickedTool` are shared with the
 * stage objects, which read them instead of getting them as arguments.
 */
#include "levels/lab/lab_cleaning.h"

namespace quillmere::lab {
namespace {

constexpr Vec2 boyPos{256.322f, 412.432f}, girlPos{537.802f, 111.578f};

}  // namespace

void Lab_Cleaning::init() {
  addControlLayer(coin_Lab_Cleaning, 10);
  // The background doubles as a timer: delays run on it, and while one is pending it isn't idle,
  // which keeps pickToolOrLitter() from taking anything.
  busyAnchor = addSprite("LC_lab_bg_back.png", kScreenCentre);
  addBoy(*this, boyPos, 0.3f)->play("Normal");
  addGirl(*this, girlPos)->play("Normal");
  addSprite("LC_tabel_up.png", {384, 275});
  addSprite("LV_Gas_Stand.png", kGasStandPos);

  dustbin.build();
  desk.build();
  rubbing.buildUnderneath();
  litter.build();
  shards.build();
  shelf.build();
  rubbing.buildOnTop();
  panel.build();
  tools.build();
  probe = addSprite("dummy_dot.png", parkPos, {.visible = false});
  hintHand = HintHand::addTo(*this, {.z = 20});

  // Comes after everything is built, since it already uses the panel and the fires' stage.
  ToolCome(kExtinguisher);
  listenToTouches(Touches::Swallow);
}

bool Lab_Cleaning::onTouchBegan(const Touch& touch) {
  // Something is already held, so a second finger is swallowed without moving touchPoint.
  if (touchLock) return true;
  touchPoint = toLocal(touch.position);
  switch (stage) {
    case Stage::Tools: pickToolOrLitter(); break;
    case Stage::Shelf: shelf.pickThumb(); break;
    case Stage::Desk: desk.touch(); break;
  }
  return true;
}

void Lab_Cleaning::onTouchMoved(const Touch& touch) {
  if (!touchLock) return;
  touchPoint = toLocal(touch.position);
  switch (stage) {
    case Stage::Tools: return pickedTool == kDustbin ? litter.dragPiece() : dragTool();
    case Stage::Shelf: return shelf.dragThumb();
    case Stage::Desk: return desk.dragTube();
  }
}

void Lab_Cleaning::onTouchEnded(const Touch&) {
  if (!touchLock) return;
  switch (stage) {
    case Stage::Tools: return pickedTool == kDustbin ? litter.releasePiece() : tools.ToolEnd();
    case Stage::Shelf: return shelf.releaseThumb();
    case Stage::Desk: return desk.releaseTube();
  }
}

void Lab_Cleaning::pickToolOrLitter() {
  if (!busyAnchor->idle()) return;
  if (!panel.offeredToolIsTouched()) {
    // pickedTool remains kDustbin after the button was tapped, and that is what opens the litter
    // to touches.
    if (pickedTool == kDustbin) litter.pickPiece();
    return;
  }

  playSound(kTapSound);
  pickedTool = panel.offered;
  panel.buttonIcons[pickedTool]->setVisible(false);
  touchLock = true;
  // The bin isn't carried: its tap only starts the litter stage, and the lock set above is cleared
  // when the finger lifts.
  if (pickedTool == kDustbin) return litter.start();
  tools.pickUp();
  if (pickedTool == kTweezers) return dustbin.ToolCome();
  rubbing.Enter_Progress_Bar();
}

void Lab_Cleaning::dragTool() {
  tools.carry();
  if (pickedTool == kTweezers) return shards.Tool5_Action();
  rubbing.rub();
}

void Lab_Cleaning::ToolCome(Tool tool) {
  panel.Enable_Tool(tool);
  switch (tool) {
    case kExtinguisher: rubbing.startFires(); return panel.bringInFirstTools();
    case kSpray: rubbing.startGas(); return Show_Hand_Hint(tool);
    case kDustbin: return;  // Its hint comes with the bin.
    case kTweezers: return panel.bringInLastTools();
    default: return Show_Hand_Hint(tool);
  }
}

void Lab_Cleaning::finishTool() {
  panel.Disable_Tool(pickedTool);
  if (pickedTool == kSoap) {
    busyAnchor->run(
        delay(0.5f), [this] { panel.ToolOut(kLastTools); }, delay(0.5f), [this] { shelf.start(); });
  } else {
    // The next tool is worked out now and kept in the callback. Tools follow one another in the
    // order of the enum, so reordering it reorders the level.
    busyAnchor->run(delay(0.5f), [this, next = static_cast<Tool>(pickedTool + 1)] { ToolCome(next); });
  }
}

void Lab_Cleaning::Show_Hand_Hint(Tool tool) {
  if (tool == kTweezers) {
    if (const Movable* shard = firstLeft(shards.shards))
      hintHand->OneWayHandMove(buttonPos(tool), shard->home);
  } else if (const Sprite* target = rubbing.nextTarget(tool)) {
    hintHand->OneWayHandMove(buttonPos(tool), target->position());
  }
}

void Lab_Cleaning::letGo() {
  touchLock = false;
  // Keeps the anchor busy for as long as the flight home takes.
  busyAnchor->run(delay(kFlightHome));
  hintHand->Hand_Stop();
}

Sprite* Lab_Cleaning::carryObject(const Movable& object) {
  // With the finger at {300, 400}, the object and the probe go to {300, 500}. Callers test the
  // probe for overlap, not the object's picture.
  object.sprite->setPosition(touchPoint + kObjectFromFinger);
  probe->setPosition(object.sprite->position());
  return probe;
}

void Lab_Cleaning::releaseObject(const Movable& object, const Action& onHome) {
  letGo();
  object.sendHome(moveTo(kFlightHome, object.home), onHome);
}

void Lab_Cleaning::putObjectAway(Movable& object) {
  // Nothing flies home here, so unlike letGo() this adds no delay to the anchor.
  touchLock = false;
  hintHand->Hand_Stop();
  object.putAway = true;
  object.sprite->setVisible(false);
}

void Lab_Cleaning::Level_Complete() {
  addFireworks(*this, kScreenCentre, kScreenCentre, kScreenCentre);
  applaud(*coin_Lab_Cleaning);
}

}  // namespace quillmere::lab

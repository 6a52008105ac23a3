/*
 * Builds the scene, then routes each touch by `stepNo` to the activity that is waiting for it. A
 * touch that begins can pick something up, moves work the held tool, and lifting the finger sends
 * the tool home. Picking closes `touchLock`, and a hint or a finished return opens it again, so
 * new touches wait while things move. The activities share the drop target, the hint hand, the
 * progress bar and the veil, and the helpers here keep those in step.
 */
#include "levels/rain_makeover/girl_makeup.h"

#include <utility>

#include "bridges/zubvane.h"

namespace quillmere::rain_makeover {
namespace {

constexpr const char* kPreloadedSounds[] = {
    "paint_sound.mp3",      "dryer.mp3",       "EJQ_cotton_rub.mp3",    "QUV_towel_rub.mp3",
    "towel_face_clean.mp3", "Drink Sip-1.mp3", "Rain_thunder sound.mp3"};

constexpr Vec2 kProgressIn{733, 512}, kProgressOut{1233, 512};
// The bar lies above `kInFront` and `kForemost`, so a raised pop-up does not cover it. The hand
// lies above the bar, and bursts lie above both.
constexpr int kProgressZ = 3, kHandZ = 7, kBurstZ = 20;  // Global.

WatchPopupOptions watchPopupOptions() {
  return {.veil = "QOX_Black_screen.png",
          .card = "QOX_item_pop_up.png",
          .watch = {"QOX_watch.png", {391, 346}, "button_sound.mp3"},
          .close = {"QOX_close_btn.png", {611, 673}, "button_sound.mp3"},
          .fadingVeil = {{.z = 1000, .fadeAway = sequence(delay(0.2f), fadeOut(0.1f))}},
          .grow = scaleTo(0.3f, 1),
          .shrink = hopToScale(0.2f, 0)};
}

}  // namespace

void GirlMakeup::init() {
  for (int line = 1; line <= 7; ++line) audio().preload(format("QOX_GirlMakeupStory_Speech_%d.mp3", line));
  for (const char* file : kPreloadedSounds) audio().preload(file);
  // Stays closed while the scene is built. The first hint, asked for by `hair.open`, opens it.
  touchLock = true;
  addControlLayer(GirlMakeupCoin, 10);
  Zubvane::removeZubvaneRewardListener();
  RainSound1 = audio().loop("Rain_thunder sound.mp3");

  // Comes first because it makes `busyAnchor`, which the watch pop-up needs, and `girlSkeleton`,
  // which the activities change.
  addStage();
  tray.build();
  // Has to follow the tray, since it hangs its particles on the tray's dryer and comb.
  hair.build();
  addRain(*this);
  blackVeil = addSprite("QOX_Black_screen.png", parkPos, {.opacity = 0});
  adPopup = addWatchPopup(*this, *busyAnchor, watchPopupOptions());
  face.build();
  shoes.build();
  panel.build();
  soup.build();
  towel.build();
  purse.build();
  ear.build();
  raincoat.build();

  progressFrame = ProgressPanel::addTo(*this, kProgressOut, {.z = 10});
  progressFrame->setGlobalZ(kProgressZ);
  progressFrame->progressBar->setGlobalZ(kProgressZ);
  // Its picture does not matter. Only its place and size count, for overlap tests.
  dropTarget = addSprite("CloseNormal.png", parkPos, {.visible = false});
  hintHand = HintHand::addTo(*this, {.anchor = {0.5f, 0.5f}});
  hintHand->setPicture("QOX_Hand_pointer.png");
  hintHand->setGlobalZ(kHandZ);

  // Needs the tray, the progress bar and the hand, so it comes after all of them.
  hair.open();
  listenToTouches(Touches::Swallow);
}

void GirlMakeup::addStage() {
  busyAnchor = addSprite("QOX_Girl_makeup_view_bg.png", kScreenCentre);
  SkeletonNode* umbrellaSkeleton = addBoy(*this, "Umbrella_normal_girl");
  // Both skeletons play at three tenths of their speed, so one second of animation lasts about 3.3
  // s.
  umbrellaSkeleton->setTimeScale(0.3f);
  girlSkeleton = addGirl(*this);
  girlSkeleton->setTimeScale(0.3f);
  // Done here and not in `addGirl`, which the story uses as well.
  girlSkeleton->hideSlots({"G_open_mouth"});
}

bool GirlMakeup::onTouchBegan(const Touch& touch) {
  // Recorded even while the lock is closed, so that the first move of this finger has a true
  // starting point.
  touchPoint = lastPoints[touch.finger] = toLocal(touch.position);
  // Only new touches are locked out. A tool already in the hand still gets its moves and its
  // release, though picking it closed the lock.
  if (touchLock) return true;
  switch (stepNo) {
    case Step::PickTool: pickTool(); break;
    case Step::PickTissue: face.pickTissue(); break;
    case Step::Makeup: makeup.tap(); break;
    case Step::Shoes: shoes.tap(); break;
    case Step::PickSpoon: soup.pickSpoon(); break;
    case Step::TapWornPurse:
    case Step::OpenPurse:
    case Step::ClosePurse: purse.tap(); break;
    case Step::PickPurseDryer: purse.pickDryer(); break;
    case Step::PickObject: purse.pickObject(); break;
    case Step::PickSwab: ear.pickSwab(); break;
    case Step::Raincoat: raincoat.tap(); break;
    default: break;
  }
  return true;
}

void GirlMakeup::onTouchMoved(const Touch& touch) {
  touchPoint = toLocal(touch.position);
  // Stores the new point and yields the old one, which gives `shoes.paint` both ends of this
  // finger's stroke.
  const Vec2 movePrev = std::exchange(lastPoints[touch.finger], touchPoint);
  switch (stepNo) {
    case Step::DryerHeld: return hair.DryerTool();
    case Step::CombHeld: return hair.CombTool();
    case Step::TissueHeld: return face.TissueTool();
    case Step::Shoes: return shoes.paint(movePrev, touchPoint);
    case Step::SpoonHeld: return soup.soupSpoonTool();
    case Step::TowelHeld: return towel.TowelTool();
    case Step::PurseDryerHeld: return purse.DryerTool();
    case Step::ObjectHeld: return purse.PurseItemsTool();
    case Step::SwabHeld: return ear.CottonSwabTool();
    case Step::DressHeld: return dress.NewDressTool();
    default: return;
  }
}

void GirlMakeup::onTouchEnded(const Touch& touch) {
  // Must come before the switch, whose cases all return.
  lastPoints.erase(touch.finger);
  switch (stepNo) {
    case Step::DryerHeld:
    case Step::CombHeld: return hair.releaseTool();
    case Step::TissueHeld: return face.releaseTissue();
    case Step::SpoonHeld: return soup.releaseSpoon();
    case Step::TowelHeld: return towel.release();
    case Step::PurseDryerHeld: return purse.releaseDryer();
    case Step::ObjectHeld: return purse.releaseObject();
    case Step::SwabHeld: return ear.releaseSwab();
    case Step::DressHeld: return dress.release();
    // A tool that has finished its work has already changed the step, so lifting the finger
    // afterwards lands here and sends nothing home twice.
    default: return;
  }
}

// The step stays `PickTool` if the tray reports no pick. Otherwise the chosen activity sets the
// next step, either at once or when it has opened its pop-up.
void GirlMakeup::pickTool() {
  if (!tray.pick()) return;
  switch (tray.pickedTool) {
    case kDryer: return hair.startDryer();
    case kComb: return hair.startComb();
    case kTissue: return face.open();
    case kShoes: return shoes.open();
    case kSoup: return soup.open();
    case kTowel: return towel.start();
    case kEar: return ear.open();
    case kDress: return dress.start();
    case kRaincoat: return raincoat.start();
  }
}

void GirlMakeup::Hand_Stop() {
  hintHand->Hand_Stop();
  playSound("touch_.mp3");
}

// Whoever calls this must see to it that the lock opens again, through a hint, a release or an
// action's last part.
void GirlMakeup::beginStep(Step step) {
  Hand_Stop();
  touchLock = true;
  stepNo = step;
}

bool GirlMakeup::pickUp(const Node* thing, Step held) {
  // A miss changes nothing, so the hint goes on and the player can try again.
  if (!thing->contains(touchPoint)) return false;
  beginStep(held);
  // Taken before the tool moves. `release` and `goHome` both depend on it, so only one thing can
  // be held at a time.
  homePos = thing->position();
  return true;
}

// Returns the target so that a caller can place it and test the overlap in one expression. The
// scale sets how generous the zone is.
Sprite* GirlMakeup::placeTarget(Vec2 position, float scale) {
  dropTarget->setPosition(position);
  dropTarget->setScale(scale);
  return dropTarget;
}

void GirlMakeup::release(Node* tool, Node* icon, Step backTo) {
  // Changed before the tool starts home, so that stray moves no longer drag it or do its work.
  stepNo = backTo;
  stopToolSound();
  tool->run(moveTo(0.5f, homePos, Ease::BackInOut), hide(), sound("general_tools_back_to_place.mp3"),
            [this, icon] {
              // Comes after `hide()`, which matters when tool and icon are the same sprite, as
              // with the swab: it ends up visible.
              icon->setVisible(true);
              touchLock = false;
            });
}

void GirlMakeup::askForDrag(Vec2 from, Vec2 to, float wait) {
  hintHand->OneWayHandMove(from, to, wait);
  // The same `wait` as the hand's, so the player can act as soon as the hint shows.
  touchmanage.after(wait);
}

void GirlMakeup::askForTap(Vec2 point, float wait) {
  hintHand->HandTapEffect(point, wait);
  touchmanage.after(wait);
}

void GirlMakeup::openPopUp(Layer* popUp, float soundAfter) {
  // The veil is parked elsewhere until the first pop-up opens. Closing only fades it, so later
  // calls find it here already.
  blackVeil->setPosition(kScreenCentre);
  blackVeil->run(fadeIn(0.2f));
  popUp->run(popUpJump());
  PopupSound.after(soundAfter);
}

// `afterwards` runs when the pop-up has shrunk, 0.3 s after `wait`, and does not wait for the
// veil.
void GirlMakeup::closePopUp(Layer* popUp, float wait, float veilWait, Action afterwards) {
  blackVeil->run(delay(veilWait), fadeOut(0.2f));
  popUp->run(delay(wait), sound("close_popup.mp3"), scaleTo(0.3f, 0), std::move(afterwards));
}

void GirlMakeup::bringToFront(Layer* popUp) {
  blackVeil->setGlobalZ(kInFront);
  // Each part is raised by itself, so parts added to the pop-up after this call are not covered by
  // it.
  for (const auto& part : popUp->children()) part->setGlobalZ(kInFront);
}

void GirlMakeup::ProgreebarComeGo(Bar move, float wait) {
  if (move == Bar::Come) {
    // Moves add up, so one that is still taking the bar out would leave it off screen.
    progressFrame->stopActions();
    progressFrame->run(delay(wait), moveTo(0.4f, kProgressIn));
  } else {
    // Run as a step of the sequence, so the full bar can be seen during `wait` and is emptied only
    // as it leaves.
    const auto empty = [this] { progressFrame->setPercentage(0); };
    progressFrame->run(delay(wait), sound("tool_back_to_place.mp3"), empty, moveTo(0.4f, kProgressOut));
  }
}

void GirlMakeup::toolEndParticle(Vec2 position, Burst burst) {
  // The enum's value picks the file: `ToolDone` is 3 and gives "toolsParticle_3.plist".
  addParticles(format("toolsParticle_%d.plist", static_cast<int>(burst)), position, {.z = 10})
      ->setGlobalZ(kBurstZ);
  playMixedPraisePair();
}

void GirlMakeup::viewComplete_Particle() {
  addEndParticle(*this, 101)->restart();
  playSound("cheer.mp3");
  GirlMakeupCoin->Enter_Next_Btn();
}

// The pause lets the veil darken first. The pop-up stands at full size after 0.2 + 0.3 = 0.5 s,
// and what slides in beside it starts after that.
Action popUpJump() { return sequence(delay(0.2f), hopToScale(0.3f, 1)); }

bool rubOff(Node* stain, Opacity amount, Opacity goneAt) {
  // An int can go below zero: 5 less 10 is -5, which counts as gone, where an unsigned opacity
  // would wrap round to nearly opaque.
  const int left = stain->opacity() - amount;
  // With the defaults 11 is kept and 10 becomes 0. It has to be exactly 0, because `remains` tests
  // for nothing else.
  stain->setOpacity(left > goneAt ? static_cast<Opacity>(left) : 0);
  return !remains(stain);
}

}  // namespace quillmere::rain_makeover

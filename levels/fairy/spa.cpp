/*
 * Brings three tools in from the right, one after another, and lets each work on the face by
 * rubbing. pickTool swaps a thumb for its held sprite, dragTool sends each move over the mask to
 * that tool's method, and finishTool puts the tool back and resets the bar. The mask's opacity and
 * the bar's percentage hold the progress, so a tool let go halfway goes on from where it was.
 * Finishing the brush or the shower schedules the next tool; finishing the tissue closes the
 * pop-up.
 */
#include "levels/fairy/spa.h"

#include "levels/fairy/fairy_to_human.h"

namespace quillmere::fairy {
namespace {

constexpr Numbered<Vec2, 9> kWaterDrops{{{285, 630},
                                         {285, 533},
                                         {231, 502},
                                         {399, 511},
                                         {356, 482},
                                         {360, 629},
                                         {295, 411},
                                         {250, 447},
                                         {380, 445}}};
constexpr Numbered<Vec2, 3> kThumbs{{{396, 169}, {388, 131}, {387, 127}}};
constexpr Vec2 kSlide{1000, 0};  // From a tool's place to where it waits.
constexpr Vec2 kShowerGrip{20, 40};
constexpr float kFlightHome = 0.5f;  // Seconds.

// A rub is one move of the finger over the mask; it adds or takes off one step of opacity.
constexpr Opacity kMaskOn = 245, kMaskOff = 10;
constexpr double kPercentPerRub = 0.4048, kPercentPerWipe = 0.7;

}  // namespace

void Spa::build() {
  const NodeSetup front{.z = kFrontPopUpZ};
  spaLayer = scene.addPopUp(kVeil, kFrontPopUpZ);
  spaLayer->addSprite("fairy_Pop_Spa.png", {375, 542});
  faceMask = spaLayer->addSprite("fairy_Mask_Use.png", {314, 525}, {.opacity = 0});
  for (int i : waterDrops.numbers()) {
    const Vec2 at = kWaterDrops[i];
    waterDrops[i] = spaLayer->addSprite("water_drop.png", at, {.opacity = 0});
    // The drops fall from the start but stay at zero opacity until the shower is used. The delay
    // is inside the loop, so drop 1 repeats after 0.8 s and drop 9 after 3.2 s.
    waterDrops[i]->run(forever(delay(0.3f * i), show(), moveTo(0.5f, at - Vec2{0, 20}), hide(), place(at)));
  }

  bowlBack = scene.addSprite("fairy_Bowl_Back.png", Vec2{364, 106} + kSlide, front);
  maskBowl = scene.addSprite("fairy_liq_Bowl.png", Vec2{364, 110} + kSlide, front);
  brushUp = scene.addSprite("fairy_Brush_up.png", Vec2{364, 106} + kSlide, front);
  for (int k : spaThumbs.numbers()) {
    spaThumbs[k] = scene.addSprite(format("fairy_spa_paneltool%d.png", k), kThumbs[k] + kSlide, front);
    heldSpaTools[k] =
        scene.addSprite(format("fairy_spa_usetool_%d.png", k), {}, {.z = kFrontPopUpZ, .visible = false});
  }
  spaThumbs[kShower]->setFlippedX(true);
  showerParticle =
      heldSpaTools[kShower]->addParticles("hand_spa_shower_s.plist", {150, 140}, {.z = 10, .visible = false});
  showerParticle->setDuration(kEndless);

  progressFrame = ProgressPanel::addTo(scene, {706, 483}, {.z = 100, .visible = false});
  progressFrame->progressBar->setPosition({20, 192});
}

void Spa::open() {
  spaLayer->run(delay(1), scaleTo(0.5f, 1, Ease::BackOut), sound("popup_open.mp3"));
  scene.bringIn(Phase::SpaBrush, 1.6f);
  scene.stepNo = Step::PickSpaTool;
}

void Spa::hint(float wait) { scene.hintHand->OneWayHandMove({370, 148}, {334, 500}, wait); }

void Spa::slideBrushGroup(Vec2 offset) {
  for (Sprite* part : {bowlBack, maskBowl, brushUp, spaThumbs[kBrush]}) part->run(slideBy(offset));
}

void Spa::bringInBrush() {
  roundNo = kBrush;
  slideBrushGroup(-kSlide);
  scene.touchmanage.after(1.1f);
  hint(1);
}

void Spa::sendAwayBrush() { slideBrushGroup(kSlide); }

void Spa::bringInNextTool() {
  // Relies on bringInBrush having set roundNo to 1: the calls go to 2, then 3, and a fourth would
  // run past the thumbs.
  spaThumbs[++roundNo]->run(slideBy(-kSlide));
  scene.touchmanage.after(1.1f);
}

void Spa::pickTool() {
  // The order of the tools is not checked here; one not yet brought in is still parked 1000 units
  // to the right.
  const int picked =
      spaThumbs.find([this](const Sprite* thumb) { return thumb->contains(scene.touchPoint); });
  if (!picked) return;

  pickedTool = picked;
  scene.hintHand->Tap_Sound();
  scene.touchLock = true;
  scene.homePos = spaThumbs[pickedTool]->position();
  spaThumbs[pickedTool]->setVisible(false);
  heldSpaTools[pickedTool]->setPosition(scene.homePos);
  heldSpaTools[pickedTool]->setVisible(true);
  progressFrame->setVisible(true);
  scene.stepNo = Step::SpaToolHeld;
}

void Spa::dragTool() {
  heldSpaTools[pickedTool]->setPosition(scene.touchPoint + (pickedTool == kShower ? kShowerGrip : Vec2{}));
  // The unseen probe, not the tool's picture, decides whether the finger is on the mask.
  if (!scene.carry(scene.dropTarget)->overlaps(faceMask)) return;
  switch (pickedTool) {
    case kBrush: return Brush_tool();
    case kShower: return Shower_tool();
    case kTissue: return Tissue_tool();
  }
}

void Spa::releaseTool() {
  progressFrame->setVisible(false);
  // The thumb comes back once the held sprite is home, so the two are not seen at once.
  scene.release(heldSpaTools[pickedTool], Step::PickSpaTool,
                sequence(hide(), [this] { spaThumbs[pickedTool]->setVisible(true); }));
  hint(0.6f);
}

void Spa::Brush_tool() {
  scene.playThrottled("cream.mp3", 1.07f);
  faceMask->setOpacity(faceMask->opacity() + 1);
  progressFrame->fill(kPercentPerRub);
  if (faceMask->opacity() < kMaskOn) return;

  faceMask->setOpacity(255);
  finishTool();
  scene.sendAway(Leaving::SpaBrush, 0.6f);
  scene.bringIn(Phase::NextSpaTool, 1.7f);
}

void Spa::Shower_tool() {
  if (faceMask->opacity() > kMaskOff) {
    scene.playThrottled("shower.mp3", 3.08f);
    for (Sprite* drop : waterDrops) drop->setOpacity(255);
    showerParticle->setVisible(true);
    faceMask->setOpacity(faceMask->opacity() - 1);
    return progressFrame->fill(kPercentPerRub);
  }
  showerParticle->setVisible(false);
  faceMask->setOpacity(0);
  finishTool();
  sendAwayThumb();
  scene.bringIn(Phase::NextSpaTool, 0.7f);
}

void Spa::Tissue_tool() {
  if (progressFrame->percentage() < 99) {
    scene.playThrottled("cotton_rub.mp3", 0.68f);
    return progressFrame->fill(kPercentPerWipe);
  }
  for (Sprite* drop : waterDrops) {
    drop->stopActions();
    drop->setOpacity(0);
  }
  finishTool();
  sendAwayThumb();
  close();
}

void Spa::finishTool() {
  Progress_Go();
  scene.stopToolSound();
  heldSpaTools[pickedTool]->run(moveTo(kFlightHome, scene.homePos), hide());
  spaThumbs[pickedTool]->run(delay(kFlightHome), show());
  scene.ToolCompleteParticle({285, 495}, 0, "tool_end_quog_5.plist");
  scene.stepNo = Step::PickSpaTool;
}

// Waits for the held tool to land and the thumb to show again, then slides the thumb out.
void Spa::sendAwayThumb() { spaThumbs[pickedTool]->run(delay(kFlightHome), slideWithSound(kSlide)); }

void Spa::Progress_Go() {
  // Shows a full bar for 0.1 s, and empties it for the next tool after it is hidden.
  progressFrame->setPercentage(100);
  progressFrame->run(delay(0.1f), hide(), [this] { progressFrame->setPercentage(0); });
}

void Spa::close() {
  spaLayer->run(delay(2), scaleTo(0.5f, 0, Ease::BackIn), sound("popup_close.mp3"), [this] {
    scene.touchLock = false;
    scene.panel.offer(kRibbon, forever(jelly(), delay(2.5f)));
  });
  scene.panel.hintAt(kRibbon, 2.5f);
  // Must follow finishTool, which has set the step to PickSpaTool.
  scene.stepNo = Step::PickTool;
}

}  // namespace quillmere::fairy

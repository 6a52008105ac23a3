/*
 * Dries her hair with the dryer and then combs it, both by the same stroke test against an unseen
 * hair sprite. Each stroke that hits moves the progress bar and the alpha of the hair slots
 * together, and the bar decides when the tool is done. `finishTool` then empties the bar for the
 * next tool, and the caller asks for the next hint, which opens the lock.
 */
#include "levels/rain_makeover/hair.h"

#include "levels/rain_makeover/girl_makeup.h"

namespace quillmere::rain_makeover {
namespace {

constexpr Vec2 kFromDryer{86, 733}, kFromComb{88, 589}, kToHair{532, 682};
constexpr Vec2 kTeeth{-20, -20};

// A stroke is one move of the finger with the tool's tip on the hair.
constexpr double kPercentPerStroke = 0.4, kAlphaPerStroke = 0.004;
// At 0.4 percent a stroke this is passed on stroke 248, at 99.2 percent, when the alpha has
// changed by 0.992.
constexpr float kDone = 99;

}  // namespace

ParticleSystem* addDryerParticle(Sprite& dryer) {
  return dryer.addParticles("hairDryer.plist", {-2, 71}, {.visible = false});
}

void Hair::build() {
  hairTarget = scene.addSprite("QOX_Wet_hair_use.png", {546, 684}, {.scale = 0.8f, .visible = false});
  // A child of the tool, so the stream follows the dryer without being moved itself.
  dryerParticle = addDryerParticle(*scene.tray.toolSprites[kDryer]);
  combParticle =
      scene.tray.toolSprites[kComb]->addParticles("head_hair TOGLEMYellow.plist", {3, 9}, {.visible = false});
  combParticle->setParticleColor({255, 255, 0});
}

void Hair::open() {
  scene.tray.slideIn(kFirstPage, 0.5f);
  // The hint waits until the tray's first page has had time to slide in.
  scene.askForDrag(kFromDryer, kToHair, 2.25f);
}

void Hair::startDryer() {
  scene.tray.takeOut();
  dryerParticle->setVisible(true);
  scene.loopSoundId = audio().loop("dryer.mp3");
  scene.stepNo = Step::DryerHeld;
}

void Hair::startComb() {
  scene.tray.takeOut();
  scene.stepNo = Step::CombHeld;
}

bool Hair::strokeWith(Vec2 tip) {
  // Done before the test, so the tool follows the finger even off the hair, where it has no
  // effect.
  scene.carry(scene.tray.held());
  // The tip and not the finger has to hit: with the comb, a finger at {552, 704} tests around
  // {532, 684}.
  if (!scene.placeTarget(scene.touchPoint + tip, 0.8f)->overlaps(hairTarget)) return false;
  scene.progressFrame->fill(kPercentPerStroke);
  return true;
}

void Hair::DryerTool() {
  if (!strokeWith(kNozzle)) return;
  changeAlpha(*scene.girlSkeleton, "Water drop_hair", -kAlphaPerStroke);
  if (scene.progressFrame->percentage() < kDone) return;

  // Clears the last trace of alpha that the strokes leave, since the bar stops short of 100.
  scene.girlSkeleton->hideSlots({"Water drop_hair"});
  finishTool(dryerParticle);
  scene.askForDrag(kFromComb, kToHair, 0.7f);
}

void Hair::CombTool() {
  if (!strokeWith(kTeeth)) return;
  scene.playThrottled("Hair_comb.mp3", 2.43f);
  combParticle->setVisible(true);
  changeAlpha(*scene.girlSkeleton, "Normal_hair", kAlphaPerStroke);
  // One hair fades in as fast as the other fades out, so the change follows the comb.
  changeAlpha(*scene.girlSkeleton, "Wet_hair_use", -kAlphaPerStroke);
  if (scene.progressFrame->percentage() < kDone) return;

  scene.girlSkeleton->showSlots({"Normal_hair"});
  scene.girlSkeleton->hideSlots({"Wet_hair_use"});
  finishTool(combParticle);
  scene.askForTap({84, 452}, 0.7f);
}

void Hair::releaseTool() {
  scene.tray.releaseTool();
  // Progress and alpha are kept, so the same drag is asked for again and the work goes on from
  // there.
  scene.hintHand->OneWayHandMove(scene.tray.pickedTool == kDryer ? kFromDryer : kFromComb, kToHair, 0.5f);
}

void Hair::finishTool(ParticleSystem* particle) {
  scene.stopToolSound();
  particle->setVisible(false);
  scene.toolEndParticle(hairTarget->position());
  scene.ProgreebarComeGo(Bar::Go, 0.5f);
  // `pickedTool` still names the tool that has just finished, so this must run before another one
  // is picked.
  scene.tray.putBack(scene.tray.movingOnFrom(scene.tray.pickedTool));
  scene.stepNo = Step::PickTool;
}

}  // namespace quillmere::rain_makeover

/*
 * Shows her face close up and lets a tissue wipe the dirt away. The finger picks the tissue at its
 * box, each move over the dirt takes a little of its opacity, and a release sends the tissue back
 * with the dirt as far gone as it was. At the end the pop-up stays open, because the make-up goes
 * on in it.
 */
#include "levels/rain_makeover/face.h"

#include "levels/rain_makeover/girl_makeup.h"

namespace quillmere::rain_makeover {
namespace {

constexpr Vec2 kBoxPlace{576, 328}, kSlide{500, 0};
constexpr Vec2 kFromBox{573, 333}, kToCheeks{384, 432};

}  // namespace

void Face::build() {
  closeUpLayer = scene.addLayer({.scale = 0});
  closeUpLayer->addSprite("QOX_Pop_up.png", {384, 542});
  closeUpLayer->addSprite("QOX_Girl_eyewhite.png", {334, 499});
  closeUpLayer->addSprite("QOX_Girl_eyeball.png", {333, 502});
  closeUpLayer->addSprite("QOX_Girl_face.png", {413, 510});
  closeUpEyelash = closeUpLayer->addSprite("QOX_Eyelash_Normal.png", {336, 504});
  closeUpLayer->addSprite("QOX_Girl_eyebrow_1.png", {330, 547});
  closeUpLips = closeUpLayer->addSprite("QOX_Girl_sad_lips.png", {328, 403});
  closeUpDirt = closeUpLayer->addSprite("QOX_Dirty_makeup.png", {334, 450});
  closeUpBlush = closeUpLayer->addSprite("QOX_Blush_use_1.png", {334, 450}, {.visible = false});

  // Waits off to the side by `kSlide`. `open` takes that offset away and `finish` adds it again,
  // so the two moves must stay equal.
  tissueBox = scene.addSprite("QOX_Tissue_boxThumb.png", kBoxPlace + kSlide);
  tissue = scene.addSprite("QOX_Tissue_use.png", kBoxPlace, {.visible = false});
}

void Face::open() {
  scene.openPopUp(closeUpLayer);
  tissueBox->run(delay(0.6f), moveBy(0.5f, -kSlide, Ease::BackOut));
  scene.askForDrag(kFromBox, kToCheeks, 1.1f);
  scene.stepNo = Step::PickTissue;
}

void Face::pickTissue() {
  // The box stays where it is and only lends its position to `homePos`, which is where the
  // separate tissue sprite returns to.
  if (!scene.pickUp(tissueBox, Step::TissueHeld)) return;
  tissue->setVisible(true);
  scene.ProgreebarComeGo(Bar::Come);
}

void Face::TissueTool() {
  scene.carry(tissue);
  // A small zone 20 units to the right of the finger does the wiping, so touching the dirt with
  // another part of the tissue does not count.
  if (!scene.placeTarget(scene.touchPoint + Vec2{20, 0}, 0.7f)->overlaps(closeUpDirt)) return;
  scene.playThrottled("QUV_towel_rub.mp3", 0.79f);
  // From opacity 255 the dirt takes 245 strokes, which fill 98 percent. `finish` sets the rest.
  scene.progressFrame->fill(0.4);
  if (rubOff(closeUpDirt)) finish();
}

void Face::releaseTissue() {
  scene.release(tissue, tissueBox, Step::PickTissue);
  scene.hintHand->OneWayHandMove(kFromBox, kToCheeks, 0.5f);
}

void Face::finish() {
  scene.stopToolSound();
  scene.toolEndParticle(closeUpDirt->position());
  scene.progressFrame->setPercentage(100);
  scene.ProgreebarComeGo(Bar::Go, 0.5f);
  closeUpLips->setPicture("QOX_Girl_normal_lips.png");
  tissue->run(scene.goHome(), hide());
  // The tissue is home after 0.7 s, the box leaves at 0.9 s, and the make-up opens at 1.6 s, when
  // the box is out of the way.
  tissueBox->run(delay(0.9f), moveBy(0.5f, kSlide, Ease::BackIn), delay(0.2f),
                 [this] { scene.makeup.open(); });
  // Neither a move nor the lifting of the finger does anything in this step, so the tissue's way
  // home is not disturbed.
  scene.stepNo = Step::Nothing;
}

}  // namespace quillmere::rain_makeover

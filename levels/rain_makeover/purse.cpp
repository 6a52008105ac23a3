/*
 * Runs the purse's pop-up from the tap that opens it to the tap that closes it. `stepNo` leads the
 * way: `spill` throws out the objects and brings the dryer, `DryerTool` dries the drops until none
 * remains, and then the objects are carried back one at a time. The scene's drop target is moved
 * along the way, and stands in turn for the tap area, the wind and the purse's mouth. A dryer or
 * object let go too early returns to its pick step, so the child can try again.
 */
#include "levels/rain_makeover/purse.h"

#include "levels/rain_makeover/girl_makeup.h"

namespace quillmere::rain_makeover {
namespace {

constexpr Vec2 kPursePlace{246, 439};
constexpr Vec2 kDryerPlace{598, 164}, kDryerAway{1098, 164};
constexpr Vec2 kFromDryer{598, 142}, kToDrops{533, 432}, kToPurse{267, 469};
constexpr float kTapScale = 2, kWindScale = 3.2f;  // Of the drop target.

constexpr Numbered<Vec2, 5> purseObjectTargets{{{556, 438}, {551, 340}, {443, 353}, {444, 478}, {514, 569}}};
// clang-format off
constexpr Numbered<Vec2, 16> kDrops{{
    {568, 481}, {586, 452}, {535, 416}, {512, 440}, {524, 365}, {555, 340}, {580, 338}, {430, 363},
    {451, 353}, {448, 373}, {443, 480}, {465, 482}, {491, 607}, {540, 604}, {514, 571}, {483, 561}}};
// clang-format on
// The drops take these in turn, so that neighbours do not drip in step.
constexpr float dropDelays[] = {0, 0.25f, 0.5f, 0.75f};

bool isOut(const Sprite* object) { return object->opacity() == kReady; }

// Slides a drop 20 units down, then carries it back up unseen. The drop at {568, 481} goes to y
// 461 in 2 s, is hidden, moves to y 501 in 0.2 s and shows again; its first round starts from 481
// itself.
Action drip(Vec2 from) {
  constexpr Vec2 kFall{0, 20};
  return forever(moveTo(2, from - kFall), delay(0.2f), hide(), moveTo(0.2f, from + kFall), show());
}

// Three sways of 0.2 s after a pause of 0.2 s, ending at scale 1 and angle 0. `purse` and
// `purseTop` both run it, so the two halves stay together.
Action swallow() {
  const auto sway = [](float scale, float angle) {
    return spawn(scaleTo(0.2f, scale), rotateTo(0.2f, angle));
  };
  return sequence(delay(0.2f), sway(1.05f, -5), sway(1.1f, 5), sway(1, 0));
}

}  // namespace

void Purse::build() {
  purseLayer = scene.addLayer({.scale = 0});
  purseLayer->addSprite("QOX_Bag_object_popup.png", {384, 542});
  purse = purseLayer->addSprite("QOX_Purse_open_closed.png", kPursePlace);
  for (int k : purseObjects.numbers())
    purseObjects[k] = purseLayer->addSprite(format("QOX_Obejct_%d.png", k), {252, 429}, {.scale = 0});
  for (int i : purseDrops.numbers())
    purseDrops[i] = purseLayer->addSprite("QOX_Water_drop_use.png", kDrops[i], {.opacity = 0});
  purseTop = purseLayer->addSprite("QOX_Purse_open_top.png", kPursePlace);

  purseDryer = scene.addSprite("QOX_Hair_dryer _use.png", kDryerAway);
  purseDryer->setGlobalZ(kInFront);
  purseDryerParticle = addDryerParticle(*purseDryer);
  purseDryerParticle->setGlobalZ(kInFront);
}

void Purse::offer() {
  scene.placeTarget({562, 439}, kTapScale);
  scene.askForTap({563, 426}, 0.7f);
  scene.stepNo = Step::TapWornPurse;
}

void Purse::tap() {
  if (!scene.dropTarget->contains(scene.touchPoint)) return;
  if (scene.stepNo == Step::TapWornPurse) return openPopUp();
  if (scene.stepNo == Step::OpenPurse) return spill();
  close();
}

void Purse::openPopUp() {
  scene.beginStep(Step::OpenPurse);
  scene.placeTarget({265, 496}, kTapScale);
  scene.bringToFront(purseLayer);
  scene.openPopUp(purseLayer, 0.3f);
  scene.askForTap({273, 475}, 0.5f);
}

void Purse::spill() {
  scene.beginStep(Step::PickPurseDryer);
  purse->setPicture("QOX_Purse_open_back.png");
  for (int k : purseObjects.numbers())
    purseObjects[k]->run(delay(0.2f * k), sound("jump_once.mp3"),
                         spawn(jumpTo(0.5f, purseObjectTargets[k], 160), scaleTo(0.4f, 1)));
  // Drops are counted from 1, so drop 6 takes the delay at index (6 - 1) % 4 = 1, which is 0.25 s.
  // They drip unseen at first and fade in at 1.7 s, once the fifth object has landed at 0.2 * 5 +
  // 0.5 = 1.5 s.
  for (int i : purseDrops.numbers()) {
    purseDrops[i]->run(delay(dropDelays[(i - 1) % std::ssize(dropDelays)]), drip(kDrops[i]));
    purseDrops[i]->run(delay(1.7f), fadeIn(0.1f));
  }
  purseDryer->run(delay(2), moveTo(0.5f, kDryerPlace, Ease::BackOut));
  scene.askForDrag(kFromDryer, kToDrops, 2.5f);
}

void Purse::pickDryer() {
  if (scene.pickUp(purseDryer, Step::PurseDryerHeld)) scene.ProgreebarComeGo(Bar::Come);
}

void Purse::DryerTool() {
  scene.carry(purseDryer);
  // The wind is the drop target, set off from the finger by the nozzle: a touch at {633, 420} puts
  // it at {533, 440}. Several drops may lie in it and be dried by the same move.
  const Sprite* wind = scene.placeTarget(scene.touchPoint + kNozzle, kWindScale);
  for (Sprite* drop : purseDrops) {
    if (!remains(drop) || !drop->overlaps(wind)) continue;
    scene.playThrottled("dryer.mp3", 5.46f);
    purseDryerParticle->setVisible(true);
    scene.progressFrame->fill(0.05208);
    rubOff(drop, 2, 20);
  }
  if (!purseDrops.find(remains)) finishDrying();
}

void Purse::releaseDryer() {
  purseDryerParticle->setVisible(false);
  scene.release(purseDryer, purseDryer, Step::PickPurseDryer);
  scene.hintHand->OneWayHandMove(kFromDryer, kToDrops, 0.5f);
}

void Purse::finishDrying() {
  scene.stopToolSound();
  purseDryerParticle->setVisible(false);
  scene.ProgreebarComeGo(Bar::Go, 0.2f);
  purseDryer->run(scene.goHome(), delay(0.1f), moveTo(0.5f, kDryerAway, Ease::BackIn));
  // This target serves both the objects on their way in and the last tap, which closes the purse.
  scene.placeTarget({264, 486}, kWindScale);
  scene.askForDrag(purseObjects[1]->position(), kToPurse, 1.3f);
  scene.stepNo = Step::PickObject;
}

void Purse::pickObject() {
  for (Sprite* object : purseObjects) {
    if (!isOut(object) || !scene.pickUp(object, Step::ObjectHeld)) continue;
    purseItem = object;
    purseItem->setGlobalZ(kForemost);
    return;
  }
}

void Purse::PurseItemsTool() {
  if (!scene.carry(purseItem)->overlaps(scene.dropTarget)) return;
  purseItem->setGlobalZ(kInFront);
  // This must come before the search below: the last object would otherwise still count as out,
  // and the purse would not get to its closing step.
  purseItem->setOpacity(kUsed);
  purseItem->run(spawn(rotateBy(0.5f, 360), jumpTo(0.5f, {252, 431}, 120), scaleTo(0.5f, 0)));
  playSound("item_selection.mp3");
  scene.toolEndParticle({260, 495});
  purse->run(swallow());
  purseTop->run(swallow());

  if (purseObjects.find(isOut)) {
    scene.touchmanage.after(1);
    scene.stepNo = Step::PickObject;
  } else {
    scene.askForTap({266, 469}, 1.1f);
    scene.stepNo = Step::ClosePurse;
  }
}

void Purse::releaseObject() {
  purseItem->setGlobalZ(kInFront);
  scene.release(purseItem, purseItem, Step::PickObject);
  scene.hintHand->OneWayHandMove(scene.homePos, kToPurse, 0.5f);
}

void Purse::close() {
  scene.beginStep(Step::PickTool);
  purse->setPicture("QOX_Purse_open_closed.png");
  scene.closePopUp(purseLayer, 0.2f, 0.5f, scene.tray.movingOnFrom(kTowel));
  scene.askForTap({88, 592}, 0.6f);
}

}  // namespace quillmere::rain_makeover

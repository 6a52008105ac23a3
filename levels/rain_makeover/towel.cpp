/*
 * Slides a towel in and, while it is dragged, rubs three splashes of mud away. Each splash is kept
 * twice, as a skeleton slot that is seen and as a hidden sprite whose opacity says how much is
 * left, and both fade together. Once no sprite has any left, the tool is put back and the purse is
 * offered.
 */
#include "levels/rain_makeover/towel.h"

#include "levels/rain_makeover/girl_makeup.h"

namespace quillmere::rain_makeover {
namespace {

constexpr Numbered<Vec2, 3> kSpots{{{465, 474}, {573, 495}, {525, 274}}};
constexpr Vec2 kFromTowel{92, 730};

}  // namespace

void Towel::build() {
  for (int spot : spotSensors.numbers())
    spotSensors[spot] = scene.addSprite("CloseNormal.png", kSpots[spot], {.scale = 1.4f, .visible = false});
}

void Towel::open() {
  scene.tray.slideIn(kSecondPage, 0.2f);
  scene.askForDrag(kFromTowel, {477, 455}, 1.7f);
  scene.stepNo = Step::PickTool;
}

void Towel::start() {
  scene.tray.takeOut();
  scene.stepNo = Step::TowelHeld;
}

void Towel::TowelTool() {
  const Sprite* towel = scene.carry(scene.tray.held());
  for (int spot : spotSensors.numbers())
    if (remains(spotSensors[spot]) && towel->overlaps(spotSensors[spot])) wipe(spot);
  if (!spotSensors.find(remains)) finish();
}

void Towel::wipe(int spot) {
  const std::string mud = format("mud_%d", spot);
  scene.playThrottled("towel_face_clean.mp3", 0.71f);
  scene.progressFrame->fill(0.136);
  changeAlpha(*scene.girlSkeleton, mud, -0.004);
  // Until the sensor is used up the slot only fades; then it is hidden outright, whatever alpha it
  // still has.
  if (!rubOff(spotSensors[spot])) return;
  scene.girlSkeleton->hideSlots({mud});
  scene.toolEndParticle(kSpots[spot]);
}

void Towel::release() {
  scene.tray.releaseTool();
  scene.hintHand->OneWayHandMove(kFromTowel, kSpots[spotSensors.find(remains)], 0.5f);
}

void Towel::finish() {
  scene.stopToolSound();
  scene.progressFrame->setPercentage(100);
  scene.ProgreebarComeGo(Bar::Go, 0.2f);
  scene.tray.putBack();
  scene.purse.offer();
}

}  // namespace quillmere::rain_makeover

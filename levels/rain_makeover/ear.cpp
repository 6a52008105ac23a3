/*
 * Runs the ear pop-up: the swab is picked, rubbed over the drops until none is left, and sent home
 * while the pop-up closes. The opacity of each drop is the only record of what is still wet, so a
 * release in the middle loses no work. When the last drop goes, control passes to the dress.
 */
#include "levels/rain_makeover/ear.h"

#include "levels/rain_makeover/girl_makeup.h"

namespace quillmere::rain_makeover {
namespace {

constexpr Numbered<Vec2, 4> kDrops{{{282, 469}, {361, 558}, {376, 492}, {406, 661}}};
constexpr Vec2 kSwabPlace{598, 164}, kSlide{500, 0};
constexpr Vec2 kFromSwab{601, 141};

}  // namespace

void Ear::build() {
  earLayer = scene.addLayer({.scale = 0});
  earLayer->addSprite("QOX_Ear_cleaning_popup.png", {384, 542});
  for (int k : earDrops.numbers())
    earDrops[k] = earLayer->addSprite(format("QOX_Ear_Water_drop_%d.png", k), kDrops[k]);
  swabThumb = scene.addSprite("QOX_Cotton_swab_thumb_3.png", kSwabPlace + kSlide);
  // `open` raises the pop-up to this global z, so the thumb and the swab need it too, or they
  // would be covered.
  swabThumb->setGlobalZ(kInFront);
  swab = scene.addSprite("QOX_Cotton_swab_use.png", kSwabPlace, {.visible = false});
  swab->setGlobalZ(kInFront);
}

void Ear::open() {
  scene.bringToFront(earLayer);
  scene.openPopUp(earLayer);
  swabThumb->run(delay(0.6f), moveBy(0.5f, -kSlide, Ease::BackOut));
  scene.askForDrag(kFromSwab, {299, 463}, 1.1f);
  scene.stepNo = Step::PickSwab;
}

void Ear::pickSwab() {
  // The thumb is what gets tested even after it has been hidden, and `homePos` comes from it, so
  // the swab always returns to the same spot.
  if (!scene.pickUp(swabThumb, Step::SwabHeld)) return;
  swabThumb->setVisible(false);
  swab->setVisible(true);
  scene.ProgreebarComeGo(Bar::Come);
}

void Ear::CottonSwabTool() {
  scene.carry(swab);
  for (Sprite* drop : earDrops) {
    if (!remains(drop) || !drop->overlaps(swab)) continue;
    scene.playThrottled("EJQ_cotton_rub.mp3", 0.63f);
    // A drop of opacity 255 is gone after 245 rubs, and 4 x 245 x 0.102 is 99.96, so the bar is
    // nearly full when the last one dries.
    scene.progressFrame->fill(0.102);
    if (rubOff(drop)) scene.toolEndParticle(drop->position());
  }
  if (!earDrops.find(remains)) close();
}

void Ear::releaseSwab() {
  scene.release(swab, swab, Step::PickSwab);
  scene.hintHand->OneWayHandMove(kFromSwab, kDrops[earDrops.find(remains)], 0.5f);
}

void Ear::close() {
  scene.stopToolSound();
  scene.progressFrame->setPercentage(100);
  scene.ProgreebarComeGo(Bar::Go, 0.2f);
  swab->run(scene.goHome(), hide());
  // `goHome` takes 0.2 + 0.5 s, so the thumb appears just as the swab arrives and hides.
  swabThumb->run(delay(0.7f), show(), delay(0.2f), moveBy(0.5f, kSlide, Ease::BackIn));
  scene.closePopUp(earLayer, 1.4f, 1.7f, scene.tray.movingOnFrom(kEar));
  // The pop-up has shrunk after 1.4 + 0.3 = 1.7 s, just before this opens the lock. The step
  // changes at once, so `close` cannot run twice.
  scene.dress.offer(1.8f);
}

}  // namespace quillmere::rain_makeover

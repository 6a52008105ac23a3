/*
 * Mixes the batter by hand: the grinder is picked up, dropped into the bowl and rubbed about until
 * enough strokes are counted. awaitPick(), pick(), drag() and release() handle the carrying, after
 * which awaitRub() waits for a press on the grinder and startRub() lets rub() take over. Each
 * counted stroke advances the progress bar and the look of the batter, which is drawn by the
 * bowl's milk sprite. finish() ends the rubbing and sends the tool away.
 */
#include "levels/cake/grinder.h"

#include "levels/cake/cake_making_view.h"

namespace quillmere::cake {
namespace {

constexpr const char* kStill = "QMCM_grinder_use_01.png";
constexpr const char* kWhirling = "QMCM_grinder_use_02.png";
// From streaky to smooth.
constexpr NumberedName kBatter = "QMCM_GrinderAnimation_%d.png";
// Strokes 0 to 62 show picture 1, and the last ones, from 189 to 239, show picture 4. More strokes
// in total would call for a picture 5.
constexpr int kStrokes = 240, kStrokesPerPicture = 63;
// 240 strokes add up to 97.92 percent; finish() sets the bar to the full 100.
constexpr double kPercentPerStroke = 0.408;

// A value beyond an edge comes to rest a little inside it.
float keepBetween(float value, float low, float high, float inset) {
  if (value > high) return high - inset;
  if (value < low) return low + inset;
  return value;
}

Vec2 keepInBowl(Vec2 point) { return {keepBetween(point.x, 163, 275, 3), keepBetween(point.y, 495, 517, 2)}; }

}  // namespace

void Grinder::build() {
  progressFrame = ProgressPanel::addTo(scene, {-460, 512}, {.z = 100});
  grindArea = scene.addSprite(kBatter(1), {199, 434}, {.visible = false});
  grinderThumb = scene.addSprite("QMCM_grinder_thumb.png", Vec2{590, 385} + kOffRight);
  grinder = scene.addSprite(kStill, parkPos);
  grinderBowlFront = scene.addSprite("QMCM_bowl_up.png", kBowlHome, {.visible = false});
}

void Grinder::bringIn() {
  grinderThumb->run(comeFrom(kOffRight), [this] { awaitPick(); });
}

void Grinder::awaitPick() {
  scene.hintCarry(grinderThumb->position());
  scene.stepNo = Step::PickGrinder;
}

void Grinder::pick() {
  if (scene.takeTap(grinderThumb, Step::GrinderHeld))
    scene.takeUp(grinder, grinderThumb, grinderThumb->position());
}

void Grinder::drag() {
  if (!scene.carryToDropZone(grinder, 0)) return;
  grinder->run(hopTo({215, 502}), picture(kWhirling), [this] {
    grinderBowlFront->setVisible(true);
    awaitRub();
  });
}

void Grinder::release() {
  scene.putBack(grinder, grinderThumb, [this] { awaitPick(); });
}

void Grinder::awaitRub() {
  // The hand sweeps 150 to either side of x = 215, where the grinder was dropped.
  scene.hintHand->TwoWayMove({65, 502}, {365, 502});
  scene.stepNo = Step::TapGrinder;
}

void Grinder::startRub() {
  if (!grinder->contains(scene.touchPoint)) return;
  scene.stepNo = Step::Grinding;
  scene.hintHand->Hand_Stop();
  progressFrame->ProgressPanel_Come();
}

void Grinder::rub() {
  grinder->setPosition(keepInBowl(scene.touchPoint));
  // Movement counts as a stroke only while the grinder touches the invisible grindArea.
  if (!grinder->overlaps(grindArea)) return;

  scene.playThrottled("butter_apply.mp3", 1.15f);
  progressFrame->fill(kPercentPerStroke);
  // Needed for the first stroke; repeating it merely hides what is hidden already.
  scene.bowl.blend();
  scene.bowl.bowlMilk->setPicture(kBatter(1 + strokes / kStrokesPerPicture));
  if (++strokes == kStrokes) finish();
}

void Grinder::finish() {
  // Comes first, so that the step has left Grinding before the grinder flies off.
  scene.stepNo = Step::Busy;
  scene.stopToolSound();
  progressFrame->setPercentage(100);
  progressFrame->ProgressPanel_Go(0.5f);
  grinderBowlFront->setVisible(false);
  grinder->setPicture(kStill);
  grinder->run(delay(0.1f), scene.flyHome(), hide(), [this] {
    grinderThumb->setVisible(true);
    grinderThumb->run(scene.ToolOut(Phase::Grinder, 0.2f));
  });
  scene.ToolCompleteParticle(kBowlHome);
}

}  // namespace quillmere::cake

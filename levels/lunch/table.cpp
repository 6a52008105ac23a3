/*
 * Runs the clean-up as a chain: plates are tapped away, then the sponge and the tissue are each
 * brought in, picked up, rubbed and sent off. Opacity is the working state: the sponge lowers the
 * dust's while raising the bubbles', and the tissue lowers the bubbles' again until none counts as
 * soapy. The two tools share their rubbing code, with scene.loopSoundId holding the sound from
 * pick to release or finish. Each stage starts the next by a callback, and the last one brings in
 * the menu card.
 */
#include "levels/lunch/table.h"

#include <algorithm>

#include "levels/lunch/lunch_view.h"

namespace quillmere::lunch {
namespace {

constexpr Vec2 kTablePlace{384, 200.297f};
constexpr Numbered<Vec2, 2> kPlatePlaces{{{348.488f, 344.615f}, {582.749f, 205.975f}}};
constexpr Numbered<Vec2, 14> kBubblePlaces{{{201, 256},
                                            {304, 301},
                                            {506, 370},
                                            {442, 133},
                                            {655, 201},
                                            {375, 227},
                                            {653, 322},
                                            {348, 373},
                                            {102, 342},
                                            {208, 340},
                                            {458, 290},
                                            {556, 313},
                                            {411, 336},
                                            {274, 195}}};

// At these opacities the dust and a bubble count as gone.
constexpr Opacity kCleanDust = 10, kWipedBubble = 50;
constexpr int kMovesForAStep = 2;  // Of the sponge, to take one step of opacity off the dust.
// How much the bar grows with each step of opacity, in per cent.
constexpr double kSpongeProgress = 0.4018, kTissueProgress = 0.03484285714285714;

bool soapy(const Sprite* bubble) { return bubble->opacity() > kWipedBubble; }

// Nothing is clamped, so the callers have to keep the sum within 0 to 255. They stop in time: the
// dust at 10, a bubble at 50 going down, and going up it gains no more than the dust loses.
void changeOpacity(Sprite* sprite, int by) {
  sprite->setOpacity(static_cast<Opacity>(sprite->opacity() + by));
}

}  // namespace

void Table::build() {
  scene.addSprite("LunchV_table_01.png", kTablePlace);
  tableDust = scene.addSprite("LunchV_table_dust.png", kTablePlace);
  for (int i : dirtyPlates.numbers())
    dirtyPlates[i] = {.sprite = scene.addSprite(format("LunchV_dirty_plate_0%d.png", i), kPlatePlaces[i]),
                      .arrow = HintArrow::addTo(scene, {.z = 100, .anchor = Vec2{0.5f, 0}})};
  for (int i : soapBubbles.numbers())
    soapBubbles[i] = scene.addSprite("LunchV_bubble.png", kBubblePlaces[i], {.opacity = 0});

  sponge = scene.addSprite("LunchV_sponge.png", Vec2{123.689f, 132.784f} + kLeft);
  spongeFoam = sponge->addParticles("BrushBubble.plist", {61, 87}, {.z = -1, .visible = false});
  spongeFoam->setDuration(kEndless);
  tissue = scene.addSprite("LunchV_tissue.png", Vec2{102.496f, 146.423f} + kLeft);
}

void Table::start() {
  for (const Plate& plate : dirtyPlates) plate.arrow->ArrowIndication(plate.sprite->position());
  scene.lockFor(0.6f);
}

void Table::takePlates() {
  for (int i : dirtyPlates.numbers()) {
    Plate& plate = dirtyPlates[i];
    // A taken plate may still be sliding away, so it must not count twice.
    if (plate.taken || !scene.touched(plate.sprite)) continue;
    plate.taken = true;
    plate.arrow->park();
    scene.randompart(plate.sprite->position());
    plate.sprite->run(slideWithSound(kLeft));

    if (std::ranges::all_of(dirtyPlates, &Plate::taken)) {
      scene.touchLock = true;
      scene.stepNo = Step::PickSponge;
      scene.busyAnchor->run(delay(1), [this] { bringIn(sponge, tableDust); });
    } else {
      scene.lockFor(1.1f);
    }
  }
}

void Table::bringIn(Sprite* tool, const Sprite* target) {
  tool->run(slideWithSound(kRight));
  scene.offerAfter(*scene.busyAnchor, 1, scene.dragHint(tool, target));
}

// The loop is silent until the tool first does some good.
void Table::startRubbing(const std::string& loop) {
  // Each pick starts a new loop under this one id, so the release or the finish must stop it
  // first, or it could no longer be reached.
  scene.loopSoundId = audio().loop(loop);
  audio().pause(scene.loopSoundId);
  scene.progressFrame->ProgressPanel_Come();
}

void Table::interruptRubbing(Sprite* tool, const Sprite* target) {
  audio().stop(scene.loopSoundId);
  scene.busyAnchor->run(delay(0.5f), scene.dragHint(tool, target));
}

void Table::finishRubbing(Sprite* tool, float leavesAfter, Action next) {
  audio().stop(scene.loopSoundId);
  scene.progressFrame->ProgressPanel_Go(1, Ease::BackOut);
  // The slide out is relative, so the tool has to be home before it starts: the way takes 0.5 s
  // and leavesAfter is at least that, 1 for the sponge and 0.5 for the tissue.
  tool->run(moveTo(0.5f, scene.homePos));
  scene.busyAnchor->run(
      delay(leavesAfter), [tool] { tool->run(slideWithSound(kLeft)); }, delay(1), std::move(next));
}

void Table::pickSponge() {
  if (scene.pickUp(sponge, Step::SpongeHeld)) startRubbing("rubbing_soap.mp3");
}

void Table::Tool1_Action() {
  if (!scene.carryOnto(sponge, tableDust)) return;
  audio().resume(scene.loopSoundId);
  spongeFoam->setVisible(true);
  // The count is not reset between pick-ups, so an odd move carries over.
  if (++spongeMoves % kMovesForAStep != 0) return;

  changeOpacity(tableDust, -1);
  for (Sprite* bubble : soapBubbles) changeOpacity(bubble, +1);
  // Dust that starts at 255 needs 245 steps to reach 10, which is 490 moves, and 245 x 0.4018
  // fills about 98 per cent.
  scene.progressFrame->fill(kSpongeProgress);
  if (tableDust->opacity() <= kCleanDust) finishSponge();
}

void Table::finishSponge() {
  tableDust->setOpacity(0);
  spongeFoam->setVisible(false);
  // The bubbles have risen only as far as the dust fell; the tissue's progress needs them to start
  // at 255.
  for (Sprite* bubble : soapBubbles) bubble->setOpacity(255);
  scene.randompart(tableDust->position());
  finishRubbing(sponge, 1, [this] { bringIn(tissue, soapBubbles[1]); });
  scene.stepNo = Step::PickTissue;
}

void Table::releaseSponge() {
  scene.release(sponge, Step::PickSponge);
  interruptRubbing(sponge, tableDust);
  spongeFoam->setVisible(false);
}

void Table::pickTissue() {
  if (!scene.pickUp(tissue, Step::TissueHeld)) return;
  startRubbing("Tissue_SFX.mp3");
  for (Sprite* bubble : soapBubbles)
    if (soapy(bubble)) bubble->run(pulse(0.9f));
}

void Table::Tool2_Action() {
  tissue->setPosition(scene.touchPoint);
  for (Sprite* bubble : soapBubbles)
    if (soapy(bubble) && tissue->overlaps(bubble)) wipe(bubble);
  if (std::ranges::any_of(soapBubbles, soapy)) return;
  finishRubbing(tissue, 0.5f, [this] { scene.menuCard.bringInTableCard(); });
  scene.stepNo = Step::TapCard;
}

void Table::wipe(Sprite* bubble) {
  changeOpacity(bubble, -1);
  // A bubble takes 205 steps from 255 down to 50, so 14 bubbles take 2870, and 2870 x 0.034843
  // comes to about 100 per cent.
  scene.progressFrame->fill(kTissueProgress);
  audio().resume(scene.loopSoundId);
  if (soapy(bubble)) return;
  bubble->setOpacity(0);
  bubble->stopActions();
  scene.randompart(bubble->position());
}

void Table::releaseTissue() {
  scene.release(tissue, Step::PickTissue);
  interruptRubbing(tissue, soapBubbles[1]);
  for (Sprite* bubble : soapBubbles) {
    bubble->stopActions();
    // The pulse may have been cut off in mid-beat, so the size is put back.
    bubble->setScale(1);
  }
}

}  // namespace quillmere::lunch

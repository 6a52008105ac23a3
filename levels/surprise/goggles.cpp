/*
 * Moves the goggles by drag from the face to the table and later back. On the face they are a slot
 * of the skeleton, off it a sprite, and wear swaps the two. A drag that reaches its target leads
 * on to the eye drops or, on the way back, to the cake; one let go short of it flies back and sets
 * the earlier pick step again.
 */
#include "levels/surprise/goggles.h"

#include "levels/surprise/cleaning_decoration_view.h"

namespace quillmere::surprise {
namespace {

constexpr Vec2 kOnFace{484.35f, 720.79f}, kOnTable{644.1f, 349.27f};
constexpr Target kTable{{630.78f, 362.31f}}, kFace{{472.06f, 716.95f}};
constexpr Vec2 kHandOnFace{483.33f, 686.25f};

}  // namespace

void Goggles::build() {
  gogglesSprite = scene.addSprite("Goggles_bdcvjexo.png", kOnFace, {.visible = false});
}

void Goggles::wear(bool worn) {
  gogglesSprite->setVisible(!worn);
  scene.boySkeleton->setSlotAlpha("Goggle_Use_1", worn ? 1 : 0);
}

void Goggles::hintToTable() { scene.OneWayHand({kHandOnFace, Vec2{667.65f, 277.11f}}); }

void Goggles::pickOffFace() {
  // The sprite is unseen here, but it waits at the worn goggles' place and serves as their touch
  // area.
  if (!gogglesSprite->contains(scene.touchPoint)) return;
  scene.takeTouch(Step::GogglesToTable);
  // Here rather than with the hint, which a quick child does not wait for.
  scene.aimAt(kTable);
  wear(false);
}

void Goggles::dragToTable() {
  scene.carryWithProbe(gogglesSprite);
  if (!scene.reachesTarget()) return;
  scene.acceptDrop(Step::EyeDropper);
  scene.boySkeleton->hideSlots({"Eye close"});
  gogglesSprite->run(jumpTo(1, kOnTable, 100), sound("button_touch_Wood.mp3"),
                     [this] { scene.eyeDrops.start(); });
  scene.ToolCompleteParticle({634.88f, 346.96f}, kSmallBurst, 1);
}

void Goggles::returnToFace() {
  scene.stepNo = Step::PickGogglesOffFace;
  // The skeleton's goggles come back only when the sprite has landed, or two pairs would show.
  scene.sendHome(gogglesSprite, kOnFace, [this] {
    wear(true);
    hintToTable();
  });
}

void Goggles::hintToFace() { scene.OneWayHand({{660.48f, 317.03f}, kHandOnFace}); }

void Goggles::pickOffTable() {
  if (!gogglesSprite->contains(scene.touchPoint)) return;
  scene.takeTouch(Step::GogglesToFace);
  scene.aimAt(kFace);
}

void Goggles::dragToFace() {
  scene.carryWithProbe(gogglesSprite);
  if (!scene.reachesTarget()) return;
  scene.acceptDrop(Step::TapCake);
  gogglesSprite->run(jumpTo(1, {471.04f, 729.24f}, 100), sound("button_touch_Wood.mp3"), [this] {
    wear(true);
    scene.cake.start();
  });
  scene.ToolCompleteParticle({476.16f, 717.72f}, kSmallBurst, 1);
}

void Goggles::returnToTable() {
  scene.stepNo = Step::PickGogglesOffTable;
  // Off the face the sprite stays the visible pair, so nothing is swapped.
  scene.sendHome(gogglesSprite, kOnTable, [this] { hintToFace(); });
}

}  // namespace quillmere::surprise

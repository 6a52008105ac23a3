/*
 * Runs the last stage, in which two objects are tapped and three tubes are dragged. touch() either
 * tidies a tapped object at once or takes hold of a tube; a held tube then follows dragTube()
 * until it meets the rack or releaseTube() sends it home. Each finished step comes to hintOrEnd(),
 * which points out the next object or, when none is left, completes the level.
 */
#include "levels/lab/desk.h"

#include <utility>

#include "levels/lab/lab_cleaning.h"

namespace quillmere::lab {
namespace {

constexpr Vec2 deskObjectPos[] = {
    {464.532f, 461.845f}, {675.052f, 476.141f}, {577.54f, 472.85f}, {603.14f, 431.4f}, {717.82f, 435.24f}};
constexpr Vec2 kInTheRack[] = {{54.86f, 96.06f}, {84.55f, 92.22f}, {113.22f, 92.99f}};
constexpr int kHeldTubeZ = 5;
constexpr int kTidied = 2;  // The second number in the name of an object's picture.

}  // namespace

void Desk::build() {
  deskObjects = addMovables(scene, "LC_Tap_Obejct_use_%d_1.png", deskObjectPos);
  Sprite* rack = deskObjects[kRack].sprite;
  object2Items = addNumbered(*rack, "LC_Set_object_1_%d.png", kInTheRack, {.visible = false});
  object2Cover = rack->addSprite("LC_Tap_Obejct_use_2_3.png", {73, 62}, {.visible = false});
}

void Desk::start() {
  scene.stage = Stage::Desk;
  hint();
}

// Books and rack can be tapped in either order, but a tube has to wait for the rack's cover, which
// tidy() shows only after the rack's wobble.
bool Desk::usable(int object) const {
  return deskObjects[object].left() && (object <= kRack || object2Cover->visible());
}

void Desk::hint() {
  for (int object : deskObjects.numbers()) {
    if (!usable(object)) continue;
    const Vec2 home = deskObjects[object].home;
    return object <= kRack ? scene.hintHand->HandTapEffect(home)
                           : scene.hintHand->OneWayHandMove(home, {684.03f, 523.51f});
  }
}

void Desk::touch() {
  for (int object : deskObjects.numbers()) {
    if (!usable(object) || !deskObjects[object].sprite->contains(scene.touchPoint)) continue;
    scene.hintHand->Hand_Stop();
    if (object <= kRack) return tidy(object);
    heldObject = object;
    // The lock sends the finger's further moves and its release here; a mere tap on books or rack
    // leaves it off.
    scene.touchLock = true;
    // Two flights home would add up, and could carry the tube off the screen.
    return deskObjects[object].catchHold(kHeldTubeZ);
  }
}

void Desk::tidy(int object) {
  Movable& thing = deskObjects[object];
  playSound(kTapSound);
  // Marked before the wobble starts, so a second tap during it finds the object no longer usable.
  thing.putAway = true;
  thing.sprite->setPicture(format("LC_Tap_Obejct_use_%d_%d.png", object, kTidied));
  scene.Tool_Particle(thing.home);
  thing.sprite->run(jelly(), [this, object] {
    if (object == kRack) object2Cover->setVisible(true);
    hintOrEnd();
  });
}

void Desk::dragTube() {
  if (scene.carryObject(deskObjects[heldObject])->overlaps(deskObjects[kRack].sprite)) Tool10_Move_Obj_Set();
}

void Desk::Tool10_Move_Obj_Set() {
  // This also drops the touch lock, so later moves of the same finger can't count the tube twice.
  scene.putObjectAway(deskObjects[heldObject]);
  // The rack fills in the order of the pictures, whichever tube was brought: the first to arrive
  // shows item 0, the third item 2.
  object2Items[object2Count++]->setVisible(true);
  scene.Tool_Particle(deskObjects[kRack].home);
  hintOrEnd();
}

void Desk::releaseTube() {
  scene.releaseObject(deskObjects[heldObject], [this] { hint(); });
}

void Desk::hintOrEnd() {
  if (firstLeft(deskObjects)) return hint();
  // The books may stop wobbling just after the last tube has gone in.
  if (std::exchange(ended, true)) return;
  scene.busyAnchor->run(delay(1), [this] { scene.Level_Complete(); });
}

}  // namespace quillmere::lab

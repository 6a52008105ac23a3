/*
 * Runs the game of matching four objects to their shadows, from the tray's arrival until the desk
 * takes over. pickThumb stores the number of the touched object in heldThumb, and dragThumb and
 * releaseThumb use it as an index, so they need a successful pick first. A match goes through
 * Tool9_Obj_Set to onThumbSettled, which gives the next hint or sends the tray away.
 */
#include "levels/lab/shelf.h"

#include <utility>

#include "levels/lab/lab_cleaning.h"

namespace quillmere::lab {
namespace {

constexpr Vec2 shelfThumbPos[] = {
    {202.343f, 69.562f}, {324.976f, 74.31f}, {449.202f, 71.82f}, {566.476f, 76.667f}};
// Place n belongs to thumb n, so both lists must keep the same order.
constexpr Numbered<Vec2, 4> shelfShadowPos{
    {{103.605f, 530.904f}, {257.979f, 507.017f}, {354.673f, 486.527f}, {463.06f, 590.557f}}};
constexpr Vec2 kTrayIn{384, 80}, kTrayOut{384, -500};

}  // namespace

void Shelf::build() {
  shadowPanel = scene.addSprite("LC_Down_Shadow_Panel.png", kTrayOut, {.z = kRestingZ});
  shelfThumbs = addMovables(scene, "LC_Panal_Thumb_%d.png", shelfThumbPos, {.z = kRestingZ});
  for (int n : shelfThumbs.numbers()) {
    // Each thumb waits at its own x but at the tray's hidden height of -500, so that in start it
    // rises straight up beside the tray in the same 0.5 s.
    shelfThumbs[n].sprite->setPosition({shelfThumbs[n].home.x, kTrayOut.y});
    shelfShadows[n] = scene.addSprite(format("LC_Shadow_Thumb_%d.png", n), shelfShadowPos[n],
                                      {.z = kRestingZ, .visible = false});
  }
}

void Shelf::start() {
  scene.stage = Stage::Shelf;
  shadowPanel->run(sound(kSlideSound), moveTo(0.5f, kTrayIn), [this] { hint(); });
  for (const Movable& thumb : shelfThumbs) thumb.sprite->run(moveTo(0.5f, thumb.home));
  for (Sprite* shadow : shelfShadows) shadow->setVisible(true);
}

void Shelf::hint() {
  if (const int n = shelfThumbs.find(std::mem_fn(&Movable::left)))
    scene.hintHand->OneWayHandMove(shelfThumbs[n].home, shelfShadowPos[n]);
}

void Shelf::pickThumb() {
  if (!scene.busyAnchor->idle()) return;
  heldThumb = shelfThumbs.find([this](const Movable& thumb) { return thumb.canBeTakenAt(scene.touchPoint); });
  if (!heldThumb) return;
  scene.touchLock = true;
  scene.hintHand->Hand_Stop();
  playSound(kTapSound);
  shelfThumbs[heldThumb].sprite->setZ(kHeldZ);
}

void Shelf::dragThumb() {
  if (scene.carryObject(shelfThumbs[heldThumb])->overlaps(shelfShadows[heldThumb])) Tool9_Obj_Set();
}

void Shelf::releaseThumb() {
  scene.releaseObject(shelfThumbs[heldThumb], [this] { hint(); });
}

void Shelf::Tool9_Obj_Set() {
  Sprite* shadow = shelfShadows[heldThumb];
  playSound("Dust_Put.mp3");
  shadow->setPicture(format("LC_Shadow_Use_%d.png", heldThumb));
  shadow->run(jelly(), [this] { onThumbSettled(); });
  scene.Tool_Particle(shadow->position());
  scene.putObjectAway(shelfThumbs[heldThumb]);
}

void Shelf::onThumbSettled() {
  // The first call that finds nothing left sets ended and goes on; a second gets true back and
  // stops, so the desk starts once.
  if (firstLeft(shelfThumbs)) return hint();
  // The last two may be wobbling together.
  if (std::exchange(ended, true)) return;
  shadowPanel->run(sound(kSlideSound), moveTo(0.5f, kTrayOut), [this] { scene.desk.start(); });
}

}  // namespace quillmere::lab

/*
 * Runs the litter stage, from the tap on the bin's button to the bin's departure. A piece is
 * picked, dragged and either caught when its box meets the bin's mouth or sent home on release.
 * Caught pieces are marked at once but counted out only after their fall, when onPieceGone() gives
 * the next hint or closes the stage.
 */
#include "levels/lab/litter.h"

#include <utility>

#include "levels/lab/lab_cleaning.h"

namespace quillmere::lab {
namespace {

constexpr Vec2 floorPos[] = {{691.2f, 36.08f},  {523.26f, 49.13f},  {457.73f, 110.54f}, {372.74f, 23.8f},
                             {351.23f, 84.44f}, {248.83f, 115.91f}, {214.02f, 36.08f},  {130.05f, 125.89f},
                             {70.66f, 35.31f},  {41.99f, 122.82f}};

}  // namespace

void Litter::build() {
  floorPieces = addMovables(scene, "LV_Dustbin_%d.png", floorPos);
  // Each piece pulses until it is first picked; catchHold() stops that and restores its scale.
  for (const Movable& piece : floorPieces) piece.sprite->run(forever(scaleTo(0.2f, 1.05f), scaleTo(0.2f, 1)));
}

void Litter::start() {
  scene.dustbin.ToolCome();
  scene.busyAnchor->run(delay(Dustbin::kSlideTime), [this] { hint(); });
  // Until this delay is over the anchor is busy, so no piece can be picked while the bin arrives.
  scene.busyAnchor->run(delay(0.5f), [this] { scene.panel.Button_Out(); });
}

void Litter::hint() {
  if (const Movable* piece = firstLeft(floorPieces))
    scene.hintHand->OneWayHandMove(piece->home, {620, 273.27f});
}

void Litter::pickPiece() {
  const int piece =
      floorPieces.find([this](const Movable& each) { return each.canBeTakenAt(scene.touchPoint); });
  // Pieces are numbered from 1, so 0 means that none was touched.
  if (!piece) return;
  heldPiece = piece;
  scene.touchLock = true;
  scene.hintHand->Hand_Stop();
  playSound(kTapSound);
  floorPieces[piece].catchHold(kHeldZ);
}

void Litter::dragPiece() {
  if (!heldPiece) return;
  Sprite* piece = floorPieces[heldPiece].sprite;
  piece->setPosition(scene.touchPoint + kFromFinger);
  if (piece->box().intersects(Dustbin::kMouth)) Tool3_Action();
}

void Litter::releasePiece() {
  // Unlocks before the check below, because the tap on the bin's button also took the lock, with
  // no piece in hand.
  scene.touchLock = false;
  if (!heldPiece) return;
  const Movable& piece = floorPieces[heldPiece];
  scene.hintHand->Hand_Stop();
  // letGo() isn't used, so the anchor stays free and another piece, or this one in mid-flight, can
  // be taken meanwhile.
  piece.sendHome(spawn(moveTo(0.5f, piece.home), rotateBy(0.5f, 360)), [this] { hint(); });
}

void Litter::Tool3_Action() {
  Movable& piece = floorPieces[heldPiece];
  piece.putAway = true;
  scene.touchLock = false;
  scene.hintHand->Hand_Stop();
  playSound("QUV_Put_Sound.mp3");
  scene.dustbin.wobble();
  piece.sprite->setZ(kInsideZ);
  piece.sprite->setPosition({610, 277});
  // From y 277 the piece hops up to 357, then tumbles down to 157 between the halves of the bin.
  piece.sprite->run(moveBy(0.2f, {0, 80}), Dustbin::tumble(200), hide(), [this] { onPieceGone(); });
}

void Litter::onPieceGone() {
  scene.dustbin.praise();
  if (firstLeft(floorPieces)) return hint();
  // The last two pieces may be falling together.
  if (std::exchange(ended, true)) return;
  scene.dustbin.ToolOut();
  scene.panel.Button_In();
  scene.panel.buttonIcons[kDustbin]->setVisible(true);
  scene.finishTool();
}

}  // namespace quillmere::lab

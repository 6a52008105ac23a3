/*
 * Runs the cracking of three eggs, which lie as children on a plate handed in by the caller.
 * awaitPick() shows the hint and waits for a press, pick() puts an egg in the hand, and drag()
 * either carries it or, at the bowl, starts crack(); release() puts it back. One sprite,
 * crackingEgg, plays each egg in turn, while eggIndex remembers which one it stands for. After a
 * crack the cycle repeats until no egg on the plate is visible.
 */
#include "levels/cake/eggs.h"

#include "levels/cake/cake_making_view.h"

namespace quillmere::cake {
namespace {

constexpr Numbered<Vec2, 3> kPlacesOnThePlate{{{153, 105}, {233, 105}, {193, 85}}};
constexpr Vec2 kRimOfTheBowl{325, 440}, kOverTheBowl{175, 558};
// Whole, cracked, spilling and empty.
constexpr NumberedName kEgg = "QMCM_egg_use_0%d.png";

}  // namespace

void Eggs::build(Sprite* onPlate) {
  plate = onPlate;
  for (int i : plateEggs.numbers()) {
    plateEggs[i] = addProp(*plate, "QMCM_egg_plate.png", "QMCM_egg_plate_shadow.png", kPlacesOnThePlate[i],
                           {.visible = false})
                       .sprite;
  }
  crackingEgg = scene.addSprite(kEgg(1), parkPos);
}

void Eggs::bringIn() {
  for (Sprite* egg : plateEggs) egg->setVisible(true);
  plate->run(comeFrom(kOffRight), [this] { awaitPick(); });
}

// Gives 0 when the plate is empty. awaitPick() uses the result as an index, so it may be called
// only while an egg is left.
int Eggs::firstEggLeft() const {
  return plateEggs.find([](const Sprite* egg) { return egg->visible(); });
}

void Eggs::awaitPick() {
  // The egg's position is relative to the plate, whereas the hint needs it in the plate's parent.
  scene.hintCarry(plate->toParent().apply(plateEggs[firstEggLeft()]->position()));
  scene.stepNo = Step::PickEgg;
}

void Eggs::pick() {
  // The eggs are children of the plate, so the touch goes by way of the screen into the plate's
  // own space before it is compared with them.
  const Vec2 touchInPlate = plate->toLocal(scene.toScreen().apply(scene.touchPoint));
  const int picked =
      plateEggs.find([&](const Sprite* egg) { return egg->visible() && egg->contains(touchInPlate); });
  if (!picked) return;

  eggIndex = picked;
  scene.acceptTap(Step::EggHeld);
  // The egg before this one left the sprite showing the empty shell.
  crackingEgg->setPicture(kEgg(1));
  scene.takeUp(crackingEgg, plateEggs[eggIndex], plate->position());
}

void Eggs::drag() {
  if (scene.carryToDropZone(crackingEgg, -10)) crack();
}

void Eggs::release() {
  scene.putBack(crackingEgg, plateEggs[eggIndex], [this] { awaitPick(); });
}

void Eggs::crack() {
  const auto goOn = [this] {
    if (firstEggLeft()) return awaitPick();
    plate->run(scene.ToolOut(Phase::Eggs, 0));
  };
  // The hop and the move take 0.5 s each, and then the three pictures last 0.37 s apiece. The
  // empty shell therefore appears after 1 + 2 * 0.37 = 1.74 s, which is the delay of the yolk
  // below; change these times together.
  crackingEgg->run(
      hopTo(kRimOfTheBowl), picture(kEgg(2)), moveTo(0.5f, kOverTheBowl), sound("egg_crack.mp3"),
      animate({kEgg(2), kEgg(3), kEgg(4)}, 0.37f), [this] { scene.ToolCompleteParticle(kBowlHome); },
      sound("ToolsBack.mp3"), moveBy(0.5f, {-500, 0}, Ease::BackInOut), goOn);
  scene.bowl.bowlYolks[eggIndex]->run(delay(1.74f), show());
}

}  // namespace quillmere::cake

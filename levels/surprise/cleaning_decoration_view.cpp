/*
 * Runs the level by a lock and a step. A touch that begins while touchLock is open goes to the
 * icon tool first and then to the activity of stepNo; taking it shuts the lock, and from then on
 * moves feed the drag. Activities reach each other through this scene and hand over by setting the
 * next step and having the lock opened when their animation is done. The targets and the probe are
 * shared, so a target must be aimed before it is tested.
 */
#include "levels/surprise/cleaning_decoration_view.h"

#include "bridges/zubvane.h"

namespace quillmere::surprise {

void Boy_CleaningDecoration_View::init() {
  addControlLayer(Coin_Boy_CleaningDecoration_View, 20);
  audio().preload("bee_loopShort.mp3");
  Zubvane::removeZubvaneRewardListener();

  busyAnchor = addSprite("BG_bdcvjexo.png", kScreenCentre);
  boySkeleton =
      addSkeleton("Boy_Makeover_jexo.json", "Boy_Makeover_jexo.atlas", {490.5f, 208.02f}, {.scale = 0.4f});
  boySkeleton->play("Normal");
  boySkeleton->setTimeScale(0.5f);
  // Goggle_Use_1 stays hidden until GogglesRepair shows it in exchange for Goggle_Use_2.
  boySkeleton->hideSlots({"Cloth_Dust_1", "Cloth_Dust_2", "Goggle_Use_1"});
  addSprite("Table_bdcvjexo.png", {384, 210.33f});

  hintHand = HintHand::addTo(*this);
  probe = addSprite("CloseNormal.png", parkPos, {.scale = 2, .visible = false});
  for (int n : hitTargets.numbers()) {
    hitTargets[n] = addSprite("CloseNormal.png", parkPos, {.visible = false});
    hintArrows[n] = HintArrow::addTo(*this, {.z = 100});
  }

  // Back to front: the cover lies under all that is on the table, and the tool passes over the pop-ups.
  decoration.build();
  vase.build();
  cake.build();
  goggles.build();
  gogglesRepair.build();
  grooming.build();
  iconTool.build();
  // Its drop is a child of iconTool.toolThumb, so iconTool has to be built first.
  eyeDrops.build();
  towel.build();

  touchLock = true;
  towel.start();
  listenToTouches(Touches::PassOn);
}

bool Boy_CleaningDecoration_View::onTouchBegan(const Touch& touch) {
  if (touchLock) return true;
  touchPoint = toLocal(touch.position);
  if (iconTool.pick()) return true;
  switch (stepNo) {
    case Step::TapGoggles: gogglesRepair.open(); break;
    case Step::MendGoggles: gogglesRepair.mend(); break;
    case Step::PickGogglesOffFace: goggles.pickOffFace(); break;
    case Step::PickGogglesOffTable: goggles.pickOffTable(); break;
    case Step::TapCake: cake.open(); break;
    case Step::TapVase: vase.open(); break;
    case Step::PickFlower: vase.pickFlower(); break;
    case Step::Decorate: decoration.tap(); break;
    default: break;
  }
  return true;
}

void Boy_CleaningDecoration_View::onTouchMoved(const Touch& touch) {
  // Moves count only under a shut lock, because taking a touch shuts it. While the lock is open,
  // the finger has picked nothing up.
  if (!touchLock) return;
  touchPoint = toLocal(touch.position);
  if (iconTool.toolHeld) return useIconTool();
  switch (stepNo) {
    case Step::GogglesToTable: return goggles.dragToTable();
    case Step::GogglesToFace: return goggles.dragToFace();
    case Step::FlowerHeld: return vase.dragFlower();
    default: return;
  }
}

void Boy_CleaningDecoration_View::useIconTool() {
  carryWithProbe(iconTool.toolThumb);
  switch (stepNo) {
    case Step::Towel: return towel.rub();
    case Step::Screwdriver: return gogglesRepair.dragScrewdriver();
    case Step::Comb: return grooming.dragComb();
    case Step::IceBag: return grooming.dragIceBag();
    case Step::EyeDropper: return eyeDrops.drag();
    case Step::Cream: return cake.dragCream();
    default: return;
  }
}

void Boy_CleaningDecoration_View::onTouchEnded(const Touch&) {
  // If the target was reached, acceptDrop has already cleared toolHeld and moved the step on, so
  // lifting the finger then sends nothing home.
  if (iconTool.toolHeld) return iconTool.release();
  switch (stepNo) {
    case Step::GogglesToTable: return goggles.returnToFace();
    case Step::GogglesToFace: return goggles.returnToTable();
    case Step::FlowerHeld: return vase.releaseFlower();
    default: return;
  }
}

// It only opens the lock, so callers must come in with it shut. The hint shows after 1 second, and
// touches count 0.2 seconds later.
void Boy_CleaningDecoration_View::ToolCome(Action showHint) {
  stopHints();
  playSound("MacroTool_Come.mp3");
  busyAnchor->run(delay(1), std::move(showHint), delay(0.2f), [this] { touchLock = false; });
}

void Boy_CleaningDecoration_View::stopHints() {
  hintHand->Hand_Stop();
  hintArrows[1]->park();
}

void Boy_CleaningDecoration_View::OneWayHand(const Hint& hint) {
  stopHints();
  hintHand->OneWayHand(hint);
}

void Boy_CleaningDecoration_View::pointArrowAt(int arrow, Vec2 point) {
  hintArrows[arrow]->ArrowIndication(point, 0, 0.5f);
}

void Boy_CleaningDecoration_View::ToolCompleteParticle(Vec2 position, float scale, float wait) {
  bursts.ToolCompleteParticle(position, scale, wait, "Gen_Par.plist");
}

void Boy_CleaningDecoration_View::aimAt(const Target& target, int number) {
  hitTargets[number]->setPosition(target.position);
  hitTargets[number]->setScale(target.scale);
}

// Moves are passed on under the lock, so next decides whether the finger now drags something. A
// plain tap gives a step that onTouchMoved ignores, such as Step::Passing.
void Boy_CleaningDecoration_View::takeTouch(Step next) {
  hintHand->Tap_Sound();
  touchLock = true;
  stepNo = next;
}

// The probe goes along because reachesTarget tests it and not the picture that is carried.
void Boy_CleaningDecoration_View::carryWithProbe(Sprite* held) {
  carry(held);
  carry(probe);
}

void Boy_CleaningDecoration_View::acceptDrop(Step next) {
  playSound("open_the_popup.mp3");
  // The finger is still down, and without this its next move would pull the tool out of its
  // animation.
  iconTool.toolHeld = false;
  stepNo = next;
}

// The flight takes 0.5 seconds and the lock opens at 0.6, so the sprite cannot be picked up again
// on its way.
void Boy_CleaningDecoration_View::sendHome(Sprite* held, Vec2 home, Action onHome) {
  playSound("general_tools_back_to_place.mp3");
  held->run(moveTo(0.5f, home, Ease::BackInOut), std::move(onHome));
  touchmanage.after(0.6f);
}

Action Boy_CleaningDecoration_View::popOpen() {
  return sequence(sound("open_the_popup.mp3"), hopToScale(1, 1));
}

Action Boy_CleaningDecoration_View::popShut() { return sequence(sound("close_popup.mp3"), hopToScale(1, 0)); }

}  // namespace quillmere::surprise

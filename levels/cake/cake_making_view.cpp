/*
 * Drives the cake level with two pieces of state: the phase, which says what comes to the table,
 * and stepNo, which says what a touch means now. ToolCome() opens a phase, and its activity sets
 * stepNo when it is ready for the child. The touch handlers pass the touch on by stepNo, and the
 * activity answers through helpers such as takeTap() and carryTo(), which set the step to Busy
 * while the result plays. At the end of a phase ToolOut() or a callback opens the next, until
 * ViewComplete() offers the Next button.
 */
#include "levels/cake/cake_making_view.h"

#include "bridges/zubvane.h"
#include "engine/draw/texture_cache.h"
#include "levels/cake/story.h"

namespace quillmere::cake {

void CakeMakingView::init() {
  textureCache().clear();
  addControlLayer(CoinPanal_CakeMakingView);
  Zubvane::removeZubvaneRewardListener();

  busyAnchor = addSprite("QMCM_cake_view_bg.png", kScreenCentre);
  bowl.build(*this);
  ingredients.build();
  // The eggs are built from the butter plate, so the ingredients have to be built first.
  eggs.build(ingredients.butterPlate());
  grinder.build();
  baking.build();
  decoration.build();
  bouquet.build();

  endParticle = addEndParticle(*this);
  hintHand = HintHand::addTo(*this);
  whiteFlash = addSprite("White_Screen_vorn_768.png", kScreenCentre, {.z = 150, .opacity = 0});
  dropTarget = addSprite("CloseSelected.png", {200, 449}, {.visible = false});
  // The button waits up here, pulsing, until ViewComplete() brings it down to y 970 and opens its
  // step.
  sceneNextButton = addSprite("Next_btn.png", {250, 1470});
  sceneNextButton->run(pulse());

  listenToTouches(Touches::Swallow);
  // The first phase opens only when the bowl has arrived. Until then stepNo is Busy and touches
  // are ignored.
  bowl.prop.sprite->run(comeFrom(kOffLeft), [this] { ToolCome(Phase::Powder); });
}

bool CakeMakingView::onTouchBegan(const Touch& touch) {
  // This is stored before the switch because the activities test touchPoint and not the touch
  // itself.
  touchPoint = toLocal(touch.position);
  switch (stepNo) {
    case Step::PickTool: carrying.pick(); break;
    case Step::PickEgg: eggs.pick(); break;
    case Step::PickGrinder: grinder.pick(); break;
    case Step::TapGrinder: grinder.startRub(); break;
    case Step::OpenDoor: baking.openDoor(); break;
    case Step::CloseDoor: baking.closeDoor(); break;
    case Step::StartOven: baking.startOven(); break;
    case Step::StopOven: baking.stopOven(); break;
    case Step::Decorate: decoration.tap(); break;
    case Step::PickFlower: bouquet.pick(); break;
    case Step::TapNext: tapNext(); break;
    default: break;
  }
  return true;
}

void CakeMakingView::onTouchMoved(const Touch& touch) {
  touchPoint = toLocal(touch.position);
  switch (stepNo) {
    case Step::ToolHeld: return carrying.drag();
    case Step::EggHeld: return eggs.drag();
    case Step::GrinderHeld: return grinder.drag();
    case Step::Grinding: return grinder.rub();
    case Step::FlowerHeld: return bouquet.drag();
    default: return;
  }
}

// A drag that reached its target has already set Busy, so lifting the finger afterwards falls to
// the default and the prop isn't sent home as well.
void CakeMakingView::onTouchEnded(const Touch&) {
  switch (stepNo) {
    case Step::ToolHeld: return carrying.release();
    case Step::EggHeld: return eggs.release();
    case Step::GrinderHeld: return grinder.release();
    case Step::Grinding: return grinder.awaitRub();
    case Step::FlowerHeld: return bouquet.release();
    default: return;
  }
}

void CakeMakingView::ToolCome(Phase phase) {
  switch (phase) {
    case Phase::Powder:
    case Phase::Butter:
    case Phase::Milk:
    case Phase::Salt:
    case Phase::Sugar:
    case Phase::Vanilla: return ingredients.bringIn(phase);
    case Phase::Eggs: return eggs.bringIn();
    case Phase::Grinder: return grinder.bringIn();
    case Phase::Pan: return baking.bringInPan();
    case Phase::Oven: return baking.bringInOven();
    case Phase::Plating: return plateBehindFlash();
    case Phase::Decoration: return decoration.bringIn();
    case Phase::Bouquet: return bouquet.bringIn();
  }
}

// The phase is captured now and its successor opened only after the tool has left, so two tools
// don't share the table.
Action CakeMakingView::ToolOut(Phase phase, float wait, Vec2 side) {
  return sequence(delay(wait), leaveTo(side), [this, phase] { ToolCome(after(phase)); });
}

void CakeMakingView::plateBehindFlash() {
  // The swap from oven to cake runs between the fades, when the white is at full strength, so the
  // change isn't seen.
  const auto swap = [this] {
    baking.OvenHide();
    decoration.showCake();
  };
  whiteFlash->run(fadeIn(0.5f), delay(0.1f), swap, delay(0.1f), fadeOut(0.5f),
                  [this] { ToolCome(Phase::Decoration); });
}

void CakeMakingView::ViewComplete() {
  celebrate(*endParticle);
  sceneNextButton->setPosition({150, 970});
  stepNo = Step::TapNext;
}

void CakeMakingView::tapNext() {
  if (takeTap(sceneNextButton))
    sceneNextButton->run(pressBounce(), [] { leaveFor<CakeMakingViewStoryEnd>(); });
}

// The step changes at once, so a second tap is judged by the new step and can't repeat the old
// one.
void CakeMakingView::acceptTap(Step next) {
  stepNo = next;
  hintHand->Tap_Sound();
}

// With the default step, the caller has to start an action that sets stepNo again, or the scene
// stays deaf to touches. A miss changes nothing, and the child can try again.
bool CakeMakingView::takeTap(const Node* node, Step next) {
  if (!node->contains(touchPoint)) return false;
  acceptTap(next);
  return true;
}

// The held sprite is placed before it is shown, so it doesn't flash up where it was last left.
// homePos is shared, which works because one thing is carried at a time.
void CakeMakingView::takeUp(Sprite* held, Sprite* atRest, Vec2 home) {
  homePos = home;
  atRest->setVisible(false);
  held->setPosition(home);
  held->setVisible(true);
}

void CakeMakingView::putBack(Sprite* held, Sprite* atRest, std::function<void()> onHome) {
  stepNo = Step::Busy;
  tool_touch_end_method(held, atRest);
  // The next hint starts from what is at rest, so that has to be showing again first.
  atRest->run(delay(0.5f), std::move(onHome));
}

// Busy is set on the first contact, so further moves of the same finger can't report the drop
// twice.
bool CakeMakingView::carryTo(const Node* target, Sprite* held, float lift) {
  if (!carry(held, {0, lift})->overlaps(target)) return false;
  stepNo = Step::Busy;
  Intersects_Sound();
  return true;
}

// homePos is read when the action is built, so it has to be set at pick-up, before this is called.
Action CakeMakingView::flyHome() const {
  return sequence(sound("ToolsBack.mp3"), moveTo(0.5f, homePos, Ease::BackInOut));
}

// The hand keeps a little to the right, so that it does not hide what it points at.
void CakeMakingView::hintCarry(Vec2 from, Vec2 to) {
  constexpr Vec2 kAside{35, 0};
  hintHand->OneWayHandMove(from + kAside, to + kAside);
}

// There is one loopSoundId for all streams, so a flow has to be stopped before another starts, or
// the first sound could no longer be stopped.
void CakeMakingView::startFlow(ParticleSystem& stream, const std::string& sound) {
  stream.setVisible(true);
  loopSoundId = audio().loop(sound);
}

void CakeMakingView::stopFlow(ParticleSystem& stream) {
  stream.setVisible(false);
  audio().stop(loopSoundId);
}

void CakeMakingView::ToolCompleteParticle(Vec2 position, const std::string& file) {
  bursts.ToolCompleteParticle(position, 1, 0, file);
}

}  // namespace quillmere::cake

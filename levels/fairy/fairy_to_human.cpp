/*
 * Directs the level that turns the fairy into a human, and leaves the activities' own work to
 * their classes. stepNo says what a touch means now, and touchLock says whether something is held
 * or busy: new touches count while it is open, moves and releases while it is set. Activities
 * change both as they go and ask the scene to bring things in or send them away after a wait. A
 * pending arrival and a pending departure are stored as one value each, and ToolCome() and
 * ToolOut() act on them.
 */
#include "levels/fairy/fairy_to_human.h"

#include "levels/fairy/flying_fairy.h"

namespace quillmere::fairy {
namespace {

constexpr const char* kPreloadedSounds[] = {"fairy_to_human_1.mp3",
                                            "fairy_to_human_2.mp3",
                                            "fairy_to_human_3.mp3",
                                            "cotton_rub.mp3",
                                            "ToolCome.mp3",
                                            "boil_trim.mp3",
                                            "Pluck.mp3",
                                            "bubble_pop.mp3",
                                            "tool_complete.mp3",
                                            "squeeze_cream.mp3",
                                            "Button_Drop_Sound.mp3",
                                            "popup_close.mp3",
                                            "EJQ_Cream.mp3",
                                            "shower.mp3",
                                            "A_Scissor_Loop.mp3"};

}  // namespace

void Fairy_To_Human::init() {
  addControlLayer(CoinPanal_Fairy_View);
  busyAnchor = addSprite("Bg_Fairy_To_Human.png", kScreenCentre);
  fairy = addFlyingFairy(*this);

  panel.build();
  potion.build();
  spots.build();
  shoes.build();
  dress.build();
  magicStick.build();
  spa.build();
  bag.build();

  hintHand = HintHand::addTo(*this, {.anchor = {0.5f, 0.5f}, .rotation = -135});
  // Never drawn, but used for overlap tests: it is the probe that goes with a held tool, and the
  // pen in the dress activity.
  dropTarget = addSprite("CloseSelected.png", parkPos, {.z = 100, .visible = false});

  listenToTouches(Touches::PassOn);
  bringIn(Phase::FirstTools, 0);
  for (const char* file : kPreloadedSounds) audio().preload(file);
}

bool Fairy_To_Human::onTouchBegan(const Touch& touch) {
  // The touch is still claimed while something is held or moving, but it starts nothing new.
  if (touchLock) return true;
  // Set before the switch, because the handlers test touchPoint to see what was hit.
  touchPoint = toLocal(touch.position);
  switch (stepNo) {
    case Step::PickTool: pickTool(); break;
    case Step::PickBottle: potion.pickBottle(); break;
    case Step::TapSpot: spots.tapSpot(); break;
    case Step::TapPen: dress.tapPen(); break;
    case Step::TapFoot: shoes.tapFoot(); break;
    case Step::PickSpaTool: spa.pickTool(); break;
    case Step::TapRibbon: ribbon.tap(); break;
    case Step::PickBagItem: bag.pickItem(); break;
    case Step::TapBag: bag.tap(); break;
    default: break;
  }
  return true;
}

void Fairy_To_Human::onTouchMoved(const Touch& touch) {
  // A pick handler sets the lock when it succeeds, so the same touch can go on to drag. A touch
  // that hit nothing leaves it open and its moves are dropped.
  if (!touchLock) return;
  touchPoint = toLocal(touch.position);
  switch (stepNo) {
    case Step::PotionHeld: return potion.dragPotion();
    case Step::BottleHeld: return potion.dragBottle();
    case Step::PluckerHeld: return spots.dragPlucker();
    case Step::SprayHeld: return spots.dragSpray();
    case Step::CreamHeld: return spots.dragCream();
    case Step::Drawing: return dress.dragPen();
    case Step::StickHeld: return magicStick.drag();
    case Step::ShoesHeld: return shoes.drag();
    case Step::SpaToolHeld: return spa.dragTool();
    case Step::RibbonHeld: return ribbon.drag();
    case Step::BagItemHeld: return bag.dragItem();
    default: return;
  }
}

void Fairy_To_Human::onTouchEnded(const Touch&) {
  if (!touchLock) return;
  // Tools from the panel go back through the panel, and the others through their own activity.
  // Drawing has no case, so lifting the finger keeps the outline and the lock, and the next drag
  // carries on. A step that has already moved on, as when a bag item has been packed, also does
  // nothing here, so the item is not sent home.
  switch (stepNo) {
    case Step::PotionHeld:
    case Step::SprayHeld:
    case Step::StickHeld:
    case Step::ShoesHeld:
    case Step::RibbonHeld: return panel.releaseTool();
    case Step::PluckerHeld:
    case Step::CreamHeld: return spots.releaseTool();
    case Step::BottleHeld: return potion.releaseBottle();
    case Step::SpaToolHeld: return spa.releaseTool();
    case Step::BagItemHeld: return bag.releaseItem();
    default: return;
  }
}

void Fairy_To_Human::pickTool() {
  // Nothing was picked, so pickedTool must not be acted on.
  if (!panel.pick()) return;
  switch (panel.pickedTool) {
    case kPotion: return potion.start();
    case kPlucker: return spots.startPlucker();
    case kSpray: return spots.startSpray();
    case kCream: return spots.startCream();
    case kDress: return dress.start();
    case kMagicStick: return magicStick.start();
    case kShoes: return shoes.start();
    case kRibbon: return ribbon.start();
    case kBag: return bag.start();
  }
}

void Fairy_To_Human::bringIn(Phase phase, float wait) {
  // One phase is held at a time. A second call before ToolCome() has run replaces the first, whose
  // arrival is then lost.
  comePhase = phase;
  comeTimer.after(wait);
}

void Fairy_To_Human::ToolCome() {
  // The phase is read when the wait is over, not when it was asked for.
  switch (comePhase) {
    case Phase::FirstTools: return panel.bringInFirstTools();
    case Phase::PouredPotion: return potion.pourOverFairy();
    case Phase::LastTools: return panel.bringInLastTools();
    case Phase::Scissors: return dress.bringInScissors();
    case Phase::SpaBrush: return spa.bringInBrush();
    case Phase::NextSpaTool: return spa.bringInNextTool();
    case Phase::NextBagItem: return bag.bringInNextItem();
  }
}

void Fairy_To_Human::sendAway(Leaving group, float wait) {
  // Kept apart from comePhase, so something can be leaving while something else is due to come.
  outMode = group;
  outTimer.after(wait);
}

void Fairy_To_Human::ToolOut() {
  playSound("woosh.mp3");
  // The brush leaves alone. Any other group means the first tools are done, so they slide out and
  // the last ones are due 1.1 seconds later.
  if (outMode == Leaving::SpaBrush) return spa.sendAwayBrush();
  panel.slideOut(kFirstTools);
  bringIn(Phase::LastTools, 1.1f);
}

void Fairy_To_Human::ViewCompleteParticle() {
  // One above the drop target's z of 100, so the paper falls in front of the tools. It is emitted
  // for two seconds.
  ParticleSystem* paperParticle = addParticles("paperparticle.plist", {499, 996}, {.z = 101});
  paperParticle->setDuration(2);
  playSound("cheer.mp3");
  CoinPanal_Fairy_View->Enter_Next_Btn();
  panel.slideOut(kLastTools);
}

Sprite* Fairy_To_Human::carryWithProbe(Sprite* held) {
  // Moves the tool and the probe with the same touch but returns the probe, so callers test a
  // small point on the tool instead of its whole picture.
  carry(held);
  return carry(dropTarget);
}

void Fairy_To_Human::release(Sprite* held, Step backTo, Action onHome) {
  stopToolSound();
  playSound("tool_back_to_place.mp3");
  // The lock opens last, after the flight home and onHome, so nothing can be picked on the way.
  // The step changes at once, which also stops further moves from dragging the tool. homePos must
  // have been set when the tool was picked.
  held->run(spawn(moveTo(0.5f, homePos), jelly()), std::move(onHome), [this] { touchLock = false; });
  stepNo = backTo;
}

void Fairy_To_Human::ToolCompleteParticle(Vec2 position, float wait, const std::string& file) {
  bursts.ToolCompleteParticle(position, 1, wait, file);
  // Drawn here and kept for praise(), which uses it for both sounds: 7 plays magical_sound_7.mp3
  // with appreciation_sound_7.mp3. A later burst replaces the number.
  praiseNo = randomInt(1, 10);
}

void Fairy_To_Human::praise() const {
  playSound(format("magical_sound_%d.mp3", praiseNo));
  playSound(format("appreciation_sound_%d.mp3", praiseNo));
}

void Fairy_To_Human::Princess_Animation(Mood mood) {
  const auto wear = [this](const char* mouth, const char* animation) {
    // All three mouths are hidden before one is shown. The other way round, the chosen mouth would
    // be hidden again, as it is in the list too.
    fairy->hideSlots({"open", "Lips_Normal", "SAd"});
    fairy->showSlots({mouth});
    fairy->play(animation);
  };
  switch (mood) {
    case Mood::Normal: return wear("Lips_Normal", "Normal");
    case Mood::Sad: return wear("SAd", "Sad");
    case Mood::Happy: return wear("open", "Happy");
  }
}

}  // namespace quillmere::fairy

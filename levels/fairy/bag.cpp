/*
 * Runs the packing of the bag, the game's last activity. The scene calls in here for touches and
 * for the timed arrival of items, and bagItemNo says which thumb and slot are in play. Items come
 * one at a time: a thumb is picked, dragged to its blinking slot and swapped for the picture in
 * the bag. After the sixth, a tap closes the bag and the level ends.
 */
#include "levels/fairy/bag.h"

#include "levels/fairy/fairy_to_human.h"

namespace quillmere::fairy {
namespace {

constexpr Numbered<Vec2, 6> kSlots{{{368, 495}, {422, 483}, {465, 503}, {241, 475}, {339, 487}, {355, 478}}};
constexpr Numbers kInPockets{1, 4}, kInside{5, 6};
constexpr NumberedName kItem = "fair_bagpanel_item_%d.png", kPocketedItem = "fairy_bag_item_%d.png";
constexpr Vec2 kItemPlace{384, 95}, kSlide{1000, 0};

}  // namespace

void Bag::build() {
  bagLayer = scene.addPopUp(kVeil, kFrontPopUpZ);
  bagBack = bagLayer->addSprite("fairy_Bag_Back.png", {398, 521});
  // The adding order makes the depth: items 5 and 6 go between the bag's back and front, and items
  // 1 to 4 between the front and the pockets. Changing the order would put things on top of what
  // should cover them.
  for (int n : kInside) bagSlots[n] = bagLayer->addSprite(kItem(n), kSlots[n], {.visible = false});
  bagLayer->addSprite("fairy_Bag_Up.png", {390, 517});
  for (int n : kInPockets) bagSlots[n] = bagLayer->addSprite(kPocketedItem(n), kSlots[n], {.visible = false});
  bagLayer->addSprite("fairy_up_Pocket.png", {428, 442});
  bagLayer->addSprite("fairy_Side_Pocket.png", {238, 448});
  bagClosed = bagLayer->addSprite("fairy_Bag_close.png", {366, 527}, {.visible = false});

  // The thumbs belong to the scene and not to the pop-up, so they do not grow with it and need the
  // same z to be seen in front.
  for (int n : bagThumbs.numbers())
    bagThumbs[n] = scene.addSprite(kItem(n), kItemPlace + kSlide, {.z = kFrontPopUpZ, .scale = 0.8f});
}

void Bag::start() {
  bagLayer->run(scaleTo(0.5f, 1, Ease::BackOut), sound("popup_open.mp3"));
  scene.bringIn(Phase::NextBagItem, 0.6f);
  scene.touchmanage.after(1.7f);
  scene.stepNo = Step::PickBagItem;
}

void Bag::bringInNextItem() {
  // Counted up before use, so the first call brings in item 1. Until then the number still names
  // the item before.
  bagThumbs[++bagItemNo]->run(slideWithSound(-kSlide));
  scene.hintHand->OneWayHandMove({391, 106}, {417, 557}, 1);
}

void Bag::pickItem() {
  // start() sets this step 0.6 seconds before the first item comes, and in that gap bagItemNo is 0
  // and names no thumb.
  if (bagItemNo == 0 || !bagThumbs[bagItemNo]->contains(scene.touchPoint)) return;
  scene.hintHand->Tap_Sound();
  // With the lock set, the scene passes moves on to dragItem() and ignores new touches.
  scene.touchLock = true;
  scene.homePos = bagThumbs[bagItemNo]->position();
  // The slot blinks between 50 and 150 to show where the item goes, until BagItem_tool() stops it.
  bagSlots[bagItemNo]->run(forever(show(), fadeTo(0.3f, 50), fadeTo(0.3f, 150)));
  scene.stepNo = Step::BagItemHeld;
}

void Bag::dragItem() {
  if (scene.carry(bagThumbs[bagItemNo])->overlaps(bagSlots[bagItemNo])) BagItem_tool();
}

void Bag::releaseItem() { scene.release(bagThumbs[bagItemNo], Step::PickBagItem); }

void Bag::BagItem_tool() {
  Sprite* slot = bagSlots[bagItemNo];
  Intersects_Sound();
  // The blinking never ends by itself and leaves the opacity part way, so it is stopped and reset
  // before the slot is shown for good.
  slot->stopActions();
  slot->setOpacity(255);
  slot->setVisible(false);
  slot->run(delay(0.5f), show(), jelly());
  // The thumb jumps for half a second and hides, just as the slot's delay ends and the packed item
  // appears there.
  bagThumbs[bagItemNo]->run(jumpTo(0.5f, slot->position(), 250), hide());
  scene.ToolCompleteParticle(slot->position(), 0.6f, "tool_end_quog_4.plist");

  // Both branches leave BagItemHeld at once, so the rest of the same drag cannot pack the item
  // twice or send it home.
  if (bagItemNo < bagThumbs.count) {
    scene.bringIn(Phase::NextBagItem, 1);
    scene.touchmanage.after(2.1f);
    scene.stepNo = Step::PickBagItem;
  } else {
    scene.hintHand->HandTapEffect({514, 662}, 1);
    scene.touchmanage.after(1.3f);
    scene.stepNo = Step::TapBag;
  }
}

void Bag::tap() {
  if (!bagBack->contains(scene.touchPoint)) return;
  scene.hintHand->Tap_Sound();
  bagBack->setVisible(false);
  bagClosed->run(show(), jelly());
  // The closed bag is seen for 1.3 seconds and shrinks for 0.5, so it is gone at 1.8, before the
  // level ends at 2.5.
  bagLayer->run(delay(1.3f), scaleTo(0.5f, 0, Ease::BackIn), sound("popup_close.mp3"),
                [this] { scene.panel.Thumb_Disable(); });
  scene.ToolCompleteParticle(bagClosed->position(), 0.5f, "tool_end_quog_5.plist");
  scene.endLevelAfter(2.5f);
  scene.stepNo = Step::Finished;
}

}  // namespace quillmere::fairy

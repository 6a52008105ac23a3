/*
 * Draws the targets, shows them four at a time and matches taps against them. build() fills
 * targetOrder, which also decides the bag's copies; tap() needs both an item under the finger and
 * a thumbnail that wants it, and find() then plays the find and counts it. The fourth find brings
 * in the second set, and the eighth hands over to the school bag. While a find plays, touchLock
 * and busyAnchor both hold back further taps.
 */
#include "levels/hidden_objects/search.h"

#include "levels/hidden_objects/hidden_object_view.h"
#include "toolkit/shuffle.h"

namespace quillmere::hidden_objects {
namespace {

constexpr Numbered<Vec2, 4> slotPos{{{243, 79}, {345, 79}, {451, 79}, {552, 79}}};
constexpr NumberedName kThumbPicture = "Thumb_%d_Tamsk.png";

}  // namespace

void Search::build() {
  const std::vector<int> order = generate_random(roomItems.count);
  for (int item : order) logDebug(format("random_no_Object_S--->%d", item));
  // The shuffled list counts from 0 and targetOrder from 1. Only the first eight numbers are used:
  // 1 to 4 for the first set, 5 to 8 for the second.
  for (int k : targetOrder.numbers()) targetOrder[k] = order[k - 1];

  Sprite* counterPanel = scene.addSprite("Panel_Num_Tamsk.png", {407.676f, 167.371f});
  Sprite* thumbPanel = scene.addSprite("Panel_Tamsk.png", {401.647f, 80.195f});
  foundLabel = addCounterLabel("0", 387);
  Label* slashLabel = addCounterLabel("/", 409);
  Label* totalLabel = addCounterLabel(std::to_string(kTargets), 433);
  bar = {scene.magnifier.button, counterPanel, thumbPanel, foundLabel, slashLabel, totalLabel};

  doneParticle = scene.addParticles("doneParticles.plist", {208, 49}, {.visible = false});
  for (int k : thumbs.numbers()) {
    thumbs[k] = {scene.addSprite(kThumbPicture(targetOrder[k]), slotPos[k]), targetOrder[k]};
    bar.push_back(thumbs[k].sprite);
  }
  roomItems = addRoomItems(scene);
}

Label* Search::addCounterLabel(const std::string& text, float x) {
  Label* label = scene.addChild(std::make_unique<Label>(text, "DIN Alternate Bold.ttf", 30), Vec2{x, 165});
  label->setColor({0, 0, 255});
  label->setBold(true);
  label->setItalic(true);
  label->setShadow(kBlack, {2, -2});
  return label;
}

int Search::itemAt(Vec2 point) const {
  return roomItems.find([point](const Sprite* item) { return item->contains(point); });
}

void Search::tap() {
  const int item = itemAt(scene.touchPoint);
  const int slot = thumbs.find([item](const Thumb& thumb) { return thumb.item == item; });
  // Both must be nonzero. A tap on nothing gives item 0, which would match a thumbnail already
  // found, since its item is 0 too.
  if (item && slot) find(item, slot);
}

void Search::find(int matchItem, int matchSlot) {
  Sprite* item = roomItems[matchItem];
  scene.touchLock = true;
  // Clearing the item at once keeps the magnifier from hinting at it while the thumbnail still
  // looks wanted.
  thumbs[matchSlot].item = 0;
  ++doneCount;
  logDebug(format("Use_Match_No--->%d, Panal_Match_No--->%d, Total_image_find--->%d", matchItem, matchSlot,
                  doneCount));
  playSound("starTouch.mp3");
  foundLabel->setText(format("%d", doneCount));
  scene.busyAnchor->run(delay(1));
  ToolEnd(scene, item->position(), 0.8f);

  const Action flyToThumb = sequence(moveTo(0.3f, slotPos[matchSlot]), hide(), place(parkPos));
  item->run(jelly(), flyToThumb);
  doneParticle->setPosition(item->position());
  doneParticle->run(delay(0.6f), show(), flyToThumb);
  // The lock is lifted after 0.8 + 0.1 + 0.1 = 1 s, when the thumbnail has faded.
  thumbs[matchSlot].sprite->run(delay(0.8f), fadeTo(0.1f, kFound), delay(0.1f),
                                [this] { scene.touchLock = false; });

  // The new set comes at 1.5 s, after the last fade has ended at 0.9 s. Until then all four items
  // are 0, so taps match nothing.
  if (doneCount == thumbs.count) scene.run(delay(1.5f), [this] { ChngeThumbItems(); });
  if (doneCount == kTargets) {
    scene.magnifier.retire();
    // The wait of 1.1 s lets the unlocking at 1 s pass first; the bag then sets the lock again,
    // and it stays set.
    scene.run(delay(1.1f), [this] { scene.schoolBag.ItemAddInBag(); });
  }
}

void Search::ChngeThumbItems() {
  for (int k : thumbs.numbers()) {
    Thumb& thumb = thumbs[k];
    // With four thumbnails, slot 1 takes target 5 and slot 4 takes target 8.
    thumb.item = targetOrder[thumbs.count + k];
    thumb.sprite->setPicture(kThumbPicture(thumb.item));
    thumb.sprite->run(spawn(jelly(), fadeTo(0.6f, kWanted)));
  }
}

void Search::shrinkBar() {
  for (Node* node : bar) node->run(scaleTo(0.3f, 0, Ease::BackOut));
}

}  // namespace quillmere::hidden_objects

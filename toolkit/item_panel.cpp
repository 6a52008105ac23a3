/*
 * Shows a category's thumbnails page by page by scaling a fixed set of sprites between 0 and 1.
 * Opening a category stores it, decides the locks, changes the pictures and starts the first
 * page's motions; page turns then work from the stored category and page number. A lock icon's
 * visibility is itself the lock state, derived from the saved value for the category's key. A
 * reward saves that value and applies the rule again.
 */
#include "toolkit/item_panel.h"

#include <algorithm>

#include "app/globals.h"
#include "engine/engine.h"
#include "engine/platform/key_value_store.h"
#include "toolkit/watch_popup.h"

namespace quillmere {
namespace {

// An earlier scaling, such as the wobble of a chosen item, could outlast the next one and leave a thumbnail
// of another page on screen.
void halt(const std::vector<Sprite*>& thumbs) {
  for (Sprite* thumb : thumbs) {
    thumb->stopActions();
    // A motion cut short could leave a tilt. The scale stays as it is, for the caller to set or
    // animate.
    thumb->setRotation(0);
  }
}

// Takes a copy of the list, because it may be reversed. With a wait of 1 and a gap of 0.2, the
// motions start at 1, 1.2 and 1.4 s. Without a motion both times are ignored.
void runCascade(std::vector<Sprite*> thumbs, const Cascade& cascade, float scaleAtOnce) {
  if (cascade.lastFirst) std::ranges::reverse(thumbs);
  float wait = cascade.after;
  for (Sprite* thumb : thumbs) {
    if (cascade.motion) {
      thumb->run(delay(wait), *cascade.motion);
    } else {
      thumb->setScale(scaleAtOnce);
    }
    wait += cascade.gap;
  }
}

// Drops what is pending for the arrow, a press too.
void showArrow(Sprite& arrow, bool visible, float after = 0) {
  // A press or fade that is stopped halfway would leave its scale or opacity behind, so both are
  // reset.
  arrow.stopActions();
  arrow.setScale(1);
  arrow.setOpacity(255);
  if (after > 0) {
    // Until the delay is over, the arrow keeps the visibility it had.
    arrow.run(delay(after), visible ? show() : hide());
  } else {
    arrow.setVisible(visible);
  }
}

}  // namespace

ItemPanel::ItemPanel(ItemPanelOptions given, WatchPopup* watchPopup)
    : options(std::move(given)), watchPopup(watchPopup) {
  // The sprites are made once and serve every category. With four slots, items 1, 5 and 9 share
  // the first. There must be at least one slot, as the index is a remainder.
  for (std::size_t i = 0; i < kMostItems; ++i) {
    thumbs.push_back(
        addChild(std::make_unique<Sprite>(), options.slots[i % options.slots.size()], {.scale = 0}));
    lockIcons.push_back(thumbs.back()->addChild(std::make_unique<Sprite>(), Vec2{}, {.visible = false}));
  }
  next = addArrow(options.next);
  previous = addArrow(options.previous);
}

Sprite* ItemPanel::addArrow(const ItemPanelOptions::Arrow& arrow) {
  Sprite* sprite = addSprite(arrow.picture, arrow.position, {.visible = false});
  sprite->setFlippedX(arrow.mirrored);
  return sprite;
}

// With four to a page and ten items, page 2 holds items 9 and 10. Before the first open(), or for
// a page that doesn't exist, the list is empty. A category may have at most kMostItems items.
std::vector<Sprite*> ItemPanel::thumbsOn(int page) const {
  if (!category || !hasPage(page)) return {};
  const int first = page * options.perPage;
  return {thumbs.begin() + first, thumbs.begin() + std::min(first + options.perPage, category->items)};
}

void ItemPanel::open(const ItemCategory& opened, const PanelOpening& opening) {
  // Stored first, because the locks, the pictures and the pages below are all worked out from it.
  category = opened;
  shownPage = 0;
  applyLockRule();
  // Replaces the handler of any panel that used the same pop-up before, so the reward goes to the
  // one opened last.
  if (watchPopup) watchPopup->onReward = [this] { unlock(); };

  locksBlankFor = opening.locksBlankFor;
  // A change of pictures still pending from an earlier opening would otherwise come at the wrong
  // time.
  pictureTimer.cancel();
  opening.picturesAfter > 0 ? pictureTimer.after(opening.picturesAfter) : PanelTextureChange();

  const std::vector<Sprite*> firstPage = thumbsOn(0);
  halt(thumbs);
  for (std::size_t i = firstPage.size(); i < thumbs.size(); ++i) thumbs[i]->setScale(0);
  runCascade(firstPage, opening.leave, 0);
  // Both cascades are started now on the same thumbnails, so the times in `come` have to leave
  // room for `leave` to finish.
  runCascade(firstPage, opening.come, 1);
  showArrow(*previous, false);
  showArrow(*next, hasPage(1), opening.arrowAfter);
}

void ItemPanel::PanelTextureChange() {
  for (int item = 1; item <= category->items; ++item) {
    thumb(item)->setPicture(category->thumbnail(item));
    if (!options.locks) continue;
    const ItemPanelOptions::Locks& locks = *options.locks;
    const Size size = thumb(item)->size();
    Sprite* icon = lock(item);
    // The lock is placed by the size of the picture just set, so this has to follow setPicture().
    icon->setPosition(Vec2{size.width * locks.from.x, size.height * locks.from.y} + locks.offset);
    icon->setScale(locks.scale);
    icon->setPicture(locksBlankFor > 0 ? "Noname.png" : locks.picture);
    if (locksBlankFor > 0) icon->run(delay(locksBlankFor), picture(locks.picture));
  }
}

bool ItemPanel::turnPageAt(Vec2 point) {
  const auto hit = [&](const Sprite& arrow, int step) {
    // The panel may have been slid, so the point is first made relative to it.
    return arrow.visible() && arrow.contains(point - position()) && hasPage(shownPage + step);
  };
  if (hit(*next, +1)) {
    turnPage(+1, options.turn, *next, *previous);
  } else if (hit(*previous, -1)) {
    turnPage(-1, options.turnBack.value_or(options.turn), *previous, *next);
  } else {
    return false;
  }
  return true;
}

void ItemPanel::turnPage(int step, const PageTurn& turn, Sprite& pressed, Sprite& other) {
  playSound(turn.sound);
  // The old page goes before the number changes, and the new one is halted before it comes in.
  sendAway(shownPage, turn.leave);
  shownPage += step;
  halt(thumbsOn(shownPage));
  runCascade(thumbsOn(shownPage), turn.come, 1);
  if (options.locks && options.locks->scaleAfterTurn)
    for (Sprite* icon : lockIcons) icon->setScale(*options.locks->scaleAfterTurn);

  showArrow(other, true, turn.arrowShowsAfter);
  showArrow(pressed, hasPage(shownPage + step), turn.arrowHidesAfter);
  // Comes after showArrow(), which would stop the press along with everything else on the arrow.
  if (turn.arrowPress) pressed.run(*turn.arrowPress);
}

int ItemPanel::itemAt(Vec2 point) const {
  // Items that share a slot are told apart by their scale, as those of other pages stand at 0.
  // Thumbnails in motion are passed over.
  for (int item = 1; item <= kMostItems; ++item)
    if (thumb(item)->idle() && thumb(item)->contains(point - position())) return item;
  return 0;
}

void ItemPanel::sendAway(int page, const Cascade& leave) {
  halt(thumbsOn(page));
  runCascade(thumbsOn(page), leave, 0);
}

void ItemPanel::Next_Move() {
  halt(thumbs);
  // A cascade without a motion sets the scale to 0 on the spot.
  runCascade(thumbs, {}, 0);
}

void ItemPanel::hideArrows() {
  showArrow(*next, false);
  showArrow(*previous, false);
}

void ItemPanel::applyLockRule() {
  bool shut = options.locks && LockManage && !category->key.empty();
  // A count of 0 or a missing `true` keeps the category shut.
  if (shut)
    shut =
        options.locks->countsRewards ? store().getInt(category->key) == 0 : !store().getBool(category->key);
  // The first two items stay free even in a shut category.
  for (int item = 1; item <= kMostItems; ++item) lock(item)->setVisible(shut && item > kFreeItems);
}

void ItemPanel::unlock() {
  // Reads the category at the moment of the reward. Without locks or a key there is nothing to
  // save.
  if (!options.locks || category->key.empty()) return;
  if (options.locks->countsRewards) {
    store().setInt(category->key, store().getInt(category->key) + 1);
  } else {
    store().setBool(category->key, true);
  }
  applyLockRule();
}

}  // namespace quillmere

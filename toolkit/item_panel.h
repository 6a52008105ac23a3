// Pages of thumbnails to choose from, with their two arrows and their locks. The backdrop, the category
// buttons, Done and the touch lock are the level's. Items count from 1, as their pictures do; pages from 0.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/timer.h"

namespace quillmere {

class WatchPopup;

struct ItemCategory {
  NumberedName thumbnail;
  std::string key = {};  // Under which its unlock is stored. With none, every item is free.
  int items = 10;
};

// The thumbnails of a page do the same thing, one after the other.
struct Cascade {
  float after = 0;
  float gap = 0;
  bool lastFirst = false;
  std::optional<Action> motion = {};  // With none, they vanish or appear at once.
};

// All times are seconds from the tap.
struct PanelOpening {
  Cascade leave = {}, come = {};  // Both for the first page; the other pages vanish at once.
  float picturesAfter = 0;
  float locksBlankFor = 0;  // From the change of pictures on. They lock all the same.
  float arrowAfter = 0;
};

struct PageTurn {
  std::string sound;
  Cascade leave = {}, come = {};
  std::optional<Action> arrowPress = {};
  float arrowHidesAfter = 0;  // The pressed one, if it has no further page to lead to.
  float arrowShowsAfter = 0;  // The other one.
};

struct ItemPanelOptions {
  struct Arrow {
    std::string picture;
    Vec2 position;
    bool mirrored = false;
  };
  // A lock is a child of its thumbnail.
  struct Locks {
    std::string picture;
    Vec2 offset = {};
    Vec2 from = {0.5f, 0.5f};  // Where the offset starts, in fractions of the thumbnail.
    float scale = 1;
    std::optional<float> scaleAfterTurn = {};
    bool countsRewards = false;  // The key holds a count instead of true.
  };

  std::vector<Vec2> slots;  // The items take these places in turn, and then the same ones again.
  int perPage = 5;
  Arrow next, previous;
  PageTurn turn;
  std::optional<PageTurn> turnBack = {};  // Where it differs from `turn`.
  std::optional<Locks> locks = {};
};

// Stands at the origin of its scene, and can be slid and hidden as a whole. Points are in the scene's space.
class ItemPanel : public Node {
 public:
  static constexpr int kMostItems = 10, kFreeItems = 2;

  // A reward from `watchPopup` unlocks the category that was opened last, in whichever panel.
  explicit ItemPanel(ItemPanelOptions options, WatchPopup* watchPopup = nullptr);

  // Shows the category's first page, and decides its locks.
  void open(const ItemCategory& category, const PanelOpening& opening);
  // Turns the page if the point is on an arrow.
  bool turnPageAt(Vec2 point);
  // The item whose thumbnail is shown, at rest and under the point, or 0.
  int itemAt(Vec2 point) const;
  bool locked(int item) const { return lock(item)->visible(); }

  void sendAway(int page, const Cascade& leave);
  // Every thumbnail vanishes at once.
  void Next_Move();
  void hideArrows();

  int page() const { return shownPage; }
  Sprite* thumb(int item) const { return thumbs.at(static_cast<std::size_t>(item - 1)); }
  const Sprite& nextArrow() const { return *next; }
  const Sprite& previousArrow() const { return *previous; }

 private:
  Sprite* addArrow(const ItemPanelOptions::Arrow& arrow);
  Sprite* lock(int item) const { return lockIcons.at(static_cast<std::size_t>(item - 1)); }
  std::vector<Sprite*> thumbsOn(int page) const;
  bool hasPage(int page) const { return page >= 0 && page * options.perPage < category->items; }
  void turnPage(int step, const PageTurn& turn, Sprite& pressed, Sprite& other);
  void PanelTextureChange();
  void applyLockRule();
  void unlock();

  ItemPanelOptions options;
  WatchPopup* watchPopup;
  std::vector<Sprite*> thumbs, lockIcons;
  Sprite* next = nullptr;
  Sprite* previous = nullptr;

  std::optional<ItemCategory> category;
  int shownPage = 0;
  float locksBlankFor = 0;
  Timer pictureTimer{*this, [this] { PanelTextureChange(); }};
};

}  // namespace quillmere

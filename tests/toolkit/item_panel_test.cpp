// The item panel and the watch pop-up, wired together as a level does it.
#include "toolkit/item_panel.h"

#include <gmock/gmock.h>

#include "app/globals.h"
#include "engine/platform/key_value_store.h"
#include "tests/support/test_engine.h"
#include "toolkit/shapes.h"
#include "toolkit/watch_popup.h"

namespace quillmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// With four items to a page, ten hats end on a page of two and seven boots on a page of three, so
// both categories have a short last page.
const ItemCategory kHats{"hat_%d.png", "Hats"}, kBoots{"boot_%d.png", "Boots", 7};
constexpr Vec2 kNext{700, 80}, kPrevious{60, 80}, kWatch{384, 350}, kClose{600, 680};
constexpr Vec2 kSlots[] = {{200, 80}, {320, 80}, {440, 80}, {560, 80}};

ItemPanelOptions panelOptions() {
  return {.slots = {std::begin(kSlots), std::end(kSlots)},
          .perPage = 4,
          .next = {"button.png", kNext},
          .previous = {"button.png", kPrevious},
          .turn = {.sound = "turn.mp3",
                   .leave = {.motion = scaleTo(0.2f, 0)},
                   .come = {.motion = scaleTo(0.3f, 1)}},
          .locks = {{.picture = "lock.png"}}};
}

WatchPopupOptions popupOptions(bool fadingVeil = false) {
  WatchPopupOptions options{.veil = "veil.png",
                            .card = "button.png",
                            .watch = {"button.png", kWatch, "watch.mp3"},
                            .close = {"button.png", kClose, "close.mp3"}};
  if (fadingVeil) options.fadingVeil = {.fadeAway = fadeOut(0.3f)};
  return options;
}

// Arrows are asked first, then locked items, then free ones. A locked item opens the pop-up and is
// not recorded as chosen.
struct Shop : Screen<Shop> {
  bool onTouchBegan(const Touch& touch) override {
    // Counted before anything is looked up, so that a touch on an empty spot still proves that
    // touches reach the scene.
    ++touches;
    if (panel->turnPageAt(touch.position)) return true;
    const int item = panel->itemAt(touch.position);
    if (item && panel->locked(item)) {
      popup->open();
    } else if (item) {
      chosen.push_back(panel->thumb(item)->pictureName());
      // A wobbling thumbnail isn't idle, so itemAt() skips it until the wobble is over.
      panel->thumb(item)->run(jelly());
    }
    return true;
  }

  ItemPanel* panel = nullptr;
  WatchPopup* popup = nullptr;
  std::vector<std::string> chosen;
  int touches = 0;
};

class Items : public testing::Test, public TestEngine {
 protected:
  Items() {
    // LockManage is global and some tests switch it off, so it is set here and put back by the
    // destructor.
    LockManage = true;
    addPicture("veil.png", 768, 1024);
    for (const char* name : {"button.png", "lock.png", "Noname.png"}) addPicture(name, 70, 70);
    // The slots are 120 apart and the thumbnails 100 wide, so neighbours don't overlap and a tap
    // on a slot meets one item.
    for (const ItemCategory& category : {kHats, kBoots})
      for (int item = 1; item <= category.items; ++item) addPicture(category.thumbnail(item), 100, 100);
  }
  ~Items() override { LockManage = true; }

  // The panel's constructor takes the pop-up, so the pop-up has to exist first. Calling this again
  // in one test starts a new Shop, which knows about earlier unlocks from the store alone.
  void build(ItemPanelOptions panel = panelOptions(), WatchPopupOptions popup = popupOptions()) {
    shop = &start<Shop>();
    shop->listenToTouches(Touches::Swallow);
    shop->popup = addWatchPopup(*shop, *shop, std::move(popup));
    shop->panel = shop->addChild(std::make_unique<ItemPanel>(std::move(panel), shop->popup), -1);
    shop->panel->open(kHats, {});
  }

  // 1.1 s outlasts a page turn of panelOptions(), whose motions take 0.2 and 0.3 s.
  void tapAndWait(Vec2 point) {
    tap(point);
    play(1.1);
  }
  // The third slot holds item 3, the first one after the two free items, so the tap opens the
  // pop-up.
  void watchVideo() {
    tapAndWait(kSlots[2]);
    tapAndWait(kWatch);
  }
  void reward() {
    reportReward(RewardEvent::Earned);
    stepFrames(1);
  }

  template <class Test>
  std::vector<int> itemsWhere(Test test) const {
    std::vector<int> items;
    for (int item = 1; item <= ItemPanel::kMostItems; ++item)
      if (test(item)) items.push_back(item);
    return items;
  }
  // The panel hides a thumbnail by scaling it to 0 and not through its visibility. One that is
  // still growing or shrinking counts as shown.
  std::vector<int> shownItems() const {
    return itemsWhere([&](int item) { return shop->panel->thumb(item)->scale().x != 0; });
  }
  // Goes through all ten places, also those past the end of a shorter category.
  std::vector<int> freeItems() const {
    return itemsWhere([&](int item) { return !shop->panel->locked(item); });
  }

  // What the child meets: a card in the middle of the screen, or a scene that takes touches.
  bool cardShown() const { return shop->popup->position().length() < 1 && shop->popup->scale().x == 1; }
  // Taps far from the slots and arrows, so that the tap changes nothing but the count. An open
  // pop-up has to keep the count as it was.
  bool sceneReachable() {
    const int before = shop->touches;
    tap({384, 900});
    return shop->touches > before;
  }

  Shop* shop = nullptr;
};

TEST_F(Items, EveryItemCanBeChosenAndTheArrowsEndWithThePages) {
  // Has to come before build(), because open() decides the locks.
  LockManage = false;
  build();
  for (const ItemCategory& category : {kHats, kBoots}) {
    shop->chosen.clear();
    shop->panel->open(category, {});
    EXPECT_FALSE(shop->panel->previousArrow().visible());
    std::vector<std::string> all;
    for (int item = 1; item <= category.items; ++item) all.push_back(category.thumbnail(item));
    // For the hats the pages start at 1, 5 and 9, which makes twelve slot taps for ten items. The
    // two taps on empty slots must choose nothing.
    for (int first = 1; first <= category.items; first += 4) {
      for (Vec2 slot : kSlots) tapAndWait(slot);
      // On the last page this tap falls on a hidden arrow and must not turn any further.
      tapAndWait(kNext);
    }
    EXPECT_EQ(shop->chosen, all);
    EXPECT_FALSE(shop->panel->nextArrow().visible());
  }
  // The boots are on their second page by now, so one step back shows items 1 to 4 and gives the
  // next arrow somewhere to lead again.
  tapAndWait(kPrevious);
  EXPECT_THAT(shownItems(), ElementsAre(1, 2, 3, 4));
  EXPECT_TRUE(shop->panel->nextArrow().visible());
}

TEST_F(Items, OpeningKeepsItsTimetable) {
  build();
  shop->panel->hideArrows();
  shop->panel->open(kBoots, {.leave = {.gap = 0.1f, .lastFirst = true, .motion = scaleTo(0.1f, 0)},
                             .come = {.after = 1, .gap = 0.2f, .motion = scaleTo(0.3f, 1)},
                             .picturesAfter = 1,
                             .arrowAfter = 1.5f});
  // The last leaves first: item 4 shrinks from 0 to 0.1 s, item 3 from 0.1 to 0.2 s, and item 2 is
  // halfway at 0.25 s. Item 1 hasn't begun, and the pictures change only at 1 s.
  play(0.25);
  EXPECT_THAT(shownItems(), ElementsAre(1, 2));
  EXPECT_EQ(shop->panel->thumb(1)->pictureName(), "hat_1.png");
  // Now at 1.35 s. Item 1 grew from 1 to 1.3 s, item 2 is growing from 1.2 to 1.5 s, and item 3
  // starts at 1.4 s. The arrow is due at 1.5 s.
  play(1.1);
  EXPECT_THAT(shownItems(), ElementsAre(1, 2));
  EXPECT_FALSE(shop->panel->nextArrow().visible());
  tap(kSlots[1]);
  tap(kSlots[0]);
  EXPECT_THAT(shop->chosen, ElementsAre("boot_1.png")) << "the second is still growing";
  play(0.2);
  EXPECT_TRUE(shop->panel->nextArrow().visible());
}

TEST_F(Items, AWobblingThumbnailLeavesWithItsPage) {
  LockManage = false;
  build();
  // No wait after this tap, so the page turn meets item 1 in the middle of its wobble.
  tap(kSlots[0]);
  tapAndWait(kNext);
  EXPECT_THAT(shownItems(), ElementsAre(5, 6, 7, 8));
  tap(kSlots[0]);
  play(0.5);
  // Item 5 was tapped half a second ago. The new category must clear it away along with the rest
  // of the second page.
  shop->panel->open(kBoots, {});
  play(1);
  EXPECT_THAT(shownItems(), ElementsAre(1, 2, 3, 4));
}

TEST_F(Items, ARewardUnlocksForGoodTheCategoryThatIsOpenWhenItComes) {
  build();
  EXPECT_THAT(freeItems(), ElementsAre(1, 2));
  watchVideo();
  EXPECT_THAT(host.calls, ElementsAre("RewardVideoAD"));
  EXPECT_THAT(sounds, ElementsAre("watch.mp3"));
  // Asking for the video unlocks nothing yet; that waits for the reward.
  EXPECT_THAT(freeItems(), ElementsAre(1, 2));

  // The category changes between the video and its reward, so the unlock goes to the boots
  // although a locked hat was tapped.
  shop->panel->open(kBoots, {});
  reward();
  tapAndWait(kSlots[2]);
  EXPECT_THAT(shop->chosen, ElementsAre("boot_3.png"));
  shop->panel->open(kHats, {});
  reward();  // Nobody listens any more.

  // A new scene has to find the boots open and the hats still locked, which shows that the second
  // reward changed nothing.
  build();
  EXPECT_TRUE(shop->panel->locked(3));
  shop->panel->open(kBoots, {});
  EXPECT_FALSE(shop->panel->locked(3));
  // A second store on the same path shows that the unlock was written out and isn't just held by
  // the running game.
  EXPECT_TRUE(KeyValueStore(fileAccess.writablePath()).getBool("Boots"));
}

TEST_F(Items, RewardsCanBeCountedUntilTheSceneEnds) {
  ItemPanelOptions counting = panelOptions();
  counting.locks->countsRewards = true;
  WatchPopupOptions staying = popupOptions();
  // Without this the pop-up stops listening after one reward, and the second would not count.
  staying.staysRegistered = true;
  build(counting, staying);
  watchVideo();
  reward();
  reward();
  // Replaces the scene, so the third reward has no panel to reach and the count stays at 2.
  start();
  reward();
  EXPECT_EQ(store().getInt("Hats"), 2);
}

TEST_F(Items, OnlyAReleaseWhileTheAnchorIsIdleClosesThePopup) {
  build();
  int closings = 0;
  shop->popup->onClosed = [&] { ++closings; };
  tapAndWait(kSlots[2]);
  // The finger goes down on the button but comes up elsewhere, which must not count as a press.
  touch(TouchPhase::Down, kWatch);
  touch(TouchPhase::Move, {20, 20});
  touch(TouchPhase::Up, {20, 20});
  // Keeps the anchor busy for 1 s. The tap on the watch button falls into that time and is
  // ignored; the 1.1 s after it let the delay run out before the close button is tried.
  shop->run(delay(1));
  tapAndWait(kWatch);
  EXPECT_TRUE(cardShown());

  tap(kClose);
  // The pop-up is already closing, so this tap must bring neither a second closing nor a video.
  tapAndWait(kWatch);
  EXPECT_EQ(closings, 1);
  EXPECT_THAT(sounds, ElementsAre("close.mp3"));
  EXPECT_THAT(host.calls, IsEmpty());
}

// Runs each of its tests with and without a veil that fades away.
class EitherVeil : public Items, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Items, EitherVeil, testing::Bool());

TEST_P(EitherVeil, ReopenedWhileClosingThePopupStays) {
  build(panelOptions(), popupOptions(GetParam()));
  tapAndWait(kSlots[2]);
  // Each round reopens the pop-up a frame later into its closing, to catch leftovers of the
  // closing that would act on the reopened card.
  for (int frames = 0; frames < 24; ++frames) {
    tap(kClose);
    stepFrames(frames);
    const auto tapGetsThrough = [&] {
      tap(kSlots[2]);
      return shop->popup->isOpen();
    };
    // Keeps tapping the locked item for up to a second, until a tap is let through and opens the
    // pop-up again.
    playUntil(tapGetsThrough, 1);
    play(1.1);
    ASSERT_TRUE(cardShown()) << frames;
    ASSERT_FALSE(sceneReachable()) << frames;
  }
}

TEST_P(EitherVeil, ClosedWhileOpeningThePopupGoes) {
  build(panelOptions(), popupOptions(GetParam()));
  for (int frames = 14; frames < 45; ++frames) {
    tap(kSlots[2]);
    stepFrames(frames);
    // Aims at the button itself, because kWatch fits the card only once it has come to rest.
    tap(&shop->popup->watchButton());
    // The pop-up counts as closed from the tap on, before its card is gone.
    ASSERT_FALSE(shop->popup->isOpen()) << frames;
    play(1.1);
    ASSERT_EQ(shop->popup->scale().x, 0) << frames;
    ASSERT_TRUE(sceneReachable()) << frames;
  }
}

}  // namespace
}  // namespace quillmere

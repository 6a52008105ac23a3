// Level 2's room and its search.
#include <gtest/gtest.h>

#include "levels/hidden_objects/hidden_object_view.h"
#include "tests/playtest/playthrough.h"

namespace quillmere::hidden_objects {
namespace {

struct HiddenObjects : testing::Test {
  // A slot holds the number of a thing, and that number finds its sprite in the room.
  Sprite* wanted(int slot) const { return search.roomItems[search.thumbs[slot].item]; }
  void find(int slot) {
    // Touches are locked for a while after a find, so a tap made too early would be lost.
    run.waitUntil([&] { return !scene.touchLock; });
    run.tap(wanted(slot));
  }

  playtest::Playthrough run{{.level = 2, .skipStory = true}};
  HiddenObject_View& scene = run.playUntil<HiddenObject_View>();
  const Search& search = scene.search;
};

// A thing that others cover could not be found, and the level would never end.
TEST_F(HiddenObjects, EveryThingAloneAnswersOnAPatchOf40By40) {
  for (int item : search.roomItems.numbers()) {
    const Vec2 middle = search.roomItems[item]->position();
    const Rect patch{middle.x - 20, middle.y - 20, 40, 40};
    // Checking a corner shows that the patch lies on the thing and not just around its middle.
    EXPECT_TRUE(search.roomItems[item]->contains({patch.x, patch.y})) << item;
    // Only lower numbers are compared, as those are the things that can lie over this one.
    for (int other = 1; other < item; ++other)
      EXPECT_FALSE(search.roomItems[other]->box().intersects(patch)) << other << " covers " << item;
  }
}

TEST_F(HiddenObjects, OnlyAShownThingCountsAndOnlyOneASecond) {
  run.wait(0.5);
  // Not among the things shown yet, so the tap must not count.
  run.tap(search.roomItems[search.targetOrder[5]]);
  EXPECT_EQ(run.trace().count("starTouch.mp3"), 0);
  find(3);
  run.wait(0.5);
  // Half a second after a find the lock is still on, so the count stays at 1. find(1) then waits
  // for it and succeeds.
  run.tap(wanted(1));
  EXPECT_EQ(run.trace().count("starTouch.mp3"), 1);
  find(1);
  EXPECT_EQ(run.trace().count("starTouch.mp3"), 2);
}

TEST_F(HiddenObjects, AMagnifierTappedBetweenTheSetsWaitsForTheSecond) {
  for (int slot : search.thumbs.numbers()) find(slot);
  run.wait(1);
  run.tap(scene.magnifier.button);
  run.wait(0.8);
  // 1.8 s after the last find the second set is not ready, so the magnifier has been tapped but
  // marks nothing yet.
  EXPECT_FALSE(scene.magnifier.hintParticle->visible());
  run.wait(0.5);
  const int marked = search.itemAt(scene.magnifier.hintParticle->position());
  ASSERT_NE(marked, 0);
  // itemAt gives 0 where there is nothing. The marked thing must be one that the thumbnails show
  // now, not one left from the first set.
  EXPECT_TRUE(search.thumbs.find([marked](const Search::Thumb& thumb) { return thumb.item == marked; }));
}

}  // namespace
}  // namespace quillmere::hidden_objects

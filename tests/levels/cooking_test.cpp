// Level 7's choices and its quick fingers.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/leave.h"
#include "levels/cooking/eating_view.h"
#include "levels/cooking/food_making_view.h"
#include "levels/cooking/fruit_making_view.h"
#include "levels/cooking/story.h"
#include "tests/playtest/playthrough.h"

namespace quillmere::cooking {
namespace {

using playtest::placeOf;

// The level, joined at one of its scenes.
template <class Class>
struct From {
  // The level is first played as far as its story, so that there is a running scene to leave, and
  // is then sent straight to the wanted one.
  Class& enter() {
    run.playUntil<Food_View_Story>();
    leaveFor<Class>();
    return run.playUntil<Class>();
  }
  void waitForOffer() {
    run.lift();
    run.waitUntil([this] { return !scene.touchLock; });
  }
  // The picker is recognised by touches being accepted while no single thing is wanted. The finger
  // is then lifted, so the test starts with a free hand.
  void playToPicker() {
    run.playUntil([this] { return !scene.touchLock && !scene.offer.wanted; });
    run.lift();
  }

  playtest::Playthrough run{{.level = 7, .skipStory = true}};
  // Built by enter(), which uses run, so it must stay declared after run.
  Class& scene = enter();
};

TEST(CookingStory, HasAMoreGamesButton) {
  playtest::Playthrough run({.level = 7});
  run.playUntil<Food_View_Story>();
  run.tap({50, 870});
  EXPECT_EQ(run.trace().count("host moreApps"), 1);
}

TEST(CookingLog, OnlyTheSoupMarksItsSetUp) {
  std::string markers;
  // Collects what follows the five characters of the marker, each with a space after it. Other
  // lines are dropped, and the former sink is put back before the check.
  const LogSink previous = setLogSink([&](LogLevel, const std::string& line) {
    if (const auto at = line.find("A1-FO"); at != line.npos) markers += line.substr(at + 5) + " ";
  });
  // Each temporary enters its scene and is destroyed at the end of its statement. The expected
  // text is one set-up in order, with 43 in it twice, so a marker from the second scene would make
  // it too long.
  From<Food_Making_View>();
  From<Fruit_Making_View>();
  setLogSink(previous);
  EXPECT_EQ(markers, "1 2 3 4 41 42 43 44 45 46 47 48 49 43 5 6 7 8 9 10 11 12 13 14 15 ");
}

// Each test of this fixture runs once for either kitchen. The base depends on the template
// parameter, so its members have to be reached through this->.
template <class Class>
struct CookingPicker : testing::Test, From<Class> {
  void add(int number) {
    this->run.press(picker.thumbs[number]);
    ASSERT_EQ(this->scene.carried.tool, picker.pieces[number]);
    // The piece hangs at carried.grip from the finger, so the grip is subtracted to bring the
    // piece itself onto the target.
    this->run.dragTo(placeOf(this->scene.carried.target) - this->scene.carried.grip);
    this->waitForOffer();
  }
  void tap(const Sprite* button) {
    this->run.tap(button);
    this->waitForOffer();
  }

  Picker& picker = this->scene.picker;
};

using Kitchens = testing::Types<Food_Making_View, Fruit_Making_View>;
TYPED_TEST_SUITE(CookingPicker, Kitchens);

TYPED_TEST(CookingPicker, TwoIngredientsAreEnoughAndOneIsNot) {
  Picker& picker = this->picker;
  this->playToPicker();
  this->tap(picker.pickerPreviousButton);
  EXPECT_EQ(picker.page, 0);

  this->add(3);
  // With one ingredient in, neither Done nor the used thumbnail may start anything. An accepted
  // tap would set touchLock, so the lock staying off is the proof.
  for (const Sprite* dead : {picker.pickerDoneButton, picker.thumbs[3]}) {
    this->run.tap(dead);
    EXPECT_FALSE(this->scene.touchLock);
  }
  this->add(1);
  this->tap(picker.pickerDoneButton);
  this->run.template playUntil<Eating_View>();
}

// Each press is on a slot's very centre, where the other pages' thumbnails lie too.
TYPED_TEST(CookingPicker, AllFifteenCanBeAdded) {
  Picker& picker = this->picker;
  this->playToPicker();
  for (int turn = 0; turn < 3; ++turn) this->tap(picker.pickerNextButton);
  ASSERT_EQ(picker.page, Picker::kLastPage);

  // Goes from the last item down to the first, turning back a page after the first item of each
  // page. Each item is therefore on the open page when it is pressed.
  for (int number = Picker::kCount; number >= 1; --number) {
    this->add(number);
    if (number % Picker::kPageSize == 1) this->tap(picker.pickerPreviousButton);
  }
  EXPECT_EQ(picker.doneCount, Picker::kCount);
  EXPECT_FALSE(playtest::canSee(this->scene.hintHand));
  this->run.template playUntil<Eating_View>();
}

struct CookingSoup : testing::Test, From<Food_Making_View> {
  // Wiggles the finger at a point for as long as the tool stays in the hand.
  int movesUntilDone(Vec2 point, int atMost = 1000) {
    // The offset switches between 2 and 0 so that each call is a real move. The count stops when
    // the tool leaves the hand or at atMost, which also lets a test make a fixed number of moves.
    int moves = 0;
    while (scene.holding && moves < atMost) run.dragTo(point + Vec2{++moves % 2 * 2.0f, 0});
    return moves;
  }
  void pickUp(const Sprite* tool) {
    run.playUntil([&] { return scene.holding && scene.carried.tool == tool && scene.carried.onRub; });
  }
};

TEST_F(CookingSoup, WashingGoesOnWhereItStoppedAndCountsOnlyMovesOverTheDirt) {
  pickUp(scene.sink.washHand);
  // These 20 moves are away from the dirt and must not count. The 100 over it do, and 150 more
  // finish the job after the release, 250 in all. Had the first 20 counted, 130 would have been
  // enough.
  movesUntilDone({700, 900}, 20);
  movesUntilDone({460, 430}, 100);
  waitForOffer();
  EXPECT_EQ(scene.sink.washHand->position(), (Vec2{640, 391}));
  pickUp(scene.sink.washHand);
  EXPECT_EQ(movesUntilDone({460, 430}), 150);
}

TEST_F(CookingSoup, TheSpoonStirsInThePotWhereverTheFingerIs) {
  pickUp(scene.stove.spoon);
  movesUntilDone({700, 900}, 100);
  // The finger is far off at (700, 900), yet the spoon keeps to its place in the pot.
  EXPECT_EQ(scene.stove.spoon->position(), (Vec2{364, 612}));
  waitForOffer();
  pickUp(scene.stove.spoon);
  // 100 moves before the release and 145 after it make 245, although the finger is now in another
  // corner.
  EXPECT_EQ(movesUntilDone({20, 20}), 145);
}

TEST(CookingSmoothie, AJarThatIsLetGoComesBackFull) {
  From<Fruit_Making_View> level;
  const Blender& blender = level.scene.blender;
  level.run.playUntil([&] { return level.scene.holding && level.scene.carried.item == blender.jarFront; });
  level.run.dragTo({200, 800});
  // The smoothie is hidden once the jar has been dragged off, so finding it visible after the
  // release shows that it was put back.
  EXPECT_FALSE(blender.smoothieInJar->visible());
  level.waitForOffer();
  for (const Sprite* part : {blender.jarBack, blender.jarFront, blender.jarLid, blender.smoothieInJar})
    EXPECT_TRUE(playtest::canSee(part)) << part->pictureName();
}

TEST(CookingMeal, TheSpoonStaysInTheHandWhenItIsPickedOnItsWayHome) {
  From<Eating_View> level;
  const Meal& meal = level.scene.meal;
  level.run.playUntil([&] { return level.run.trace().count("loop drinkVelmo.mp3") == 1; });
  level.waitForOffer();
  // The spoon must still be flying when it is pressed again, or the case in the test's name is not
  // reached.
  ASSERT_FALSE(meal.spoonInHand->idle());

  level.run.press(meal.soupSpoon);
  level.run.dragTo({200, 600});
  level.run.wait(1);
  EXPECT_TRUE(meal.spoonInHand->visible());
  // The spoon is held 33 to the right of the finger and 5 below it: (200, 600) gives (233, 595).
  EXPECT_EQ(meal.spoonInHand->position(), (Vec2{233, 595}));
  EXPECT_FALSE(meal.soupSpoon->visible());
}

TEST(CookingMeal, EndsAfterEveryOrderOfWishes) {
  std::vector<int> order{1, 2, 3, 4};
  // The order starts sorted, so next_permutation passes through all 24 orders before it reports
  // that none is left.
  do {
    SCOPED_TRACE(testing::PrintToString(order));
    From<Eating_View> level;
    const Meal& meal = level.scene.meal;
    // Indexed by the number of the wish: 1 is the soup spoon, 2 the apple, 3 the banana and 4 the
    // glass.
    const Numbered<const Sprite*, 4> foods{{meal.soupSpoon, meal.apple, meal.banana, meal.glass}};
    level.scene.random_food = order;

    // Each food has to come into the hand in the order forced above.
    for (int food : order)
      level.run.playUntil([&] { return level.scene.holding && level.scene.carried.item == foods[food]; });
    level.run.playUntil([&] { return level.run.trace().count("store LevelOpen_8 true") == 1; });
    EXPECT_FALSE(meal.apple->visible() || meal.banana->visible());
    EXPECT_EQ(meal.juice->percentage(), 0);
  } while (std::ranges::next_permutation(order).found);
}

}  // namespace
}  // namespace quillmere::cooking

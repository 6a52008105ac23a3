// Level 9: its two endings, its unlocks, and what happens to things that are let go.
#include <gtest/gtest.h>

#include <optional>

#include "levels/cake/cake_making_view.h"
#include "levels/cake/story.h"
#include "tests/playtest/any_of.h"
#include "tests/playtest/playthrough.h"

namespace quillmere::cake {
namespace {

using playtest::canSee;

// The constructor makes the first launch, and a test may call launch again to restart the level on
// the same data folder. playUntil plays the level forward, while waitFor only lets time pass until
// the step is reached.
struct CakeLevel : testing::Test {
  CakeLevel() { launch(); }

  // The store outlives a launch.
  void launch() {
    run.reset();
    run.emplace(playtest::Options{.level = 9, .skipStory = true, .data = data.path()});
  }

  CakeMakingView& playUntil(Step step) {
    return run->playUntil<CakeMakingView>(
        [step](const CakeMakingView& scene) { return scene.stepNo == step; });
  }

  void waitFor(Step step) {
    // The scene is looked up afresh at each check, so no reference from an earlier launch is used.
    run->waitUntil([&] { return run->scene<CakeMakingView>()->stepNo == step; });
  }

  void tapAndWait(const Node* control) {
    run->tap(control);
    waitFor(Step::Decorate);
  }

  // Declared before run, so the folder exists before the first launch and is removed only after
  // the playthrough has been destroyed.
  TemporaryFolder data;
  std::optional<playtest::Playthrough> run;
};

TEST_F(CakeLevel, EveryWayOutOfTheClosingStoryOpensLevelTenOnce) {
  // The line is typed out at 3.26 s, and Next replaces Skip at 4.06 s.
  for (const double leaveAfter : {2.2, 3.7, 5.0}) {
    SCOPED_TRACE(leaveAfter);
    launch();
    auto& story = run->playUntil<CakeMakingViewStoryEnd>();
    EXPECT_EQ(run->trace().count("store LevelOpen_10"), 0);
    run->wait(leaveAfter);
    const Sprite* next = CoinPanal_CakeMakingViewStoryEnd->nextButton;
    // Of the three times only 5.0 lies past 4.06, so Next is expected in the last pass and Skip in
    // the first two. The next check makes sure that exactly one of them can be seen.
    ASSERT_EQ(canSee(next), leaveAfter > 4.06);
    ASSERT_NE(canSee(story.skipButton), canSee(next));

    run->tap(canSee(next) ? next : story.skipButton);
    run->waitUntil([&] { return run->game.finished(); }, 2);
    // Leaving by the button and the story's own ending could both open the level. The extra second
    // lets a second opening reach the trace before it is counted.
    run->wait(1);
    EXPECT_EQ(LEVEL_NO, 10);
    EXPECT_EQ(run->trace().count("store LevelOpen_10 true"), 1);
    EXPECT_EQ(run->trace().count("store LevelOpen_11"), 0);
  }
}

TEST_F(CakeLevel, WhatIsLetGoShortOfItsTargetGoesHomeAndIsOfferedAgain) {
  // Takes a sprite at rest, drops it far from its target and presses it again in flight. After 0.6
  // s it must be exactly where it started, with the same step and the hint hand back. The level is
  // left as it was, so the calls below can follow one another in one run.
  const auto letGo = [this](const Sprite* atRest, Step offered) {
    const Vec2 home = atRest->position();
    run->lift();
    run->press(atRest);
    run->dragTo({700, 900});
    run->lift();
    run->press(atRest);  // Nothing can be picked during the flight.
    run->wait(0.6);
    run->lift();
    EXPECT_EQ(run->scene<CakeMakingView>()->stepNo, offered);
    EXPECT_TRUE(canSee(atRest) && atRest->position() == home) << atRest->pictureName();
    EXPECT_TRUE(canSee(run->scene<CakeMakingView>()->hintHand));
  };
  letGo(playUntil(Step::PickTool).carrying.tool(), Step::PickTool);
  // The last egg: while it is in the hand, the hint has none on the plate to start from.
  run->playUntil([this] { return run->trace().count("egg_crack.mp3") == 2; });
  // Two eggs have been cracked by now, so canSee picks out the one still on the plate.
  letGo(playtest::anyOf(playUntil(Step::PickEgg).eggs.plateEggs, "egg", canSee), Step::PickEgg);
  letGo(playUntil(Step::PickGrinder).grinder.grinderThumb, Step::PickGrinder);
  letGo(playUntil(Step::PickTool).bowl.prop.sprite, Step::PickTool);
  letGo(playUntil(Step::PickFlower).bouquet.flowerThumbs[3], Step::PickFlower);
  // Three cracks for the whole level: letting the last egg go neither cracked it nor made it crack
  // twice later.
  EXPECT_EQ(run->trace().count("egg_crack.mp3"), 3);
}

TEST_F(CakeLevel, GrindingTakes240MovesHoweverOftenItIsPaused) {
  CakeMakingView& scene = playUntil(Step::TapGrinder);
  // One press, the given number of moves between two heights, and a release. The three calls make
  // 100, 139 and 1 moves, so the last one is number 240.
  const auto rub = [&](int moves) {
    run->press(scene.grinder.grinder);
    for (int move = 0; move < moves; ++move) run->dragTo({700, move % 2 ? 100.f : 900.f});
    run->lift();
  };
  rub(100);
  // The finger was at x 700 throughout, yet after the release the grinder stands at its own place.
  EXPECT_EQ(scene.grinder.grinder->position(), (Vec2{272, 497}));
  // 100 moves give 40.8, so one move is worth 0.408 and 240 moves give 97.92. The step therefore
  // ends before the bar is quite full.
  EXPECT_NEAR(scene.grinder.progressFrame->percentage(), 40.8, 0.01);
  EXPECT_EQ(scene.bowl.bowlMilk->pictureName(), "QMCM_GrinderAnimation_2.png");
  rub(139);
  EXPECT_EQ(scene.stepNo, Step::TapGrinder);
  rub(1);
  EXPECT_EQ(scene.stepNo, Step::Busy);
  EXPECT_EQ(scene.bowl.bowlMilk->pictureName(), "QMCM_GrinderAnimation_4.png");
}

TEST_F(CakeLevel, AVideoUnlocksItsOwnCategoryForGood) {
  // The first pass unlocks the topping by watching, and the second starts a new launch on the same
  // folder and must find item 3 already open.
  for (const bool restarted : {false, true}) {
    launch();
    const Decoration& decoration = playUntil(Step::Decorate).decoration;
    tapAndWait(decoration.categoryButtons[kTopping]);
    ASSERT_EQ(decoration.panel->locked(3), !restarted);
    if (!restarted) {
      tapAndWait(decoration.panel->thumb(3));
      run->wait(1.6);
      run->tap(&decoration.watchPopup->watchButton());
      run->wait(1.5);
      EXPECT_FALSE(decoration.panel->locked(3));
      EXPECT_NE(zubvaneRewardListener, nullptr);
    }
    // The same panel shows both categories, so the lock has to follow the category chosen. Cream
    // stays locked in both passes.
    tapAndWait(decoration.categoryButtons[kCream]);
    EXPECT_TRUE(decoration.panel->locked(3));
  }
}

TEST_F(CakeLevel, EveryItemCanBeChosenByATapOnItsCentre) {
  // Items 3 and 6 are locked in other tests. With LockManage off, the loop can choose all ten
  // without meeting the watch pop-up.
  LockManage = false;
  const Decoration& decoration = playUntil(Step::Decorate).decoration;
  for (int category : {kCream, kTopping}) {
    tapAndWait(decoration.categoryButtons[category]);
    for (int item = 1; item <= 10; ++item) {
      // Items 6 to 10 are on the second page. Choosing a category opens its first page again, so
      // the arrow is needed once per category.
      if (item == 6) tapAndWait(&decoration.panel->nextArrow());
      tapAndWait(decoration.panel->thumb(item));
      EXPECT_EQ(decoration.decoLayers[category]->pictureName(),
                format("QMCM_PanelUse_%d_%d.png", category, item));
    }
  }
}

TEST_F(CakeLevel, AHurriedTapLeavesNeitherThePopUpNorAThumbnailBehind) {
  const Decoration& decoration = playUntil(Step::Decorate).decoration;
  tapAndWait(decoration.categoryButtons[kCream]);
  tapAndWait(&decoration.panel->nextArrow());

  run->tap(decoration.panel->thumb(6));
  // A tenth of a second leaves the pop-up hardly any time to open before its button is tapped.
  run->wait(0.1);
  run->tap(&decoration.watchPopup->watchButton());
  run->wait(1.5);
  ASSERT_FALSE(decoration.panel->locked(6));
  ASSERT_FALSE(canSee(&decoration.watchPopup->watchButton()));

  // The thumbnail wobbles a tenth of a second longer than touches are held off.
  tapAndWait(decoration.panel->thumb(6));
  tapAndWait(decoration.categoryButtons[kTopping]);
  // Item 6 is on the second page and the new category opens on the first, so a thumbnail still
  // visible here was brought back by its own unfinished wobble.
  EXPECT_FALSE(canSee(decoration.panel->thumb(6)));
}

TEST_F(CakeLevel, DoneAtOnceOpensTheBouquetWhoseTrayClosesItsGaps) {
  CakeMakingView& scene = playUntil(Step::Decorate);
  run->tap(scene.decoration.doneButton);
  waitFor(Step::PickFlower);
  run->trace().after("ui_popup.mp3").expectGap("button_touch.mp3", "Dravo_zoom_in_sfx.mp3", 1.9);

  run->press(scene.bouquet.flowerThumbs[2]);
  run->dragTo({300, 540});  // Over the third flower's place.
  // The second flower is held over the third one's place, which must not accept it. Only its own
  // outline, next, ends the step.
  EXPECT_EQ(scene.stepNo, Step::FlowerHeld);
  run->dragTo(scene.bouquet.outline());
  waitFor(Step::PickFlower);
  run->wait(0.1);
  // The neighbours of the flower that was taken close up to 110 apart, at 164 and 274.
  EXPECT_NEAR(scene.bouquet.flowerThumbs[1]->position().x, 164, 0.1);
  EXPECT_NEAR(scene.bouquet.flowerThumbs[3]->position().x, 274, 0.1);
}

}  // namespace
}  // namespace quillmere::cake

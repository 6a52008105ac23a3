// Level 10 under quick fingers, and its table decoration.
#include <gtest/gtest.h>

#include "levels/surprise/cleaning_decoration_view.h"
#include "shell/exit_pop_up.h"
#include "shell/loader.h"
#include "tests/playtest/playthrough.h"
#include "tests/playtest/shell_player.h"

namespace quillmere::surprise {
namespace {

using View = Boy_CleaningDecoration_View;

// Drives level 10 with timed presses and checks the scene's step, its sprites and the slots of the
// boy's skeleton. SetUp() starts a run before each test, and restart() replaces it on the same
// data folder, which changes scene as well. The automatic player leads up to a step or a
// decoration category, then the test takes over by hand, with awaitLock() where a touch must not
// meet the scene's touch lock.
constexpr int kLockedItem = 3;

struct SurpriseLevel : testing::Test {
  // Starts the game anew, on the same stored data.
  void restart() {
    run.reset();
    run.emplace(playtest::Options{.level = 10, .skipStory = true, .data = data.path().string()});
    scene = &run->playUntil<View>();
  }
  void SetUp() override { restart(); }

  // Stops as the step begins, with the player's finger lifted.
  void playUntil(Step step) {
    // The touch lock may still be on afterwards; tests that need it off call awaitLock()
    // themselves.
    run->playUntil([&] { return scene->stepNo == step; });
    run->lift();
  }
  void awaitLock() {
    run->waitUntil([&] { return !scene->touchLock; });
  }
  void tapAndWait(const Node* node) {
    run->tap(node);
    awaitLock();
  }
  void openCategory(Decoration::Category category) {
    // Nothing is tapped here: the automatic player goes on until it reaches the category.
    run->playUntil([&] { return table().decoCategory == category; });
    run->lift();
    awaitLock();
  }
  void openWatchPopup() {
    run->tap(table().items->thumb(kLockedItem));
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(table().watchPopup->isOpen());
    run->wait(0.55);
  }

  Sprite* tool() const { return scene->iconTool.toolThumb; }
  Decoration& table() const { return scene->decoration; }

  // Declared before run, so that the folder outlives the game that stores its data there.
  TemporaryFolder data;
  std::optional<playtest::Playthrough> run;
  View* scene = nullptr;
};

TEST_F(SurpriseLevel, OneCleanCheekDoesNotEndTheTowel) {
  awaitLock();
  run->press(tool());
  // x swings between 400 and 405, which keeps the towel moving without leaving the one cheek.
  for (int move = 0; move < 300; ++move) run->dragTo({400.f + move % 2 * 5, 675});
  EXPECT_EQ(scene->stepNo, Step::Towel);
  // One cheek fills about half of the bar, however long it is rubbed.
  EXPECT_NEAR(scene->towel.progressFrame->percentage(), 50.2, 0.1);
  EXPECT_EQ(scene->boySkeleton->slotAlpha("Face_Dust_2"), 0);
  EXPECT_EQ(scene->boySkeleton->slotAlpha("Face_Dust_1"), 1);
  EXPECT_EQ(run->trace().count("ZIQ_towel.mp3"), 3);  // 123 rubs take just over two seconds.
}

TEST_F(SurpriseLevel, TheScrewdriverFollowsTheFirstFingerThatGetsIt) {
  playUntil(Step::Screwdriver);
  run->wait(0.7);
  // The limit stops the loop if the tool is never handed over; the position check below then
  // fails.
  for (int tries = 0; tries < 100 && !scene->iconTool.toolHeld; ++tries) {
    run->lift();
    run->press(tool());
  }
  // Holding on for a second gives any leftover animation the chance to pull the tool from the
  // finger.
  run->wait(1);
  run->dragTo({200, 200});
  EXPECT_EQ(tool()->position(), (Vec2{200, 200}));
}

TEST_F(SurpriseLevel, TheIceBagCannotBePickedOnItsWayOut) {
  playUntil(Step::PickGogglesOffFace);
  awaitLock();
  ASSERT_TRUE(playtest::canSee(tool()));
  run->press(tool());
  EXPECT_FALSE(scene->iconTool.toolHeld);
  run->lift();
  run->finish();
}

TEST_F(SurpriseLevel, GogglesTakenBeforeTheirHintStillHaveToReachTheTable) {
  playUntil(Step::PickGogglesOffFace);
  awaitLock();
  run->press(scene->goggles.gogglesSprite);
  run->dragTo({490, 730});
  EXPECT_EQ(scene->stepNo, Step::GogglesToTable);

  run->lift();
  awaitLock();
  // Let go before the table, the goggles are back on his face: the loose sprite is hidden and the
  // skeleton's slot shows them.
  EXPECT_FALSE(scene->goggles.gogglesSprite->visible());
  EXPECT_EQ(scene->boySkeleton->slotAlpha("Goggle_Use_1"), 1);
}

TEST_F(SurpriseLevel, HeEndsUpCleanAndAnyTapOpensTheVase) {
  playUntil(Step::TapVase);
  for (const char* slot :
       {"Face_Dust_1", "Face_Dust_2", "Goggle_Use_2", "Hair_02", "Bump", "Left_Red_Eye", "Right_Red_Eye"})
    EXPECT_EQ(scene->boySkeleton->slotAlpha(slot), 0) << slot;
  for (const char* slot : {"Goggle_Use_1", "Eye close"})
    EXPECT_EQ(scene->boySkeleton->slotAlpha(slot), 1) << slot;

  awaitLock();
  run->tap({700, 900});
  awaitLock();
  EXPECT_EQ(scene->stepNo, Step::PickFlower);
}

TEST_F(SurpriseLevel, WatchPressedWhileThePopupOpensClosesIt) {
  openCategory(Decoration::kCovers);
  const Button& watch = table().watchPopup->watchButton();
  // Only from its second opening on does the pop-up grow.
  openWatchPopup();
  tapAndWait(&table().watchPopup->closeButton());
  run->wait(1);

  run->tap(table().items->thumb(kLockedItem));
  // openWatchPopup() would have waited 0.55 seconds; after 0.28 the pop-up is still growing.
  run->wait(0.28);
  run->tap(&watch);
  ASSERT_EQ(run->game.videosRequested(), 1);
  run->wait(1);
  EXPECT_FALSE(playtest::canSee(&watch));
}

TEST_F(SurpriseLevel, TheExitQuestionCanBeAnsweredOverTheWatchPopup) {
  openCategory(Decoration::kCovers);
  openWatchPopup();
  run->game.releaseKey(kBackKey);
  run->wait(0.1);
  const Exit_PopUp_Ad_View* question = playtest::openExitPopUp(*scene);
  ASSERT_TRUE(question);
  run->tap(question->noButton);
  EXPECT_FALSE(playtest::openExitPopUp(*scene));
  EXPECT_TRUE(table().watchPopup->isOpen());
}

TEST_F(SurpriseLevel, EveryItemCanBeLaidAndAnUnlockOutlastsARestart) {
  constexpr Numbered<NumberedName, 2> kOnTable{{"Cover_Use_%d_bdcvjexo.png", "Glass_Use_%d_bdcvjexo.png"}};
  for (Decoration::Category category : {Decoration::kCovers, Decoration::kGlasses}) {
    openCategory(category);
    openWatchPopup();
    tapAndWait(&table().watchPopup->watchButton());
    // The restart must not come before the reward has unlocked the item.
    run->waitUntil([&] { return !table().items->locked(kLockedItem); });

    restart();
    openCategory(category);
    for (int item = 1; item <= 7; ++item) {
      // With four items to a page, the fifth is the first that needs the arrow.
      if (item == 5) tapAndWait(&table().items->nextArrow());
      // Item 3 is laid here without a video, which proves that its unlock was kept.
      tapAndWait(table().items->thumb(item));
      ASSERT_EQ(table().applied[category]->pictureName(), kOnTable[category](item));
    }
  }
}

TEST_F(SurpriseLevel, NextLeadsBackToTheFirstLevel) {
  run->finish();
  run->waitUntil([&] { return !run->scene<LoadingScreen_Complete>(); });
  EXPECT_EQ(LEVEL_NO, 1);
  EXPECT_EQ(sceneRunner().scene()->name(), "FairyHuman_Story");
}

}  // namespace
}  // namespace quillmere::surprise

// Level 4's menu card with its locks and its saved picture, and fingers that do not do as they are told.
#include <gtest/gtest.h>

#include "engine/draw/png.h"
#include "levels/lunch/lunch_view.h"
#include "tests/playtest/playthrough.h"
#include "tests/support/captured_log.h"

namespace quillmere::lunch {
namespace {

// The fixture starts nothing itself; each test calls launch. scene and card point into the current
// run and are set again by each launch, so pointers a test took earlier are no longer valid after
// it.
struct LunchLevel : testing::Test {
  // A new launch on the same data, played as far as the step.
  void launch(Step step = Step::Decorating, playtest::Options options = {}) {
    // These three are set here whatever the caller passes, so a test's options only matter for the
    // rest, such as the banner or the drawing.
    options.level = 4;
    options.skipStory = true;
    options.data = dataFolder;
    run.reset();
    run.emplace(options);
    scene = &run->playUntil<LunchView>();
    card = &scene->menuCard;
    playUntil(step);
  }

  void playUntil(Step step) {
    run->playUntil([&] { return scene->stepNo == step; });
  }

  void settle() {
    run->lift();
    run->waitUntil([&] { return !scene->touchLock; });
    run->wait(0.5);
  }

  void tap(playtest::Spot spot) {
    settle();
    run->tap(spot);
  }

  void choose(Category category, int item) {
    // A category is tapped only when it is not open already, and the page is turned only forwards.
    // Within an open category, items up to 5 must therefore be chosen before later ones.
    if (card->openCategory != category) tap(card->categoryIcons[category]);
    if (item > 5 && card->thumbs->page() == 0) tap(&card->thumbs->nextArrow());
    tap(card->thumbs->thumb(item));
  }

  void unlock(Category category) {
    // Item 3 stands for the whole category: choosing it while it is locked brings up the watch
    // pop-up.
    choose(category, 3);
    run->wait(1);
    run->tap(&card->adPopup->watchButton());
    run->waitUntil([&] { return !card->thumbs->locked(3); });
  }

  Sprite* placeSticker(int item, Vec2 place) {
    choose(kSticker, item);
    settle();
    // The newest sticker is at the back of the list. It is pressed only after settle, when touches
    // are accepted again.
    Sprite* sticker = scene->stickers.onCard.back();
    run->press(sticker);
    run->dragTo(place);
    run->lift();
    return sticker;
  }

  Image picture(const std::string& file) { return decodePng(files().read(file), file); }

  TemporaryFolder folder;
  // Kept apart from folder so that a test can point the level somewhere else before it launches.
  std::filesystem::path dataFolder = folder.path();
  std::optional<playtest::Playthrough> run;
  LunchView* scene = nullptr;
  MenuCard* card = nullptr;
};

TEST_F(LunchLevel, AnUnlockSurvivesARestartAndOpensOnlyItsCategory) {
  launch();
  unlock(kPattern);
  EXPECT_FALSE(card->menuDoneButton->visible());

  launch();
  for (Category category : {kColour, kPattern, kSticker}) {
    // Item 2 can be chosen without an unlock, so this opens the category without meeting the
    // pop-up.
    choose(category, 2);
    EXPECT_EQ(card->thumbs->locked(3), category != kPattern) << category;
  }
}

TEST_F(LunchLevel, EveryItemOfEveryCategoryCanBeChosen) {
  launch();
  for (Category category : {kColour, kPattern, kSticker}) {
    unlock(category);
    for (int item : Numbers{1, 10}) {
      choose(category, item);
      settle();
      const Sprite* changed = category == kColour    ? card->cardBack
                              : category == kPattern ? card->cardPattern
                                                     : scene->stickers.onCard.back();
      // The number is put after a fixed 0, so item 10 ends in _010.png.
      EXPECT_TRUE(changed->pictureName().ends_with(format("_0%d.png", item))) << changed->pictureName();
    }
  }
  // One sticker for each of the ten choices: tapping the locked item during the unlock added none.
  EXPECT_EQ(scene->stickers.onCard.size(), 10u);
}

TEST_F(LunchLevel, TheWatchPopUpCanBeReopenedWhileItCloses) {
  launch();
  choose(kColour, 3);
  run->wait(1);
  run->tap(&card->adPopup->closeButton());
  run->wait(0.05);  // Its veil has only just shrunk away from the thumbnails.
  run->tap(card->thumbs->thumb(3));
  ASSERT_TRUE(card->adPopup->isOpen());
  // The interrupted closing has time to finish here, and it must not take the reopened pop-up with
  // it.
  run->wait(2);
  EXPECT_TRUE(playtest::canSee(&card->adPopup->closeButton()));
}

TEST_F(LunchLevel, ASecondFingerOnAnotherStickerFreesTheFirst) {
  launch();
  Sprite* first = placeSticker(1, {280, 450});
  Sprite* second = placeSticker(2, {480, 700});
  run->press(first, 0);
  run->press(second, 1);
  // The second press takes over from the first. If the first sticker were still counted as held
  // after both fingers are up, it could not be dragged below.
  run->lift(1);
  run->lift(0);

  run->press(first);
  run->dragTo({300, 600});
  EXPECT_NEAR(first->position().y, 600, 1);
  // At x 60 the sticker is off the card and is removed, so only the second one stays in the list.
  run->dragTo({60, 600});
  EXPECT_EQ(scene->stickers.onCard, std::vector{second});
  EXPECT_EQ(run->trace().count("item_dust.mp3"), 1);
}

// Done comes as early as it can, with the drag hint and the sticker's burst both on the card.
TEST_F(LunchLevel, TheSavedPictureIsTheDecoratedCardAloneEvenUnderABanner) {
  launch(Step::Decorating, {.frame = {540, 960}, .banner = 90, .draws = true});
  choose(kColour, 2);
  choose(kSticker, 1);
  run->waitUntil([&] { return !scene->touchLock; });
  ASSERT_TRUE(playtest::canSee(scene->hintHand));
  run->tap(card->menuDoneButton);
  EXPECT_FALSE(playtest::canSee(scene->hintHand));
  // The banner makes the scene smaller on the screen, but the saved picture must still have the
  // full design size.
  EXPECT_LT(scene->scale().y, 1);

  const Image saved = picture(dataFolder / SavedPicture::kFile);
  ASSERT_EQ(saved.size(), kDesignSize);
  // Ordered from the top down: sticker, colour front, colour back. The search below stops at the
  // first one that is not fully transparent.
  const Image layers[] = {picture("LunchV_sticker_use_01.png"), picture("LunchV_menu_colour_use_up_02.png"),
                          picture("LunchV_menu_colour_use_back_02.png")};
  // The topmost layer that covers a pixel at all.
  const auto expected = [&](int x, int y) {
    for (const Image& layer : layers) {
      // Each layer is centred at x 384 and at 588 above the bottom, which is row 1024 - 588 = 436
      // from the top. A pixel at (384, 436) therefore falls on the middle of the layer.
      const int column = x - 384 + layer.width / 2, row = y - (1024 - 588) + layer.height / 2;
      const bool inside = column >= 0 && column < layer.width && row >= 0 && row < layer.height;
      if (inside && layer.at(column, row).a > 0) return layer.at(column, row);
    }
    return Pixel{};
  };
  int wrong = 0, strays = 0;
  for (int y = 0; y < saved.height; ++y) {
    for (int x = 0; x < saved.width; ++x) {
      // Rows 641 to 709 are left out of the stray count, because the card's shadow colours pixels
      // there that no layer covers.
      const bool inTheShadow = y > 640 && y < 710;
      // Only fully opaque pixels are compared, since half-transparent ones are blended with what
      // lies below. A stray is a pixel that no layer covers but that is not empty in the file.
      wrong += expected(x, y).a == 255 && saved.at(x, y) != expected(x, y);
      strays += expected(x, y).a == 0 && saved.at(x, y).a > 0 && !inTheShadow;
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(strays, 0);

  run->wait(1.1);
  EXPECT_EQ(card->tableCard->pictureName(), SavedPicture::kFile);
  EXPECT_TRUE(playtest::canSee(Coin_LunchView->exitButton));
}

TEST_F(LunchLevel, AFailedSaveDoesNotPutAnOlderPictureOnTheTable) {
  // A tiny picture, so that the size on the table tells at once whether the old file was used.
  folder.write(SavedPicture::kFile, encodePng(Image(8, 8)));
  // This blocks the save whatever the user's rights.
  std::filesystem::create_directory(dataFolder / format("%s.new", SavedPicture::kFile));
  const CapturedLog log;
  launch(Step::PickKnife);
  EXPECT_EQ(card->tableCard->size(), kDesignSize);
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(LunchLevel, EndsWithAnUnwritableDataFolder) {
  folder.write("not a folder", "");
  // The parent of this path is an ordinary file, so the folder can be neither created nor written
  // to.
  dataFolder /= "not a folder/data";
  const CapturedLog log;
  launch(Step::Finished);
  EXPECT_EQ(card->tableCard->size(), kDesignSize);
  run->finish();
}

TEST_F(LunchLevel, WhateverIsReleasedShortGoesHomeAndIsHintedAgain) {
  launch(Step::PickSponge);
  for (Step held :
       {Step::SpongeHeld, Step::TissueHeld, Step::KnifeHeld, Step::SauceHeld, Step::FruitHeld, Step::MilkHeld,
        Step::SugarHeld, Step::JarHeld, Step::PortionHeld, Step::PizzaHeld, Step::GlassHeld}) {
    SCOPED_TRACE(static_cast<int>(held));
    playUntil(held);
    // Copied now because homePos is set again at the next pick-up. A tool that had not returned
    // exactly would then start from another place.
    const Vec2 home = scene->homePos;
    run->dragTo({740, 30});
    settle();
    EXPECT_NE(scene->stepNo, held);
    EXPECT_TRUE(playtest::canSee(scene->hintHand));
    playUntil(held);
    EXPECT_LT((scene->homePos - home).length(), 0.01f);
  }
  // One return for each of the eleven steps above.
  EXPECT_EQ(run->trace().count("general_tools_back_to_place.mp3"), 11);
}

TEST_F(LunchLevel, TheBarsEndJustShortOfFull) {
  launch(Step::PickTissue);
  // The sponge's bar stops at 98.44 although its step is over, so the end of a step cannot be read
  // from a full bar.
  EXPECT_NEAR(scene->progressFrame->percentage(), 98.44, 0.01);
  playUntil(Step::TapCard);
  EXPECT_NEAR(scene->progressFrame->percentage(), 100, 0.02);
}

TEST_F(LunchLevel, OnlyTheLitPizzaThumbnailAnswers) {
  launch(Step::Topping);
  for (int item : {2, 3}) tap(scene->pizza.pizzaThumbs->thumb(item));
  // Item 1 is still due, and touches are not locked, so neither tap started anything.
  EXPECT_EQ(scene->pizza.dueItem, 1);
  EXPECT_FALSE(scene->touchLock);
}

TEST_F(LunchLevel, NoHandPointsAtTheSmoothieOnceItHasBeenTapped) {
  launch(Step::OpenSmoothie);
  run->lift();
  run->wait(1.3);  // The hint is due at 1.5 s, when the panel will hardly have moved.
  run->tap(scene->sidePanel.panelItems[kSmoothieItem]);
  ASSERT_EQ(scene->stepNo, Step::ChooseGlass);
  // Goes well past the moment when the hint was due, so a hint that the tap did not cancel would
  // be visible now.
  run->wait(2);
  EXPECT_FALSE(playtest::canSee(scene->hintHand));
}

TEST_F(LunchLevel, TheBlenderStaysAwayWhileItsPopUpShrinks) {
  launch(Step::PickPortion);
  // Checked late in the shrinking, when parts brought back too early would already show.
  run->waitUntil([&] { return scene->blender.blenderPopup->scale().x < 0.2f; });
  for (const Node* part : scene->blender.parts()) EXPECT_FALSE(playtest::canSee(part));
}

}  // namespace
}  // namespace quillmere::lunch

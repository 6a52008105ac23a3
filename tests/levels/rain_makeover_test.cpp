// Level 5's panels, its painted shoes, and fingers that do not do as they are told.
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/draw/frame.h"
#include "engine/draw/offscreen_context.h"
#include "engine/draw/png.h"
#include "engine/draw/texture.h"
#include "engine/platform/key_value_store.h"
#include "levels/rain_makeover/girl_makeup.h"
#include "levels/rain_makeover/story.h"
#include "tests/playtest/playthrough.h"
#include "tests/support/captured_log.h"

namespace quillmere::rain_makeover {
namespace {

// Plays level 5 through a Playthrough and checks the state of its scene, the saved shoe picture
// and the log. The fixture's launch() starts a run on dataFolder and sets scene, so it comes
// before the other helpers; a second launch() in one test is a restart on the same data.
// playUntil() lets the automatic player work up to a step, after which tap(), open(), choose() and
// scribble() act by hand. The tests that compare pixels need launch(true).
struct RainLevel : testing::Test {
  // A new launch on the same data. With `drawing`, pictures have real pixels.
  void launch(bool drawing = false) {
    run.reset();
    run.emplace(playtest::Options{.level = 5,
                                  .skipStory = true,
                                  .data = dataFolder,
                                  .shots = drawing ? folder.path() / "no shots" : "",
                                  .shotsUntil = -1});
    scene = &run->playUntil<GirlMakeup>();
  }

  void launchUnlocked(bool drawing = false) {
    launch(drawing);
    for (int category : Numbers{kLipstick, kRaincoats})
      store().setInt(itemsOf(static_cast<Category>(category)).key, 1);
  }

  void playUntil(Step step) {
    run->playUntil([&] { return scene->stepNo == step; });
  }

  void settle() {
    // The finger goes up first, since playUntil() can stop with it still down.
    run->lift();
    run->waitUntil([&] { return !scene->touchLock; });
  }

  void tap(playtest::Spot spot) {
    settle();
    run->tap(spot);
    settle();
  }

  void open(Category category) { tap(scene->panel.categoryButtons[category]); }

  // Pages count from 0 and are only turned forwards, so within one opening of a panel items must
  // be asked for in rising order. Item 10 lies on page 9 / 5 = 1 with five to a page, and on page
  // 9 / 4 = 2 with four.
  void choose(const ItemPanel& panel, int item, int perPage) {
    while (panel.page() < (item - 1) / perPage) tap(&panel.nextArrow());
    tap(panel.thumb(item));
  }

  void choose(int item) { choose(*scene->panel.items, item, 5); }

  void useEachShoeCategory() {
    // The pencil comes last, so that it is the tool in use when scribble() follows.
    for (Category category : {kShoeStyle, kSolidColour, kPattern, kPencil}) {
      open(category);
      choose(2);
    }
  }

  // Across both shoes and beyond them.
  void scribble(int strokes, float y = 542) {
    run->press({170, y});
    // Even strokes go to 600 and odd ones back to 170, each 430 units long.
    for (int stroke = 0; stroke < strokes; ++stroke) run->dragTo({stroke % 2 ? 170.f : 600.f, y});
    run->lift();
  }

  // A slot that is still fading in or out does not count as worn.
  bool wears(const std::string& slot) const { return scene->girlSkeleton->slotAlpha(slot) == 1; }

  Image shot() {
    run->game.draw();
    return readFrame(renderer(), run->game.options.frame);
  }

  // In the order of a Java host whose phone drops the GL context while the game is away.
  void loseTheContext() {
    run->game.setInBackground(true);
    newContext.emplace(run->game.options.frame);
    renderer().contextReplaced();
    run->game.setInBackground(false);
  }

  TemporaryFolder folder;
  // Initialised from folder, so it must stay declared after it; a test may point it elsewhere
  // before launch().
  std::filesystem::path dataFolder = folder.path();
  std::optional<OffscreenContext> newContext;  // Outlives the run that draws with it.
  std::optional<playtest::Playthrough> run;
  GirlMakeup* scene = nullptr;
};

TEST(RainStory, SkipDuringTheErrandLeavesOnlyThePlayScenesRain) {
  playtest::Playthrough run({.level = 5});
  auto& story = run.playUntil<GirlMakeupStory>([](const GirlMakeupStory& now) { return now.lineIndex == 2; });
  run.lift();
  run.wait(5.5);
  run.tap(story.skipButton);
  // Gives anything that the story had still planned the time to show up in the trace.
  run.wait(3);
  ASSERT_TRUE(run.scene<GirlMakeup>());
  EXPECT_TRUE(audio().isLooping(RainSound1));
  EXPECT_EQ(run.trace().count("stop Rain_thunder sound.mp3"), 1);
  EXPECT_EQ(run.trace().count("QOX_GirlMakeupStory_Speech_3.mp3"), 0);
}

TEST_F(RainLevel, TheBarComesBackForACombPickedWhileItSlidesOut) {
  launch();
  playUntil(Step::DryerHeld);
  playUntil(Step::PickTool);
  settle();
  // Without a bar still on its way out, the press below would prove nothing.
  ASSERT_FALSE(scene->progressFrame->idle());
  run->press(scene->tray.toolThumbs[kComb]);
  run->wait(1);
  EXPECT_NEAR(scene->progressFrame->position().x, 733, 0.1);
  EXPECT_EQ(scene->progressFrame->percentage(), 0);
}

TEST_F(RainLevel, AToolThatIsItsOwnIconIsSeenAgainAfterARelease) {
  launch();
  const std::pair<Step, const Sprite*> tools[] = {{Step::SpoonHeld, scene->soup.soupSpoon},
                                                  {Step::PurseDryerHeld, scene->purse.purseDryer},
                                                  {Step::SwabHeld, scene->ear.swab}};
  for (const auto& [held, tool] : tools) {
    playUntil(held);
    run->dragTo({700, 40});
    settle();
    EXPECT_TRUE(playtest::canSee(tool)) << tool->pictureName();
    EXPECT_LT((tool->position() - scene->homePos).length(), 0.1f) << tool->pictureName();
  }
  // The level can end only if the tools that were put down can be taken up again.
  run->finish();
}

TEST_F(RainLevel, NextStaysInSightWhileTheCategoryChanges) {
  launch();
  playUntil(Step::Makeup);
  open(kLipstick);
  // Not the fixture's tap(), which would wait for the lock and miss the middle of the change.
  run->tap(scene->panel.categoryButtons[kBlush]);
  ASSERT_EQ(scene->panel.itemCategory, kBlush);
  EXPECT_TRUE(scene->panel.items->nextArrow().visible());
}

TEST_F(RainLevel, ARewardUnlocksOneCategoryAndSurvivesARestart) {
  launch();
  playUntil(Step::Makeup);
  open(kBlush);
  choose(3);
  ASSERT_TRUE(scene->adPopup->isOpen());
  EXPECT_FALSE(wears("Blush_use_3"));
  run->wait(0.6);
  run->tap(&scene->adPopup->watchButton());
  // Longer than the second that the reward takes to come.
  run->wait(1.5);

  launch();
  playUntil(Step::Makeup);
  open(kEyelashes);
  // The reward was for blush, so the same item among the eyelashes stays locked.
  EXPECT_TRUE(scene->panel.items->locked(3));
  open(kBlush);
  choose(10);
  EXPECT_TRUE(wears("Blush_use_10"));
}

TEST_F(RainLevel, EveryPieceOfMakeupAndEveryRaincoatReplacesTheLast) {
  launchUnlocked();
  playUntil(Step::Makeup);
  const struct {
    Category category;
    const Sprite* closeUp;
    NumberedName picture, slot;
  } kinds[] = {{kLipstick, scene->face.closeUpLips, "QOX_Lipstick_use_%d.png", "Lips_use_%d"},
               {kEyelashes, scene->face.closeUpEyelash, "QOX_Eyelash_use_%d.png", "Eyelash_use_%d"},
               {kBlush, scene->face.closeUpBlush, "QOX_Blush_use_%d.png", "Blush_use_%d"}};
  for (const auto& [category, closeUp, picture, slot] : kinds) {
    // Looked at before each category, with none, one and two of the three used: Done must wait for
    // the last.
    EXPECT_FALSE(scene->panel.phaseDoneButton->visible());
    open(category);
    for (int item : Numbers{1, 10}) {
      choose(item);
      EXPECT_EQ(closeUp->pictureName(), picture(item));
      for (int other : Numbers{1, 10}) EXPECT_EQ(wears(slot(other)), other == item) << slot(other);
    }
  }

  playUntil(Step::Raincoat);
  for (int raincoat : Numbers{1, 10}) {
    choose(*scene->raincoat.raincoatItems, raincoat, 4);
    for (int other : Numbers{1, 10}) EXPECT_EQ(wears(format("R_cap_front_%d", other)), other == raincoat);
  }
}

TEST_F(RainLevel, AStyleNeedsNoPatternAndEveryPatternFitsEveryStyle) {
  launchUnlocked();
  playUntil(Step::Shoes);
  const Sprite* overlay = scene->shoes.shoePatternOverlay;
  open(kShoeStyle);
  choose(2);
  EXPECT_FALSE(overlay->visible());

  for (int style : Numbers{1, 7}) {
    open(kShoeStyle);
    choose(style);
    EXPECT_EQ(scene->shoes.bigShoe->pictureName(), format("QOX_Shoes_Use_%d.png", style));
    // No pattern has been picked yet when style 1 comes, and pattern 10 is still on when style 7
    // does, so only the style's part of the name is compared.
    EXPECT_TRUE(overlay->pictureName().starts_with(format("QOX_Shoes_%d_", style)));
    open(kPattern);
    for (int pattern : Numbers{1, 10}) {
      choose(pattern);
      EXPECT_EQ(overlay->pictureName(), format("QOX_Shoes_%d_PatternUse_%d.png", style, pattern));
    }
  }
}

TEST_F(RainLevel, DoneStaysAwayWhenItIsTappedRightAfterAStroke) {
  launch();
  playUntil(Step::Shoes);
  useEachShoeCategory();
  EXPECT_FALSE(scene->panel.phaseDoneButton->visible()) << "a pencil counts only once it has painted";
  scribble(4);
  // Lets the check that follows the first strokes run, so that Done is there to be tapped while
  // the check after the second strokes is still pending. That late check must not bring the button
  // back in the next step.
  run->wait(0.4);
  useEachShoeCategory();
  scribble(4);
  ASSERT_TRUE(scene->panel.checkdone.pending());
  tap(scene->panel.phaseDoneButton);
  ASSERT_EQ(scene->stepNo, Step::PickTool);
  EXPECT_FALSE(scene->panel.phaseDoneButton->visible());
}

TEST_F(RainLevel, TheSavedPictureHoldsTheShoesAndThePaintInsideThem) {
  constexpr int kDeletedY = 600, kPaintedY = 542;
  launch(true);
  playUntil(Step::Shoes);
  useEachShoeCategory();
  // This paint lies on another row than the paint that follows the delete, so the saved file can
  // be searched for each of them separately.
  scribble(4, kDeletedY);
  tap(scene->shoes.deleteButton);
  choose(2);
  scribble(4, kPaintedY);
  run->wait(0.4);
  tap(scene->panel.phaseDoneButton);

  const Image saved = decodePng(files().read(dataFolder / SavedPicture::kFile), "saved");
  const Image shoes = decodePng(files().read("QOX_Shoes_Use_2.png"), "shoes");
  ASSERT_EQ(saved.size(), kDesignSize);
  constexpr Pixel kPencil{93, 68, 157, 255};
  int strays = 0, unpainted = 0, undeleted = 0;
  for (int y = 0; y < saved.height; ++y) {
    for (int x = 0; x < saved.width; ++x) {
      // The shoes have their top left corner at (184, 270) of the saved picture. Image rows count
      // from the top and touches from the bottom, so paint at y = 542 is on row 1024 - 542 = 482,
      // which is row 482 - 270 = 212 of the shoes.
      const int shoeX = x - 184, shoeY = y - 270;
      const bool inBox = shoeX >= 0 && shoeX < shoes.width && shoeY >= 0 && shoeY < shoes.height;
      const int cover = inBox ? shoes.at(shoeX, shoeY).a : 0;
      strays += cover == 0 && saved.at(x, y).a > 0;
      // Only under fully opaque shoe pixels must the exact pencil colour appear; half-covered edge
      // pixels are left out.
      unpainted += cover == 255 && y == 1024 - kPaintedY && saved.at(x, y) != kPencil;
      undeleted += y == 1024 - kDeletedY && saved.at(x, y) == kPencil;
    }
  }
  EXPECT_EQ(strays, 0);
  EXPECT_EQ(unpainted, 0);
  EXPECT_EQ(undeleted, 0);
  EXPECT_EQ(scene->shoes.shoePicture->pictureName(), SavedPicture::kFile);
  EXPECT_FALSE(wears("G_n_left_shoes"));
}

TEST_F(RainLevel, ThePaintOutlivesALostContextAndTakesMore) {
  constexpr int kBeforeY = 542, kAfterY = 600;
  launch(true);
  playUntil(Step::Shoes);
  useEachShoeCategory();
  run->press({170, kBeforeY});
  // The finger is not lifted, so the context is lost in the middle of painting.
  for (const float x : {600.f, 170.f, 600.f}) run->dragTo({x, kBeforeY});
  const Image before = shot();
  loseTheContext();
  EXPECT_TRUE(shot().pixels == before.pixels);

  scribble(4, kAfterY);
  run->wait(0.4);
  tap(scene->panel.phaseDoneButton);
  const Image saved = decodePng(files().read(dataFolder / SavedPicture::kFile), "saved");
  const Image shoes = decodePng(files().read("QOX_Shoes_Use_2.png"), "shoes");
  constexpr Pixel kPaint{93, 68, 157, 255};
  for (const int y : {kBeforeY, kAfterY}) {
    int covered = 0, painted = 0;
    for (int x = 0; x < shoes.width; ++x) {
      if (shoes.at(x, 1024 - y - 270).a < 255) continue;  // At (184, 270) from the top left.
      ++covered;
      painted += saved.at(x + 184, 1024 - y) == kPaint;
    }
    // A row that missed the shoes would compare 0 with 0 below and pass.
    EXPECT_GT(covered, 100) << y;
    EXPECT_EQ(painted, covered) << y;
  }
}

TEST_F(RainLevel, MemoryDoesNotGrowWithPainting) {
  launch();
  playUntil(Step::Shoes);
  useEachShoeCategory();
  // Ten strokes come first, so that one-off allocations are already in the count.
  scribble(10);
  const std::size_t before = mallinfo2().uordblks;
  scribble(300);  // 129,000 dots.
  EXPECT_TRUE(scene->shoes.deleteButton->visible());
  // Keeping 8 bytes, or two floats, for each of the 129,000 dots would take 1,032,000 bytes and
  // fail. The limit is added to the unsigned `before`, since a difference would wrap round if
  // memory had shrunk.
  EXPECT_LT(mallinfo2().uordblks, before + 1'000'000);
}

TEST_F(RainLevel, AFailedSaveNeverPutsAnOlderPictureOnHerFeet) {
  // At 8 by 8 the older picture can be told from a new one by its size alone.
  folder.write(SavedPicture::kFile, encodePng(Image(8, 8)));
  // A folder in the way of the new file stops a save even for a user who may write anywhere.
  std::filesystem::create_directory(dataFolder / format("%s.new", SavedPicture::kFile));
  const CapturedLog log;
  launch();
  playUntil(Step::PickSpoon);
  EXPECT_EQ(scene->shoes.shoePicture->size(), kDesignSize);
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(RainLevel, EndsWithAnUnwritableDataFolder) {
  folder.write("file", "");
  // No folder can be created below a plain file, whoever the user is.
  dataFolder = folder.path() / "file" / "data";
  const CapturedLog log;
  launch();
  run->finish();
  EXPECT_FALSE(log.errors.empty());
}

}  // namespace
}  // namespace quillmere::rain_makeover

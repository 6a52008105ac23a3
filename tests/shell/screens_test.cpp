/*
 * Walks through the screens around the levels: splash, menu, intro film, map and loader. Each test
 * starts a screen directly, touches it or lets time run, and then reads the scene's name, the
 * calls to the host and the sounds. The expected times are sums of the screens' own ticks and
 * delays, with the fixture's slack for the frames on which they fall. Many tests press two ways
 * out close together, since a screen may be left only once.
 */
#include "bridges/zubvane.h"
#include "shell/intro_film.h"
#include "shell/level_map.h"
#include "shell/loader.h"
#include "shell/main_menu.h"
#include "shell/splash.h"
#include "tests/shell/shell_fixture.h"

namespace quillmere {
namespace {

using Splash = ShellTest;
using Menu = ShellTest;
using Film = ShellTest;
using Map = ShellTest;
using Loader = ShellTest;

// Indexed by level - 1; these are the names of the scenes that open, in the order of the levels.
constexpr const char* kStories[kLevelCount] = {
    "FairyHuman_Story",         "HiddenObject_Story",     "Lab_cleaning_Story", "LunchView_Story",
    "GirlMakeupStory",          "FluViewStory",           "Food_View_Story",    "BoyMakeOverStory",
    "CakeMakingViewStoryStart", "BoyCleaningandDec_Story"};

TEST_F(Splash, HurriesFromTheFirstReportOfAnInterstitial) {
  const lodingscreen& splash = start<lodingscreen>();
  // The back key does nothing here: the splash keeps to its schedule below.
  releaseKey(kBackKey);
  play(4.7);
  EXPECT_EQ(splash.splashBar->percentage(), 6);

  host.answers["isLoadinterstitialAd"] = "YES";
  // The splash notices the answer 0.3 s later, 5 s after its start. From then on each of the 94
  // percent left takes 0.05 s, 4.7 s together, so the menu comes after 5 s more.
  EXPECT_NEAR(secondsUntilScene("MainScreen"), 0.3 + 94 * 0.05, kSlack);
  EXPECT_EQ(timesCalled("isLoadinterstitialAd"), 4);
  EXPECT_EQ(timesCalled("AppOpenMethod"), 1);
}

// Both rounds share one store. The first finds no flag and leaves one behind, which the second
// then takes as an earlier launch.
TEST_F(Splash, AllowsTheRatingPromptFromTheSecondLaunchOn) {
  for (bool launchedBefore : {false, true}) {
    start<lodingscreen>();
    secondsUntilScene("MainScreen");
    EXPECT_TRUE(store().getBool("FirstTimeRateUs"));
    EXPECT_EQ(RateUsManage, launchedBefore);
  }
}

TEST_F(ShellTest, EveryScreenHasItsIconAdAndItsSponsorButton) {
  // The ad is given in pixels from the top left, the other two as points from the bottom left. The
  // ad's centre is not quite the frame's position: on the main screen it lies at x = 620 + 50 =
  // 670 and y = 1024 - 851 - 50 = 123, 11 above the frame.
  const struct {
    std::unique_ptr<Scene> (*create)();
    const char* iconAd;
    Vec2 frame, sponsor;
  } kScreens[] = {
      {MainScreen::createScene, "showIconAd 620 851 100 100", {670, 112}, {94, 70}},
      {Teaser_View::createScene, "showIconAd 55 853 100 100", {100, 110}, {677, 81}},
      {Level_Screen::createScene, "showIconAd 610 53 100 100", {660, 910}, {677, 81}},
      {LoadingScreen_Complete::createScene, "showIconAd 637 866 100 100", {687, 98}, {680, 930}},
  };
  struct : ZubvaneRewardListener {
  } listener;
  start();
  for (const auto& screen : kScreens) {
    SCOPED_TRACE(screen.iconAd);
    host.answers.clear();
    // Registered anew before the screen is built, so the null below shows that the screen itself
    // dropped the listener of whatever ran before.
    Zubvane::setZubvaneRewardListener(&listener);
    start(screen.create());
    EXPECT_EQ(host.calls.back(), kHideIconAd);
    EXPECT_FALSE(running<ShellLayer>().adIcon->visible());
    EXPECT_EQ(zubvaneRewardListener, nullptr);

    host.answers["isIconLoaded"] = "YES";
    start(screen.create());
    EXPECT_EQ(newCalls().back(), screen.iconAd);
    EXPECT_EQ(running<ShellLayer>().adIcon->position(), screen.frame);

    tap(screen.sponsor);
    EXPECT_THAT(newCalls(), ElementsAre("showVideoSponsorAdsMethod"));
  }
}

TEST_F(Menu, PlayAnswersOnceEvenWhileItSlidesIn) {
  const MainScreen& menu = start<MainScreen>();
  // Catches the button while it is still moving. The first tap has to work there, and the second,
  // 0.3 s later, must neither sound again nor restart the 0.6 s until the film.
  playUntil([&] { return menu.playButton->position().x < 700; });
  newSounds();
  tap(menu.playButton);
  play(0.3);
  tap(menu.playButton);
  EXPECT_THAT(sounds, ElementsAre("tool_complete.mp3"));
  EXPECT_NEAR(secondsUntilScene("Teaser_View"), 0.3, kSlack);
}

TEST_F(Menu, MoreGamesIsDebouncedAndAnyKeyEndsTheGame) {
  start<MainScreen>();
  play(0.3);
  // The taps are 0.6 s apart, so the second is too close to the first and is dropped, while the
  // third, 1.2 s after the first, is answered.
  for (int i = 0; i < 3; ++i) {
    play(0.6);
    tap({47, 975});
  }
  EXPECT_EQ(timesCalled("moreApps"), 2);

  releaseKey(59);
  EXPECT_TRUE(sceneRunner().ended());
}

TEST_F(Film, TypesFourCaptionsEachWithItsPictureAndThenOpensTheMap) {
  const Teaser_View& film = start<Teaser_View>();
  // A caption lasts a tick for each letter, and the next starts a second later.
  const double kStarts[] = {2, 2 + 156 * 0.06 + 1, 2 + 201 * 0.06 + 2, 2 + 302 * 0.06 + 3};
  // The letter counts above are running totals, for captions of 156, 45 and 101 letters. The
  // starts are therefore 2, 12.36, 16.06 and 23.12 s.
  double now = 0;
  for (int i = 0; i < 4; ++i) {
    now += playUntil([&] { return !sounds.empty() && sounds.back() == format("TS_%d.mp3", i + 1); });
    // Each caption starts on a frame and may add up to one frame of delay, so the tolerance grows
    // with the captions before it.
    EXPECT_NEAR(now, kStarts[i], (i + 1) * kFrame + 1e-3);
    play(0.6);
    now += 0.6;
    for (int j = 0; j < 4; ++j) {
      // Pictures already shown wait at 384 - 695 = -311, the current one stands in the middle at
      // 384, and those to come wait at 1079. The 0.6 s played above let the slide finish.
      EXPECT_NEAR(film.filmPictures[j]->position().x, 384 + 695 * std::clamp(j - i, -1, 1), 0.01);
    }
    // About ten ticks of 0.06 s have passed, so letter 5 is there and letter 20 is not.
    EXPECT_EQ(film.captionLabel->letterOpacity(5), 255);
    EXPECT_EQ(film.captionLabel->letterOpacity(20), 0);
  }
  EXPECT_THAT(speaker.soundingLoops(), ElementsAre("Filming_Sound.mp3"));
  // The last caption has 198 letters, 11.88 s, and a closing delay of 0.5 s follows. Of that, 0.6
  // s has already been played, which leaves 11.78 s.
  EXPECT_NEAR(secondsUntilScene("Level_Screen"), 198 * 0.06 + 0.5 - 0.6, kSlack);
  EXPECT_THAT(speaker.soundingLoops(), IsEmpty());
}

TEST_F(Film, EveryWayOutSilencesTheProjectorAndShutsTheOthers) {
  // The second tap tries the other way out while the first is already leading away; the scene and
  // the time expected are those of the first.
  const auto tapBoth = [&](Vec2 first, Vec2 second) { tap(first), tap(second); };
  constexpr Vec2 kSkip{688, 212}, kHome{45, 977};
  const std::tuple<std::function<void()>, const char*, double> kWaysOut[] = {
      {[&] { tapBoth(kSkip, kHome); }, "Level_Screen", 1},
      {[&] { tapBoth(kHome, kSkip); }, "MainScreen", 0.4},
      {[&] { releaseKey(59); }, "MainScreen", 0},
  };
  for (const auto& [leave, scene, seconds] : kWaysOut) {
    start<Teaser_View>();
    // Just short of the first caption at 2 s. The ways out that take 1 s and 0.4 s pass that
    // moment, and its sound must not start any more.
    play(1.9);
    newSounds();
    leave();
    EXPECT_NEAR(secondsUntilScene(scene), seconds, kSlack);
    EXPECT_THAT(speaker.soundingLoops(), IsEmpty());
    EXPECT_THAT(sounds, testing::Not(Contains("TS_1.mp3")));
  }
}

TEST_F(Film, SkipDuringTheClosingDelayBuildsOneMap) {
  const Teaser_View& film = start<Teaser_View>();
  playUntil(
      [&] { return film.captionLabel->length() == 198 && film.captionLabel->letterOpacity(196) == 255; });
  // The typing is all but done, so this lands within the closing delay of 0.5 s. Skip and the end
  // of that delay would both open the map in the 2 s played below.
  play(0.3);
  newCalls();
  tap(film.skipButton);
  play(2);
  EXPECT_EQ(sceneName(), "Level_Screen");
  // A map asks this once when it is built, so a single call means a single map.
  EXPECT_EQ(timesCalled("isIconLoaded"), 1);
}

TEST_F(Map, ShowsTheStoredLevelsOpenAndHighlightsTheHighest) {
  start<Level_Screen>();
  EXPECT_EQ(LEVEL_NO, 1);

  // Level 1 is open without a key, levels between open ones stay locked, and LevelOpen_11, which
  // is stored after the last level, must not count as the highest.
  for (const char* key : {"LevelOpen_3", "LevelOpen_7", "LevelOpen_11"}) store().setBool(key, true);
  const Level_Screen& map = start<Level_Screen>();
  EXPECT_EQ(LEVEL_NO, 7);
  for (int level = 1; level <= kLevelCount; ++level) {
    EXPECT_EQ(map.levelLocks[level - 1]->visible(), level != 1 && level != 3 && level != 7) << level;
    EXPECT_EQ(map.levelButtons[level - 1]->idle(), level != 7) << level;
  }
}

TEST_F(Map, TakesOneOpenLevel) {
  for (const char* key : {"LevelOpen_3", "LevelOpen_7"}) store().setBool(key, true);
  const Level_Screen& map = start<Level_Screen>();
  newCalls();
  // Index 1 is level 2, which has no key and so stays silent.
  tap(map.levelButtons[1]);
  EXPECT_THAT(sounds, IsEmpty());

  int finger = 0;
  for (const Node* button : {map.levelButtons[2], map.levelButtons[0], map.homeButton}) {
    // All three fingers go down before the next step. The first button wins, and the level and
    // home buttons after it must change nothing.
    engine.touch(TouchPhase::Down, finger++, {button->position().x, 1024 - button->position().y});
  }
  stepFrames(1);
  EXPECT_EQ(LEVEL_NO, 3);
  // The level's story makes calls of its own.
  host.calls.resize(3);
  EXPECT_THAT(host.calls, ElementsAre(kHideIconAd, "interstitialAd", "bannerAdTop"));
  EXPECT_THAT(sounds, Contains("button_touch.mp3").Times(1));
}

TEST_F(Map, EachButtonOpensTheStoryOfItsLevelAtOnce) {
  for (int level = 2; level <= kLevelCount; ++level) store().setBool(format("LevelOpen_%d", level), true);
  for (int level = 1; level <= kLevelCount; ++level) {
    tap(start<Level_Screen>().levelButtons[level - 1]);
    EXPECT_EQ(sceneName(), kStories[level - 1]);
    EXPECT_EQ(LEVEL_NO, level);
  }
}

TEST_F(Map, AfterHomeOnlyMoreGamesAndKeysAnswer) {
  const Level_Screen& map = start<Level_Screen>();
  newCalls();
  tap(map.homeButton);
  tap(map.levelButtons[0]);
  tap(map.moreGamesButton);
  // The level button after home would have made calls of its own. The key does not wait for home's
  // delay but opens the menu at once.
  EXPECT_THAT(host.calls, ElementsAre("moreApps"));
  releaseKey(kBackKey);
  EXPECT_EQ(sceneName(), "MainScreen");
}

TEST_F(Loader, CountsToAHundredBetweenItsAdCalls) {
  LEVEL_NO = 2;
  const LoadingScreen_Complete& loader = start<LoadingScreen_Complete>();
  EXPECT_THAT(newCalls(), ElementsAre("hideBanner", "interstitialAd", "isIconLoaded", kHideIconAd));
  // The first percent appears between 0.75 and 0.85 s, and the other 99 take about 0.1 s each, so
  // the label reads 100% by 10.75 s. The closing calls follow within the next 0.1 s.
  play(0.75);
  EXPECT_EQ(loader.percentLabel->text(), "0");
  play(0.1);
  EXPECT_EQ(loader.percentLabel->text(), "  1%");
  releaseKey(kBackKey);
  play(9.9);
  EXPECT_EQ(loader.percentLabel->text(), "100%");
  EXPECT_THAT(host.calls, IsEmpty());
  play(0.1);
  EXPECT_THAT(host.calls, ElementsAre(kHideIconAd, "bannerAdTop"));
  EXPECT_FALSE(loader.loadingAnim->visible());
}

TEST_F(Loader, OpensTheStoryOfTheCurrentLevelHalfASecondAfterTheBarEnds) {
  for (int level = 1; level <= kLevelCount; ++level) {
    LEVEL_NO = level;
    start<LoadingScreen_Complete>();
    // The bar ends at about 10.8 s, and the half second after it makes 11.3 s.
    EXPECT_NEAR(playUntil([&] { return sceneName() != "LoadingScreen_Complete"; }), 11.3, kSlack);
    EXPECT_EQ(sceneName(), kStories[level - 1]);
  }
}

TEST_F(Loader, AsksForARatingOnceJustPastHalfWay) {
  RateUsManage = true;
  const LoadingScreen_Complete& loader = start<LoadingScreen_Complete>();
  playUntil([&] { return timesCalled("Review_Popup") > 0; });
  EXPECT_EQ(loader.loaderBar->percentage(), 52);
  // Long enough to pass the end of the bar. LEVEL_NO is 0 from the fixture, so no story replaces
  // the loader, and a repeated request would be counted.
  play(10);
  EXPECT_EQ(timesCalled("Review_Popup"), 1);
  EXPECT_EQ(sceneName(), "LoadingScreen_Complete") << "there is no level 0 to open";
}

TEST_F(Loader, MoreGamesStopsTheMusic) {
  // Started before the loader, so that there is a loop for the button to silence.
  audio().loop("WOZ_Bg.mp3");
  tap(start<LoadingScreen_Complete>().moreGamesButton);
  EXPECT_EQ(host.calls.back(), "moreApps");
  EXPECT_EQ(sounds.back(), "button_tap.mp3");
  EXPECT_THAT(speaker.soundingLoops(), IsEmpty());
}

}  // namespace
}  // namespace quillmere

/*
 * Drives the control layer that lies over a level: the next, exit and more games buttons, the back
 * key and the pop-up that asks about leaving. The pop-up opens after a short delay and pauses the
 * scene, so many tests ask what happens during that delay, under the pause and just after it. A
 * small level beneath counts the touches that get through to it.
 */
#include "app/leave.h"
#include "bridges/zubvane.h"
#include "shell/coin_panal.h"
#include "shell/exit_pop_up.h"
#include "shell/level_map.h"
#include "tests/shell/shell_fixture.h"

namespace quillmere {
namespace {

constexpr Vec2 kNextPlace{150, 970};

struct Level final : Screen<Level>, ZubvaneRewardListener {
  void init() override {
    controls = addChild(coin_panal::create(), 10);
    listenToTouches(Touches::Swallow);
  }
  // The count is at least 1 after the increment, so the result is true and the level claims each
  // touch it gets.
  bool onTouchBegan(const Touch&) override { return ++touches; }

  coin_panal* controls = nullptr;
  int touches = 0;
};

class ControlLayer : public ShellTest {
 protected:
  coin_panal& controls() { return *running<Level>().controls; }
  // The pop-up is the last child added to the controls. With none open the cast throws
  // std::bad_cast, which fails the test.
  Exit_PopUp_Ad_View& popUp() { return dynamic_cast<Exit_PopUp_Ad_View&>(*controls().children().back()); }
  void SetUp() override {
    LEVEL_NO = 3;
    start<Level>();
  }
  void expectRunning() {
    EXPECT_EQ(open_check, 0);
    EXPECT_FALSE(sceneRunner().paused());
  }
};

TEST_F(ControlLayer, NextComesWithTheUnlockAndLeadsOnByOneLevel) {
  // Level 10 is the last, so next leads round to 1, although the key stored is still LevelOpen_11.
  for (const auto& [level, next] : {std::pair{3, 4}, {10, 1}}) {
    LEVEL_NO = level;
    start<Level>();
    tap(kNextPlace);
    EXPECT_THAT(newSounds(), IsEmpty());

    controls().Enter_Next_Btn();
    EXPECT_TRUE(store().getBool(format("LevelOpen_%d", level + 1)));
    tap(kNextPlace);
    tap(kNextPlace);
    EXPECT_THAT(newSounds(), ElementsAre("tapbutton.mp3"));
    // The level gets all three taps, the two on the visible button as well; only one of those
    // makes a sound.
    EXPECT_EQ(running<Level>().touches, 3);
    EXPECT_NEAR(secondsUntilScene("LoadingScreen_Complete"), 0.4, kSlack);
    EXPECT_EQ(LEVEL_NO, next);
  }
}

TEST_F(ControlLayer, MoreGamesAnswersOnceASecondWhereASceneShowsIt) {
  controls().moreGamesButton->setPosition({50, 870});
  // The taps fall at 0, 0.6 and 1.2 s. The second comes within a second of the first and is
  // dropped, the third is answered.
  for (int i = 0; i < 3; ++i) {
    tap({50, 870});
    play(0.6);
  }
  EXPECT_THAT(host.calls, ElementsAre("moreApps", "moreApps"));
}

TEST_F(ControlLayer, ButtonsFollowTheBannersShrink) {
  running<Level>().setAnchor({0.5f, 0});
  running<Level>().setScale({1, 0.9f});
  tap({50, 970});
  EXPECT_THAT(sounds, IsEmpty());
  // With the anchor at the bottom edge, the button's height shrinks towards 0: 970 * 0.9 = 873.
  tap({50, 873});
  EXPECT_THAT(sounds, ElementsAre("tapbutton.mp3"));
}

TEST_F(ControlLayer, ExitPausesAndShieldsTheLevelUntilNo) {
  Level& level = running<Level>();
  Zubvane::setZubvaneRewardListener(&level);
  RainSound1 = audio().loop("Rain_thunder sound.mp3");
  tap(controls().exitButton);
  EXPECT_FALSE(audio().isLooping(RainSound1));
  EXPECT_NEAR(playUntil([] { return open_check == 1; }), 0.4, kSlack);
  EXPECT_TRUE(sceneRunner().paused());
  EXPECT_THAT(newCalls(), ElementsAre(kHideIconAd, "hideBanner", "showRectangleBanner 1"));
  // A video that it asked for still brings its reward.
  EXPECT_EQ(zubvaneRewardListener, &level);

  level.touches = 0;
  // Two opposite corners and the middle: the pop-up has to cover the whole screen, since the level
  // may see none of these.
  for (Vec2 point : {Vec2{1, 1}, {767, 1023}, {384, 512}}) tap(point);
  releaseKey(kBackKey);
  tap(popUp().moreGamesButton);
  EXPECT_THAT(newCalls(), ElementsAre("moreApps"));
  EXPECT_TRUE(sceneRunner().paused());

  tap(popUp().noButton);
  EXPECT_THAT(newCalls(), ElementsAre("bannerAdTop", "rectangleBannerHide"));
  expectRunning();
  EXPECT_EQ(zubvaneRewardListener, &level);
  EXPECT_EQ(level.touches, 0);
  tap({384, 512});
  EXPECT_EQ(level.touches, 1);
}

TEST_F(ControlLayer, TheBackKeysGuardRunsOnlyAfterNo) {
  RainSound1 = audio().loop("Rain_thunder sound.mp3");
  releaseKey(kBackKey + 1);
  expectRunning();

  releaseKey(kBackKey);
  // These 5 s under the pop-up must not use up the guard, which starts with No: 1.9 s after it the
  // key is still ignored, and at 2.1 s it works again.
  play(5);
  tap(popUp().noButton);
  EXPECT_TRUE(audio().isLooping(RainSound1));
  play(1.9);
  releaseKey(kBackKey);
  expectRunning();
  play(0.2);
  releaseKey(kBackKey);
  EXPECT_EQ(open_check, 1);
}

TEST_F(ControlLayer, YesLeavesForASilentMapWhateverOtherFingersDo) {
  audio().loop("WOZ_Bg.mp3");
  releaseKey(kBackKey);
  newCalls();
  int finger = 0;
  for (const Node* button : {popUp().yesButton, popUp().yesButton, popUp().noButton}) {
    // Goes past tap, which would step the engine between touches, so that all the fingers land in
    // one frame. The frame is 768 x 1024, so units equal pixels and only y has to be turned over.
    engine.touch(TouchPhase::Down, finger++, {button->position().x, 1024 - button->position().y});
  }
  stepFrames(1);

  EXPECT_EQ(sceneName(), "Level_Screen");
  EXPECT_THAT(host.calls, ElementsAre("interstitialAd", "rectangleBannerHide", "isIconLoaded", kHideIconAd));
  EXPECT_THAT(speaker.soundingLoops(), IsEmpty());
  expectRunning();
}

TEST_F(ControlLayer, NoPopUpOpensDuringAFade) {
  tap(controls().exitButton);
  // Half of the 0.4 s before the pop-up is due. The fade lasts a second, so that moment falls
  // inside it.
  play(0.2);
  leaveFor<Level_Screen>(Transition::Fade);
  EXPECT_NEAR(secondsUntilScene("Level_Screen"), 1, kSlack);
  expectRunning();
}

TEST_F(ControlLayer, NoPopUpOpensInTheFrameInWhichNextLeaves) {
  controls().Enter_Next_Btn();
  tap(controls().nextButton);
  // A tap lets no time pass, so both delays start together and run out in the same frame.
  tap(controls().exitButton);
  play(1);
  EXPECT_EQ(sceneName(), "LoadingScreen_Complete");
  expectRunning();
}

}  // namespace
}  // namespace quillmere

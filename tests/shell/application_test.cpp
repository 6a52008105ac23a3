/*
 * Runs the application's launch, its background handling and the helpers that scale and leave
 * scenes on the test engine. Time passes only when a test plays it, so each expectation holds for
 * an exact stretch of game time.
 */
#include "app/leave.h"
#include "app/view_scale.h"
#include "tests/shell/shell_fixture.h"

namespace quillmere {
namespace {

class OnAPhone : public ShellTest {
 protected:
  OnAPhone() : ShellTest({1080, 1920}) {}
};

TEST_F(OnAPhone, LaunchKeepsTheDeviceSizeAndRunsTheSplashInDesignUnits) {
  // The fixture has already set this to the frame's height, so only a zero here shows that the
  // launch fills it in.
  Device_Resosultion_Height = 0;
  Application& application = startApplication();
  EXPECT_EQ(application.glContextAttributes().stencil, 8);
  ASSERT_TRUE(engine.launch(application));

  EXPECT_EQ(ResolutionSize, (Size{1080, 1920}));
  EXPECT_EQ(Device_Resosultion_Height, 1920);
  EXPECT_EQ(sceneRunner().windowSize(), (Size{768, 1024}));
  EXPECT_EQ(sceneName(), "lodingscreen");
}

TEST_F(OnAPhone, TheBackgroundStopsTimeButNotSound) {
  engine.launch(startApplication());
  const SoundId music = audio().loop("WOZ_Bg.mp3");
  engine.enterBackground();
  // Longer than the whole splash, which would have given way to the menu if time had counted. The
  // full 61 s are still to come afterwards.
  play(70);
  EXPECT_TRUE(audio().isLooping(music));
  EXPECT_THAT(host.calls, IsEmpty());

  engine.enterForeground();
  EXPECT_NEAR(secondsUntilScene("MainScreen"), 61, kSlack);
}

TEST_F(OnAPhone, TheFirstBannerShrinksTheSceneOnce) {
  Layer& layer = start();
  viewScale(&layer);
  play(2.5);
  EXPECT_EQ(layer.scale(), (Vec2{1, 1}));
  EXPECT_EQ(layer.anchor(), (Vec2{0.5f, 0}));

  // The 90 pixels are 90 / 1920 of the screen's height, and 1 - 0.046875 = 0.953125. The later
  // heights, even 0, leave that scale as it is.
  for (const char* height : {"90", "120", "0"}) {
    host.answers["bannerHeight"] = height;
    play(1);
    EXPECT_EQ(layer.scale(), (Vec2{1, 0.953125f})) << height;
  }
}

TEST_F(ShellTest, TheMusicOutlivesASceneAndComesBackWithinASecond) {
  viewScale(&start());
  viewScale(&start());
  play(2.5);
  EXPECT_THAT(newSounds(), ElementsAre("WOZ_Bg.mp3"));

  audio().stopAll();
  play(1);
  EXPECT_THAT(newSounds(), ElementsAre("WOZ_Bg.mp3"));
  EXPECT_TRUE(audio().isLooping(soundbg));
}

struct Counted : Screen<Counted> {
  static inline int built = 0;
  void init() override { ++built; }
};

TEST_F(ShellTest, ASceneLeavesOnceAndBuildsOneSuccessor) {
  for (Transition transition : {Transition::Cut, Transition::Fade}) {
    start();
    Counted::built = 0;
    leaveFor<Counted>(transition);
    // Asks to leave again in every frame of the change. A second successor ends the loop at once,
    // and the count below then reports it.
    while (sceneRunner().changingScene() && Counted::built == 1) {
      leaveFor<Counted>();
      stepFrames(1);
    }
    EXPECT_EQ(Counted::built, 1);
  }
}

}  // namespace
}  // namespace quillmere

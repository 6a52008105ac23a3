/*
 * Steps the engine frame by frame to pin down when a scene is replaced, which scenes run during a
 * fade, and what the background holds back. Clock is the probe: its position counts the frames it
 * has run, its timer counts half seconds, and its destructor leaves "released" in the list of
 * sounds. The first Clock is running before a test begins.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/engine.h"
#include "tests/support/test_engine.h"

namespace quillmere {
namespace {

using testing::ElementsAre;

// Its set-up starts an action and a timer, and it says when it is released.
struct Clock : Screen<Clock> {
  void init() override {
    // 600 units in 10 seconds is one unit a frame at 60 frames a second, which framesRun relies
    // on.
    run(moveBy(10, {600, 0}));
    timer.every(0.5f);
  }
  ~Clock() override { playSound("released"); }

  int framesRun() const { return static_cast<int>(position().x + 0.5f); }

  int ticks = 0;
  Timer timer{*this, [this] { ++ticks; }};
};

struct StoppingApplication : Application {
  bool onLaunch() override { return true; }
  void onBackground() override { sceneRunner().stopAnimation(); }
  void onForeground() override { sceneRunner().startAnimation(); }
};

struct Runner : testing::Test, TestEngine {
  Clock* replaceByClock(Transition transition) {
    sceneRunner().replaceScene(Clock::createScene(), transition);
    // The cast holds because the scene just handed over was made by Clock. The runner owns it, so
    // the pointer is good only until that scene is released.
    return static_cast<Clock*>(&sceneRunner().nextScene()->layer());
  }

  Clock& first = start<Clock>();
};

TEST_F(Runner, ReplacesAtTheEndOfTheFrameAndTheSetUpStartsWithTheNext) {
  Clock* second = nullptr;
  const auto stillHere = [&] {
    EXPECT_TRUE(sceneRunner().changingScene());
    EXPECT_THAT(sounds, ElementsAre());
  };
  // The delay is shorter than a frame, so the request and stillHere both run within the first
  // step, where the old scene must still be alive.
  first.run(
      delay(0.005f), [&] { second = replaceByClock(Transition::Cut); }, stillHere);
  stepFrames(1);
  EXPECT_THAT(sounds, ElementsAre("released"));
  EXPECT_EQ(&sceneRunner().scene()->layer(), second);
  EXPECT_EQ(sceneName(), "Clock");
  EXPECT_FALSE(sceneRunner().changingScene());

  stepFrames(29);
  // The new scene gets no time from the frame that brought it in. Its timer therefore fires on its
  // 30th frame.
  EXPECT_EQ(second->framesRun(), 29);
  EXPECT_EQ(second->ticks, 0);
  stepFrames(1);
  EXPECT_EQ(second->ticks, 1);
}

TEST_F(Runner, BothScenesRunForTheSecondOfAFade) {
  Clock* second = replaceByClock(Transition::Fade);
  stepFrames(60);
  EXPECT_TRUE(sceneRunner().changingScene());
  EXPECT_EQ(first.framesRun(), 60);
  // One frame behind, since the new scene starts with the frame after the request took effect.
  EXPECT_EQ(second->framesRun(), 59);
  stepFrames(1);
  EXPECT_EQ(&sceneRunner().scene()->layer(), second);
  EXPECT_THAT(sounds, ElementsAre("released"));
}

TEST_F(Runner, TheLastOfSeveralReplacementsWins) {
  replaceByClock(Transition::Fade);
  stepFrames(10);
  replaceByClock(Transition::Fade);
  Clock* last = replaceByClock(Transition::Cut);
  stepFrames(1);
  EXPECT_EQ(&sceneRunner().scene()->layer(), last);
  // The first scene and both fade targets are gone; only the last remains.
  EXPECT_EQ(sounds.size(), 3u);
}

TEST_F(Runner, TheBackgroundDeliversNoTimeUndoesNoPauseAndKeepsPostedCalls) {
  StoppingApplication application;
  engine.launch(application);
  engine.enterBackground();
  // Joining makes sure that the call is posted before time goes on.
  std::thread([] { postToEngineThread([] { playSound("posted"); }); }).join();
  play(1);
  EXPECT_THAT(sounds, ElementsAre());
  engine.enterForeground();
  // An hour in one step still counts as a single frame.
  engine.step(3600);
  EXPECT_THAT(sounds, ElementsAre("posted"));
  EXPECT_EQ(first.framesRun(), 1);

  // The application starts the animation again on return, but that must not lift this pause.
  sceneRunner().pause();
  engine.enterBackground();
  engine.enterForeground();
  play(1);
  EXPECT_EQ(first.framesRun(), 1);
}

}  // namespace
}  // namespace quillmere

/*
 * Checks the timing rules of actions and timers by stepping a test engine by hand, with no real
 * clock. Most tests start actions on a node, play some seconds and compare the node's state or the
 * words its callbacks noted. Expected values are worked out from frames of a sixtieth of a second
 * unless a test passes its own step.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/nodes/progress_bar.h"
#include "tests/support/test_engine.h"

namespace quillmere {
namespace {

using testing::ElementsAre;

// The members are built in this order: start gives the layer, and addNode needs it for node.
struct Actions : testing::Test, TestEngine {
  Node* addNode() { return layer.addChild(std::make_unique<Node>()); }
  Action note(std::string word) {
    return [this, word] { notes.push_back(word); };
  }

  Layer& layer = start();
  Node* node = addNode();
  std::vector<std::string> notes;
};

// Every chain lasts 2.1 seconds, for instance 21 × 0.1, or 0.71 + 1.39 with the second part
// started from a callback. In the spawned one the longer branch counts: 0.37 + 0.33 + 1.4.
TEST_F(Actions, ChainsOfEqualLengthEndInOneFrameHoweverTheyAreDivided) {
  for (const double frame : {1.0 / 60, 1.0 / 30, 1.0 / 144, 0.0173, 0.1}) {
    notes.clear();
    addNode()->run(delay(2.1f), note("whole"));
    addNode()->run(repeat(21, delay(0.1f)), note("tenths"));
    addNode()->run(repeat(3, delay(2.f / 3)), delay(0.1f), note("thirds"));
    addNode()->run(spawn(delay(0.2f), sequence(delay(0.37f), delay(0.33f))), delay(1.4f), note("spawned"));
    node->run(delay(0.71f), [&] { node->run(delay(1.39f), note("handed on")); });
    Timer timer(*node, [&] { notes.push_back("timer"); });
    timer.after(2.1f);

    int frames = 0;
    for (; notes.empty(); ++frames) engine.step(frame);
    EXPECT_THAT(notes, ElementsAre("whole", "tenths", "thirds", "spawned", "handed on", "timer")) << frame;
    // Taking off 1e-6 keeps a rounding error from adding a frame: 2.1 seconds in sixtieths must
    // give 126, not 127. With steps of 0.0173 it is 121.4, so 122.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(2.1 / frame - 1e-6))) << frame;
  }
}

// The callbacks fall due at 0.02, 0.05, 0.10 and 0.11 seconds. The step of 5 seconds counts as
// 0.1, which just reaches "c" and leaves "d" waiting.
TEST_F(Actions, ALongFrameFiresEveryCallbackInOrderButCountsATenthOfASecond) {
  node->run(delay(0.02f), note("a"), delay(0.03f), note("b"), delay(0.05f), note("c"), delay(0.01f),
            note("d"));
  engine.step(5);
  EXPECT_THAT(notes, ElementsAre("a", "b", "c"));
}

// A node is busy as soon as run returns, though nothing has moved before the first step. It is
// still busy inside its last callback, and its parent stays idle throughout.
TEST_F(Actions, RunFromTheStartingCallThroughTheirLastCallback) {
  bool idleInside = true;
  node->run(place({5, 5}), [&] { idleInside = node->idle(); });
  EXPECT_FALSE(node->idle());
  EXPECT_EQ(node->position(), Vec2{});
  EXPECT_TRUE(layer.idle());
  stepFrames(1);
  EXPECT_FALSE(idleInside);
  EXPECT_TRUE(node->idle());
}

// x goes from 0 to 1, so after a quarter of the time it equals the eased fraction; a negative one
// means the ease first pulls back. The end is compared exactly, with values such as 333.3 that
// binary fractions cannot hold, so a sum of small steps would not do.
TEST_F(Actions, EveryEaseEndsExactlyOnItsTarget) {
  const struct {
    Ease ease;
    float afterAQuarter;
  } cases[] = {{Ease::Linear, 0.25f},       {Ease::BackIn, -0.0641f},    {Ease::BackOut, 0.8174f},
               {Ease::BackInOut, -0.0997f}, {Ease::ElasticIn, -0.0055f}, {Ease::ElasticInOut, -0.0078f}};
  for (const auto& [ease, afterAQuarter] : cases) {
    node->setPosition({0, 0.1f});
    node->setScale(0.3f);
    node->run(spawn(moveTo(1, {1, 333.3f}, ease), scaleTo(1, 1, ease)));
    play(0.25);
    EXPECT_NEAR(node->position().x, afterAQuarter, 1e-3) << static_cast<int>(ease);
    play(0.75);
    EXPECT_EQ(node->position(), (Vec2{1, 333.3f}));
    EXPECT_EQ(node->scale(), (Vec2{1, 1}));
  }
}

// The first round ends at x 200. The second starts from there towards 100, so halfway through its
// move x is 150. The copy on the other node starts from that node's own 0 and reaches 50.
TEST_F(Actions, ReadTheirStartOnEachRepetitionAndACopyStartsAfresh) {
  const Action round = sequence(moveTo(0.5f, {100, 0}), moveBy(0, {100, 0}), scaleBy(0, 2));
  node->run(repeat(2, round));
  play(0.75);
  EXPECT_EQ(node->position().x, 150);
  Node* other = addNode();
  other->run(round);
  play(0.25);
  EXPECT_EQ(node->scale().x, 4);
  EXPECT_EQ(other->position().x, 50);
}

// Halfway, the later scale gives 1.5 where the earlier would give 2, and the later fade 205 where
// the earlier would give about 127. The turns sum to 30 + 60 = 90.
TEST_F(Actions, MovesAndTurnsAddUpButTheLaterScaleAndFadeWin) {
  node->run(spawn(moveTo(1, {100, 0}), rotateBy(1, 30), scaleTo(1, 3), fadeTo(1, 0)));
  node->run(spawn(jumpBy(1, {0, 0}, 40), rotateBy(1, 60), scaleTo(1, 2), fadeTo(1, 155)));
  play(0.5);
  EXPECT_NEAR(node->position().y, 40, 1e-3);
  EXPECT_NEAR(node->scale().x, 1.5f, 0.02);
  EXPECT_NEAR(node->opacity(), 205, 3);

  // A position set from outside is kept: the move adds its remaining 50 to 1050.
  node->setPosition(node->position() + Vec2{1000, 0});
  play(0.5);
  EXPECT_NEAR(node->position().x, 1100, 0.01);
  EXPECT_NEAR(node->position().y, 0, 0.01);
  EXPECT_NEAR(node->rotation(), 90, 0.01);
}

// Starts one step below full, where rounding to the nearest value would show 255 halfway through.
TEST_F(Actions, AFadeInReaches255OnlyAtItsEnd) {
  node->setOpacity(254);
  node->run(fadeIn(1));
  EXPECT_NEAR(playUntil([&] { return node->opacity() == 255; }), 1, 1e-6);
}

// From -120 to 150 is 270 degrees, more than half a turn, so the rotation goes back by 90 and
// passes -165, which is 195. From 0 to 720 a single turn is taken off and 360 remain. Tilt runs
// straight, through 15 in the first case.
TEST_F(Actions, RotateToCorrectsByOneTurnAndTiltNever) {
  const struct {
    float from, to, halfway;
  } cases[] = {{-120, 150, 195}, {0, 720, 180}, {730, 30, 20}, {170, -170, 180}, {0, 180, 90}};
  for (const auto& [from, to, halfway] : cases) {
    node->setRotation(from);
    node->setTilt({from, 0});
    node->run(spawn(rotateTo(1, to), tiltTo(1, {to, 0})));
    play(0.5);
    EXPECT_NEAR(std::remainder(node->rotation() - halfway, 360), 0, 1e-3) << from << " to " << to;
    EXPECT_EQ(node->tilt().x, (from + to) / 2);
    play(0.5);
    EXPECT_EQ(node->rotation(), to);
  }
}

// The slow one ticks at 1.5, 2, 2.5 and 3 seconds. The other has no length, so it runs once a
// frame, 3 × 60 times, and does not loop for ever within one.
TEST_F(Actions, EndlessOnesMayEndASequenceOrTakeNoTime) {
  int slow = 0, quick = 0;
  node->run(delay(1), forever(delay(0.5f), [&] { ++slow; }));
  node->run(forever([&] { ++quick; }));
  play(3);
  EXPECT_EQ(slow, 4);
  EXPECT_EQ(quick, 180);
}

// Stopping from inside a callback drops the rest of its own chain, its sibling in the spawn and
// the other chain, while the action started afterwards lives on. The move covers one unit a frame
// and is stopped in the 30th frame before its turn, hence 29.
TEST_F(Actions, ACallbackMayStopItsNodeAndStartItAgain) {
  const auto restart = [&] {
    node->stopActions();
    node->run(delay(1), note("restarted"));
  };
  node->run(
      spawn(sequence(delay(0.5f), restart, note("same chain")), sequence(delay(0.5f), note("sibling"))));
  node->run(moveBy(1, {60, 0}), note("other chain"));
  play(2);
  EXPECT_THAT(notes, ElementsAre("restarted"));
  EXPECT_NEAR(node->position().x, 29, 1e-3);
  EXPECT_TRUE(node->idle());
}

TEST_F(Actions, OneCanBeStoppedAlone) {
  const ActionId first = node->run(delay(1), note("first"));
  node->run(delay(1), note("second"));
  node->stopAction(first);
  // Stopping the same id again must do nothing, and above all not stop the second action.
  node->stopAction(first);
  EXPECT_FALSE(node->idle());
  play(1);
  EXPECT_THAT(notes, ElementsAre("second"));
}

// The callback still uses the node after removing it, so the node has to last until the callback
// returns. Its child's action and timer, due at the same moment, must stay silent, and the timer
// object outlives the node it was given.
TEST_F(Actions, ANodeMayRemoveItselfWithAllThatItRuns) {
  Node* child = node->addChild(std::make_unique<Node>());
  Timer timer(*child, [&] { notes.push_back("timer"); });
  const auto leave = [&] {
    node->removeFromParent();
    node->setVisible(false);
  };
  node->run(delay(1), leave, note("own"));
  child->run(delay(1), note("child"));
  timer.after(1);
  play(2);
  EXPECT_THAT(notes, ElementsAre());
  EXPECT_TRUE(layer.children().empty());
}

// The pause comes in the 30th frame, and callbacks due at that same moment, even on another node,
// wait for the resume. All ends 30 frames later, at one second of play, so the frame that was cut
// short is not lost.
TEST_F(Actions, APauseHoldsInMidFrameAndLosesNoTime) {
  node->run(
      delay(0.5f), [] { sceneRunner().pause(); }, note("after"), delay(0.5f), note("end"));
  addNode()->run(spawn(sequence(delay(0.5f), note("other")), delay(1)), note("other end"));
  play(5);
  EXPECT_THAT(notes, ElementsAre());

  sceneRunner().resume();
  stepFrames(29);
  EXPECT_THAT(notes, ElementsAre("after", "other"));
  stepFrames(1);
  EXPECT_THAT(notes, ElementsAre("after", "other", "end", "other end"));
}

// Each picture stays for half a second, the last one too: at 0.75 seconds the sprite already shows
// b.png but is still busy. A quarter of the way to 80 percent is 20.
TEST_F(Actions, AnimateAndProgressDriveTheirNodes) {
  addPicture("a.png", 10, 10);
  addPicture("b.png", 20, 10);
  Sprite* sprite = layer.addChild(std::make_unique<Sprite>());
  auto* bar = layer.addChild(std::make_unique<ProgressBar>("a.png", Vec2{}, Vec2{1, 0}));
  sprite->run(animate({"a.png", "b.png"}, 0.5f));
  bar->run(progressTo(1, 80));
  play(0.25);
  EXPECT_EQ(sprite->size().width, 10);
  EXPECT_EQ(bar->percentage(), 20);
  play(0.5);
  EXPECT_FALSE(sprite->idle());
  play(0.25);
  EXPECT_EQ(sprite->size().width, 20);
  EXPECT_TRUE(sprite->idle());
}

// timer is declared last, so onTick and fired exist before it and are destroyed after it. frame is
// raised before the step, so the first frame counts as 1.
struct Timers : testing::Test, TestEngine {
  void runFrames(int count) {
    while (count--) {
      ++frame;
      stepFrames(1);
    }
  }

  Layer& layer = start();
  int frame = 0;
  std::vector<int> fired;
  std::function<void()> onTick = [] {};
  Timer timer{layer, [this] {
                fired.push_back(frame);
                onTick();
              }};
};

// The first tick comes after 0.5 seconds, then three more 0.07 apart. 0.57 seconds is 34.2 frames
// and so falls in frame 35; the times are summed unrounded, which gives 39 and 43 rather than
// steps of five frames.
TEST_F(Timers, FireAtTheirDelayAndCarryTheRemainder) {
  timer.every(0.07f, 0.5f, 3);
  runFrames(100);
  EXPECT_THAT(fired, ElementsAre(30, 35, 39, 43));
  EXPECT_FALSE(timer.pending());
}

// A step of 0.1 holds ticks at 0.03, 0.06 and 0.09. An interval of 0 means once a step, however
// long the step is.
TEST_F(Timers, CatchUpInALongFrameUnlessTheyFireEveryFrame) {
  timer.every(0.03f);
  engine.step(0.1);
  EXPECT_EQ(fired.size(), 3u);
  timer.every(0);
  engine.step(0.1);
  engine.step(0.1);
  EXPECT_EQ(fired.size(), 5u);
}

// The second call replaces the first, so the tick comes at 20 + 30 = 50 and not at 30. That tick
// restarts the timer with a delay of one second, giving 110, where the next one cancels it.
TEST_F(Timers, RestartRatherThanDoubleAlsoFromTheirOwnTick) {
  timer.every(0.5f);
  runFrames(20);
  timer.every(0.5f);
  onTick = [&] { fired.size() == 1 ? timer.every(0.01f, 1) : timer.cancel(); };
  runFrames(200);
  timer.cancel();
  EXPECT_THAT(fired, ElementsAre(50, 110));
}

}  // namespace
}  // namespace quillmere

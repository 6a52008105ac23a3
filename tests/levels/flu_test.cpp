// Level 6 under fingers that do not do as they are told.
#include <gtest/gtest.h>

#include "levels/flu/flu_view.h"
#include "levels/flu/story.h"
#include "tests/playtest/playthrough.h"

namespace quillmere::flu {
namespace {

// playUntil needs both the step and the expected tool, because the same steps come round again for
// one tool after another.
struct FluLevel : testing::Test {
  FluView& playUntil(Step step, Tool tool) {
    return run.playUntil<FluView>(
        [=](const FluView& scene) { return scene.stepNo == step && scene.expectedTool == tool; });
  }

  // One move event each, with the tool's tip on the point.
  void moveTipTo(Vec2 point, int moves = 1) {
    // The tool's tip is offset from the finger, so the offset is taken off to bring the tip itself
    // onto the point.
    const Vec2 finger = point - run.scene<FluView>()->toolInHand().hold.tip;
    while (moves-- > 0) run.dragTo(finger + Vec2{wiggle = -wiggle, 0});
  }

  playtest::Playthrough run{{.level = 6, .skipStory = true}};
  // Flipped before each move, so the finger goes 2 to one side and then 2 to the other. It is kept
  // between calls, so a single move also differs from the one before it.
  float wiggle = 2;
};

TEST(FluStory, SkipJustBeforeTheEndOpensThePlaySceneOnce) {
  playtest::Playthrough run({.level = 6});
  run.playUntil([&] { return run.trace().count("FluViewStory_Sound_7.mp3") == 1; });
  FluViewStory& story = *run.scene<FluViewStory>();
  // The last letter being fully opaque means that the line has been typed out, which puts the tap
  // shortly before the story ends by itself.
  run.waitUntil([&] { return story.storyLabel->letterOpacity(story.storyLabel->length() - 1) == 255; });
  run.wait(0.4);
  run.tap(story.skipButton);
  // Shows that the tap was accepted. The four seconds after it leave room for the story's own
  // ending to open the scene again.
  ASSERT_EQ(story.skipButton->opacity(), kUsed);
  run.wait(4);
  EXPECT_EQ(run.trace().count("scene FluView"), 1);
  EXPECT_EQ(run.trace().after("FluViewStory_Sound_7.mp3").count("ui_popup.mp3"), 4);
}

TEST_F(FluLevel, OnlyTheExpectedToolCanBeTakenAndASecondFingerMovesAndReleasesIt) {
  FluView& scene = playUntil(Step::PickTool, kThermometer);
  run.lift();
  run.press(scene.tray.toolThumbs[kTissue]);
  EXPECT_EQ(scene.stepNo, Step::PickTool);
  run.lift();

  run.press(scene.tray.toolThumbs[kThermometer]);
  run.press({700, 200}, 1);
  run.dragTo({700, 300}, 1);
  // The tool is held 150 above the finger, so a finger at 300 puts it at 450. It follows the
  // second finger although the first is still down.
  EXPECT_NEAR(scene.toolInUse->position().y, 450, 1);
  run.lift(1);
  run.wait(0.6);
  EXPECT_FALSE(scene.toolInUse->visible());
  EXPECT_EQ(scene.tray.toolThumbs[kThermometer]->pictureName(), "QMFM_ToolThumb_1.png");
  EXPECT_EQ(scene.stepNo, Step::PickTool);
}

TEST_F(FluLevel, ARubbingToolNeedsItsCountOfMovesAcrossARelease) {
  const struct {
    Tool tool;
    int moves;
  } cases[] = {{kTissue, 120}, {kWater, 240}, {kTrimmer, 240}, {kSpray, 245}};
  // One point that works for all four tools, so the cases differ only in their number of moves.
  constexpr Vec2 kOverBothSides{345, 545};
  for (const auto& [tool, moves] : cases) {
    FluView& scene = playUntil(Step::ToolHeld, tool);
    moveTipTo(kOverBothSides, 100);
    const float progress = scene.progressFrame->percentage();
    run.lift();
    run.wait(1);
    EXPECT_EQ(scene.toolInUse->pictureName(), kHeldPicture(tool));

    playUntil(Step::ToolHeld, tool);
    EXPECT_EQ(scene.progressFrame->percentage(), progress);
    // 100 moves are already done and one is kept back. For the tissue that is 100 + 19 + 1 = 120,
    // so the step must still be ToolHeld after this call and end with the next move.
    moveTipTo(kOverBothSides, moves - 101);
    EXPECT_EQ(scene.stepNo, Step::ToolHeld) << "tool " << tool;
    EXPECT_GT(scene.progressFrame->percentage(), 97);
    moveTipTo(kOverBothSides);
    EXPECT_EQ(scene.stepNo, Step::Busy) << "tool " << tool;
  }
}

TEST_F(FluLevel, TheWaterRunsOffTargetUntilItIsLetGo) {
  FluView& scene = playUntil(Step::ToolHeld, kWater);
  const ParticleSystem* stream = scene.water.waterParticles[1];
  moveTipTo({260, 547});
  // The water has been started over its target. Moving away must not stop it, only the release
  // does.
  moveTipTo({100, 300});
  EXPECT_TRUE(stream->visible());
  run.lift();
  EXPECT_FALSE(stream->visible());
}

TEST_F(FluLevel, TheLaserClearsTheNostrilThatTheTorchLookedInto) {
  FluView& scene = playUntil(Step::ToolHeld, kTorch);
  moveTipTo({450, 538});
  // The torch is expected again only after the first nostril has been dealt with, so this plays
  // through the laser's turn as well.
  playUntil(Step::PickTool, kTorch);
  EXPECT_EQ(scene.boySkeleton->slotAlpha("Red_Dots_3"), 0);
  EXPECT_EQ(scene.boySkeleton->slotAlpha("Red_Dots_1"), 1);
  EXPECT_EQ(scene.laser.openTargets().size(), 3);

  playUntil(Step::ToolHeld, kTorch);
  // The same nostril is already clear, so the torch finds nothing there and the step does not
  // advance. Playing on then deals with the other one.
  moveTipTo({450, 538});
  EXPECT_EQ(scene.stepNo, Step::ToolHeld);
  playUntil(Step::PickTool, kTweezers);
  EXPECT_EQ(scene.boySkeleton->slotAlpha("Red_Dots_1"), 0);
}

TEST_F(FluLevel, ADroppedGermWaitsAtTheNoseAndStillReachesThePlate) {
  FluView& scene = playUntil(Step::ToolHeld, kTweezers);
  moveTipTo({450, 541});
  playUntil(Step::GermHeld, kTweezers);
  moveTipTo({150, 300});
  run.lift();
  run.wait(0.6);
  EXPECT_EQ(scene.stepNo, Step::PickGerm);
  // The tweezers wait here with the germ instead of returning to the tray. They go back there only
  // when the germ is on the plate, as the last check shows.
  EXPECT_LT((scene.toolInUse->position() - Vec2{423, 611}).length(), 0.1f);
  EXPECT_EQ(scene.toolInUse->pictureName(), "QMFM_Placker_Use_2.png");

  playUntil(Step::PickTool, kTweezers);
  // The germ taken at (450, 541) is number 2, so its picture appears on the plate while number 1
  // is still missing.
  EXPECT_TRUE(scene.tweezers.plateGerms[2]->visible());
  EXPECT_FALSE(scene.tweezers.plateGerms[1]->visible());
  EXPECT_EQ(scene.toolInUse->position(), scene.tray.toolThumbs[kTweezers]->position());
}

TEST_F(FluLevel, HeCoughsUntilHeHasHadTheMedicine) {
  // Counts only the coughs of the next 30 seconds by taking the earlier total off the trace.
  const auto coughsInHalfAMinute = [this] {
    const int before = run.trace().count("CoughVoice.mp3");
    run.wait(30);
    return run.trace().count("CoughVoice.mp3") - before;
  };
  playUntil(Step::PickTool, kMedicine);
  const int whileSick = coughsInHalfAMinute();
  // The half minute may begin anywhere between two coughs, so two or three can fall into it.
  EXPECT_TRUE(whileSick == 2 || whileSick == 3) << whileSick;
  playUntil(Step::PickTool, kGlass);
  EXPECT_EQ(coughsInHalfAMinute(), 0);
}

}  // namespace
}  // namespace quillmere::flu

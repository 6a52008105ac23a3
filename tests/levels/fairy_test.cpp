// Level 1 under fingers that do not do as they are told.
#include <gtest/gtest.h>

#include "levels/fairy/fairy_to_human.h"
#include "tests/playtest/playthrough.h"

namespace quillmere::fairy {
namespace {

// Each test starts level 1 afresh without its story, and playUntil plays on in that run until the
// step is reached.
struct FairyLevel : testing::Test {
  Fairy_To_Human& playUntil(Step step) {
    return run.playUntil<Fairy_To_Human>(
        [step](const Fairy_To_Human& scene) { return scene.stepNo == step; });
  }

  playtest::Playthrough run{{.level = 1, .skipStory = true}};
};

TEST_F(FairyLevel, AUsedToolCannotBePickedAgainBeforeItIsTickedOff) {
  for (Step lastStep : {Step::StickHeld, Step::TapRibbon}) {
    Fairy_To_Human& scene = playUntil(lastStep);
    // Fetched while the tool is still in use, so that the same thumbnail can be pressed once the
    // next choice is open.
    const Sprite* thumb = scene.panel.thumb();
    playUntil(Step::PickTool);
    run.lift();
    run.waitUntil([&] { return !scene.touchLock; });
    // The thumbnail still looks offered at this moment, so only the level's own check can refuse
    // the press.
    ASSERT_EQ(thumb->opacity(), kToolOffered);

    run.press(thumb);
    EXPECT_EQ(scene.stepNo, Step::PickTool);
    run.lift();
  }
  run.finish();
}

TEST_F(FairyLevel, ASecondFingerMovesAndReleasesTheHeldTool) {
  Fairy_To_Human& scene = playUntil(Step::PluckerHeld);
  // Finger 1 comes down while the first still holds the tool. The tool must follow it, and lifting
  // it alone must send the tool back.
  run.press({700, 200}, 1);
  run.dragTo({700, 300}, 1);
  EXPECT_NEAR(scene.panel.held()->position().y, 300, 1);
  run.lift(1);
  run.wait(0.7);
  EXPECT_TRUE(scene.panel.thumb()->visible());
  EXPECT_FALSE(scene.spots.spots[1].marker->visible());
  run.finish();
}

TEST_F(FairyLevel, AReleasedSpaToolGoesOnWhereItStopped) {
  Fairy_To_Human& scene = playUntil(Step::SpaToolHeld);
  run.playUntil([&] { return scene.spa.faceMask->opacity() >= 100; });
  run.lift();
  run.wait(1);
  EXPECT_EQ(run.trace().count("tool_back_to_place.mp3"), 1);
  playUntil(Step::SpaToolHeld);
  // Exactly the value at which it was let go: picking the tool up again neither resets the mask
  // nor adds to it.
  EXPECT_EQ(scene.spa.faceMask->opacity(), 100);
}

}  // namespace
}  // namespace quillmere::fairy

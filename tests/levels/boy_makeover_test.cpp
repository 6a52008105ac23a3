// Level 8 under fingers that do not do as they are told.
#include <gtest/gtest.h>

#include "levels/boy_makeover/boy_make_over.h"
#include "tests/playtest/playthrough.h"

namespace quillmere::boy_makeover {
namespace {

// Each test gets its own run of level 8 with the story skipped. playUntil returns once the tool
// and the step match at the same moment, and it plays on in the same run, so a test has to ask for
// states in the order the level reaches them.
struct MakeoverLevel : testing::Test {
  BoyMakeOver& playUntil(Tool tool, Step step) {
    return run.playUntil<BoyMakeOver>(
        [=](const BoyMakeOver& scene) { return scene.toolNo == tool && scene.stepNo == step; });
  }

  playtest::Playthrough run{{.level = 8, .skipStory = true}};
};

TEST_F(MakeoverLevel, ThePimpleRemoverStaysInTheHandWhenPickedOnItsWayHome) {
  BoyMakeOver& scene = playUntil(kPimpleRemover, Step::Busy);
  // find gives the number of the first spot that is no longer open, which is the one just popped.
  // The slot names checked at the end are built from it.
  const int popped = scene.pimples.pimpleSpots.find(std::not_fn(BoyMakeOver::isOpen));
  run.lift();
  run.waitUntil([&] { return scene.stepNo == Step::PickTool; });
  // PickTool comes back while the tool is still flying home. Without this check the press below
  // might land after the flight and prove nothing.
  ASSERT_FALSE(scene.held()->idle());

  const Vec2 finger{650, 250};
  run.press(scene.thumb());
  run.dragTo(finger);
  // A second is long enough for the old flight to end. If the press had not cancelled it, its
  // ending would hide the tool or pull it off the finger.
  run.wait(1);
  EXPECT_TRUE(scene.held()->visible());
  EXPECT_LT((scene.held()->position() - (finger + kToolLift)).length(), 1);
  EXPECT_FALSE(scene.thumb()->visible());
  EXPECT_EQ(scene.boy->slotAlpha(format("PImple-%d", popped)), 0);
  EXPECT_EQ(scene.boy->slotAlpha(format("pimple-%d cream", popped)), 1);
  run.finish();
}

TEST_F(MakeoverLevel, AReleasedToolGoesHomeAndKeepsItsProgress) {
  for (Tool tool : {kBrush, kRazor, kMaskBrush, kPerfume}) {
    SCOPED_TRACE(kTools[tool].picture);
    BoyMakeOver& scene = playUntil(tool, Step::ToolHeld);
    // A tool with a bar is used until the bar stands above 40, so that the comparison after the
    // release is not merely zero against zero.
    if (kTools[tool].fillsBar()) run.playUntil([&] { return scene.progressFrame->percentage() > 40; });
    const float progress = scene.progressFrame->percentage();
    run.lift();
    run.wait(1.2);

    EXPECT_EQ(scene.stepNo, Step::PickTool);
    EXPECT_FALSE(scene.held()->visible());
    EXPECT_TRUE(scene.thumb()->visible());
    EXPECT_NE(scene.thumb()->pictureName(), "MaskBowl_Vormi.png");
    EXPECT_EQ(scene.progressFrame->percentage(), progress);
    // The hint hand is expected again for the brush, the mask brush and the perfume, but not for
    // the razor.
    EXPECT_EQ(playtest::canSee(scene.hintHand), tool != kRazor);
    if (const ParticleSystem* particle = scene.tools[tool].particle) {
      EXPECT_FALSE(particle->visible());
    }
  }
  run.finish();
}

TEST_F(MakeoverLevel, OnlyRubsOnTheTargetFillTheBar) {
  const struct {
    Tool tool;
    Vec2 finger;
    int rubs;
  } cases[] = {{kMouthSpray, {440, 260}, 240}, {kBrush, {440, 360}, 240}, {kPerfume, {340, 430}, 252}};
  for (const auto& [tool, finger, rubs] : cases) {
    SCOPED_TRACE(kTools[tool].picture);
    BoyMakeOver& scene = playUntil(tool, Step::ToolHeld);
    // One move far from the target comes first. It must add nothing, and it leaves the count below
    // to start from an empty bar.
    run.dragTo({740, 20});
    EXPECT_EQ(scene.progressFrame->percentage(), 0);

    int moves = 0;
    // The offset switches between 3 and 0, so each dragTo really moves the finger. The limit of
    // 300 lies above each expected count, so a bar that never fills fails the comparison instead
    // of looping for ever.
    while (scene.stepNo == Step::ToolHeld && moves < 300)
      run.dragTo(finger + Vec2{++moves % 2 ? 3.0f : 0, 0});
    EXPECT_EQ(moves, rubs);
  }
}

// The last target of each of these tools sends it home, and nothing sends it a second time.
TEST_F(MakeoverLevel, ALastStrokeSendsTheToolHomeOnce) {
  const struct {
    Tool tool;
    int targets;
  } cases[] = {{kScaler, 8}, {kRazor, 2}, {kPimpleRemover, 3}, {kCream, 3}};
  for (const auto& [tool, targets] : cases) {
    SCOPED_TRACE(kTools[tool].picture);
    BoyMakeOver& scene = run.playUntil<BoyMakeOver>(
        [&](const BoyMakeOver& now) { return now.toolNo == tool && now.doneCount == targets; });
    run.lift();
    Sprite* const held = scene.held();
    const Vec2 home = scene.homePos;
    // From here the flight is sampled until the tool disappears: lowest keeps the smallest height,
    // and lastSeen the last place where the tool was still visible.
    float lowest = held->position().y;
    Vec2 lastSeen = held->position();
    run.waitUntil([&] {
      if (!held->visible()) return true;
      lowest = std::min(lowest, held->position().y);
      lastSeen = held->position();
      return false;
    });
    // Seen arriving: within a frame's flight of its place.
    EXPECT_LT((lastSeen - home).length(), 40);
    // A tool that overshot and came back would still end at home, so the whole path is checked,
    // with 10 units of slack.
    EXPECT_GE(lowest, home.y - 10);
    // Two more seconds give a second trip time to start. It would show as a tool no longer within
    // 0.01 of home.
    run.wait(2);
    EXPECT_LT((held->position() - home).length(), 0.01f);
  }
  run.finish();
}

TEST_F(MakeoverLevel, LeavesHisFaceClean) {
  BoyMakeOver& scene = playUntil(kGoggles, Step::Busy);
  // The goggles step is still Busy here, so what it started gets six seconds to run out before the
  // slots are read.
  run.wait(6);
  for (const char* slot : {"foam_", "Beard-Trimmer", "Beard-Razor", "face nask"})
    EXPECT_EQ(scene.boy->slotAlpha(slot), 0) << slot;
  for (int n : scene.pimples.pimpleSpots.numbers())
    for (const std::string& slot :
         {format("PImple-%d", n), format("pimple-%d cream", n), format("Pimple Creamuse-%d", n)})
      EXPECT_EQ(scene.boy->slotAlpha(slot), 0) << slot;
  for (const Wash::Drop& drop : scene.wash.drops)
    EXPECT_TRUE(drop.sprite->idle() && drop.sprite->opacity() == 0);
  // The one slot that must be showing, which also proves that slotAlpha does not simply answer 0
  // for everything.
  EXPECT_EQ(scene.boy->slotAlpha("Goggles"), 1);
}

}  // namespace
}  // namespace quillmere::boy_makeover

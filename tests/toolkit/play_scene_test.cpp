// The pieces that the play scenes share.
#include "toolkit/play_scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/test_engine.h"
#include "toolkit/shuffle.h"

namespace quillmere {
namespace {

struct Toolkit : testing::Test, TestEngine {
  Toolkit() : TestEngine(builtResources()) {}

  // Initialised after the TestEngine base, which start() needs.
  Layer& scene = start();
};

TEST_F(Toolkit, AHintGlidesFadesAndParksAfterItsLastRound) {
  HintHand* hand = HintHand::addTo(scene);
  hand->OneWayHandMove({100, 100}, {300, 100}, 0.5f, 1);
  play(0.4);
  EXPECT_EQ(hand->opacity(), 0);
  // One second in, the 0.5 s wait is over and the 1 s glide from 100 to 300 is halfway, at 200.
  play(0.6);
  EXPECT_EQ(hand->opacity(), 255);
  EXPECT_NEAR(hand->position().x, 200, 4);
  // The glide ends at 1.5 s and the fade at 2 s, so by 2.1 s the hand is parked.
  play(1.1);
  EXPECT_EQ(hand->position(), parkPos);
  EXPECT_TRUE(hand->idle());
}

TEST_F(Toolkit, PraisesRotateAndThoseInTheCoolDownDoNotCount) {
  PraiseRotation praise;
  // Each round lasts 1.7 s and asks twice. The second request, after 1 s, must be swallowed
  // without using up a praise, so 22 requests give 11 sounds.
  for (int i = 0; i < 11; ++i) {
    praise.Appriciation_Sound(scene);
    play(1);
    praise.Appriciation_Sound(scene);
    play(0.7);
  }
  ASSERT_EQ(sounds.size(), 11u);
  EXPECT_EQ(sounds[1], "awesome.mp3");
  EXPECT_EQ(sounds[9], "excellent.mp3");
  EXPECT_EQ(sounds[10], "amazing.mp3");
}

TEST_F(Toolkit, TheProgressPanelMovesOnceEachWayAndEmptiesWhenOut) {
  ProgressPanel* panel = ProgressPanel::addTo(scene, {-460, 512});
  panel->ProgressPanel_Come();
  // A repeated call while the panel is moving must not add a second 500 units to the way from -460
  // to 40.
  panel->ProgressPanel_Come();
  panel->fill(60);
  play(1);
  EXPECT_NEAR(panel->position().x, 40, 0.01);

  panel->ProgressPanel_Go();
  panel->ProgressPanel_Go();
  // Still on its way out, so the bar keeps its 60 until it can't be seen.
  play(0.2);
  EXPECT_EQ(panel->percentage(), 60);
  play(0.2);
  EXPECT_EQ(panel->percentage(), 0);
  EXPECT_NEAR(panel->position().x, -460, 0.01);
}

TEST_F(Toolkit, TheShuffleIsAnOrderOfAllNumbersThatChangesWithTheTime) {
  const std::vector<int> first = generate_random(8);
  EXPECT_TRUE(std::ranges::is_permutation(first, std::vector{1, 2, 3, 4, 5, 6, 7, 8}));
  // Time has to pass, since the order depends on it.
  play(1.5);
  EXPECT_NE(generate_random(8), first);
  EXPECT_TRUE(generate_random(-1).empty());
}

}  // namespace
}  // namespace quillmere

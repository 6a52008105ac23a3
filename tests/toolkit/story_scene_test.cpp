// The story frame, on level 1's story.
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/fairy/story.h"
#include "tests/support/test_engine.h"

namespace quillmere {
namespace {

struct StoryFrame : testing::Test, TestEngine {
  StoryFrame() : TestEngine(builtResources()) {}

  void readLineAndGoOn() {
    ASSERT_GE(playUntil([&] { return story.nextArrow->visible(); }), 0);
    tap(story.nextArrow);
  }
  // Two lines are read and left, then the third types itself out. The length is asked for at each
  // check, because the label's text changes from line to line.
  void readToTheLastLetter() {
    readLineAndGoOn();
    readLineAndGoOn();
    play(0.25);
    playUntil([&] { return story.storyLabel->letterOpacity(story.storyLabel->length() - 1) == 255; });
  }

  // The device height is set before the scene is built, which is why the story member is
  // initialised through this function.
  StoryScene& startStory() {
    Device_Resosultion_Height = 1024;
    return start<fairy::FairyHuman_Story>();
  }

  StoryScene& story = startStory();
};

TEST_F(StoryFrame, TypesALetterATickAndOffersNextOnlyThen) {
  // Typing starts at 1.1 s with the first letter, so three ticks later the fourth is there and the
  // fifth isn't.
  play(1.1 + 3 * 0.072 + kFrame);
  EXPECT_EQ(story.storyLabel->letterOpacity(3), 255);
  EXPECT_EQ(story.storyLabel->letterOpacity(4), 0);
  tap(story.nextArrow);
  EXPECT_EQ(story.lineIndex, 0);

  // 66 further ticks of 0.072 s make about 4.75 s.
  EXPECT_NEAR(playUntil([&] { return story.nextArrow->visible(); }), (69 - 3) * 0.072, 2 * kFrame);
  tap(story.nextArrow);
  // The second tap comes before the new line is typed and must not skip it.
  tap(story.nextArrow);
  EXPECT_EQ(story.lineIndex, 1);
}

TEST_F(StoryFrame, LeavesByItselfAfterTheLastLine) {
  readToTheLastLetter();
  play(1);
  // After the last line this tap changes nothing; the scene leaves about 2.05 s after the last
  // letter.
  tap(story.nextArrow);
  EXPECT_EQ(story.lineIndex, 2);
  EXPECT_NEAR(playUntil([] { return sceneRunner().changingScene(); }), 1.05, 2 * kFrame);
}

TEST_F(StoryFrame, SkipDuringTheClosingDelayLeavesOnce) {
  readToTheLastLetter();
  play(1.5);
  // Skip comes 1.5 s into the closing delay, which would otherwise end half a second later.
  tap(story.skipButton);
  const coin_panal* controls = CoinPanal_Fairy_View;
  play(3);
  EXPECT_EQ(sceneName(), "Fairy_To_Human");
  // The same controls after 3 s show that the delay did not lead to a second change of scene.
  EXPECT_EQ(CoinPanal_Fairy_View, controls);
  EXPECT_EQ(std::ranges::count(sounds, "WOZ_Bg.mp3"), 2);  // Skip stops the music, and it comes back.
}

}  // namespace
}  // namespace quillmere

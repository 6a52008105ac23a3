// A video asked for in any of the four levels that unlock items, and the exit question over it.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "engine/core/text.h"
#include "tests/playtest/playthrough.h"

namespace quillmere::playtest {
namespace {

constexpr int kBackKey = 6;
constexpr Vec2 kYes{266.368f, 81.185f}, kNo{494.937f, 81.185f};

// What the level stores of its unlocks, which are all that it stores.
int unlocksStored(const TraceView& trace) {
  return trace.count("store") - trace.count("store LevelOpen_") - trace.count("store FirstTimeRateUs");
}

enum class Answer { NoAfterTheReward, NoBeforeTheReward, Yes };

TEST(Rewards, AreKeptWhileTheSceneThatAskedLives) {
  for (const int level : {4, 5, 9, 10}) {
    for (const Answer answer : {Answer::NoAfterTheReward, Answer::NoBeforeTheReward, Answer::Yes}) {
      SCOPED_TRACE(format("level %d, answer %d", level, static_cast<int>(answer)));
      Playthrough run({.level = level, .skipStory = true});
      run.playUntil([&] { return run.game.videosRequested() == 1; });
      const std::size_t asked = run.game.events().size();
      // The reward comes a second after Watch.
      run.wait(0.2);
      run.game.releaseKey(kBackKey);
      run.wait(0.3);
      ASSERT_EQ(open_check, 1);
      if (answer == Answer::NoAfterTheReward) run.wait(1);
      run.tap(answer == Answer::Yes ? kYes : kNo);
      run.wait(1.5);

      const TraceView since(std::span(run.game.events()).subspan(asked), run.game.frameSeconds());
      EXPECT_EQ(since.count("reward earned"), 1);
      EXPECT_EQ(unlocksStored(since), answer == Answer::Yes ? 0 : 1);
      if (answer == Answer::Yes) continue;
      EXPECT_EQ(open_check, 0);
      run.finish();
    }
  }
}

}  // namespace
}  // namespace quillmere::playtest

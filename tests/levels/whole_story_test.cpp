// The story from the splash to its end, and what is left of it at the next launch.
#include <gtest/gtest.h>

#include "shell/level_map.h"
#include "tests/playtest/playthrough.h"

namespace quillmere::playtest {
namespace {

TEST(WholeStory, ASecondLaunchFindsEveryLevelOpenAndEveryUnlockKept) {
  const TemporaryFolder data;
  const Options options{.data = data.path()};
  {
    Playthrough first(options);
    first.finish();
    EXPECT_GE(first.game.videosRequested(), 4);
    EXPECT_EQ(first.trace().count("Review_Popup"), 0);
  }

  Playthrough second(options);
  for (const Sprite* lock : second.playUntil<Level_Screen>().levelLocks) EXPECT_FALSE(lock->visible());
  // The same seed wants the same items, and finds none of them locked.
  second.finish();
  EXPECT_EQ(second.game.videosRequested(), 0);
  EXPECT_EQ(second.trace().count("Review_Popup"), 10);
}

}  // namespace
}  // namespace quillmere::playtest

// The ad SDK's callbacks against a running engine. The thread sanitizer's build runs this too.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/globals.h"
#include "bridges/reward_callbacks.h"
#include "bridges/zubvane.h"
#include "tests/support/test_engine.h"

namespace quillmere {
namespace {

// Kept outside the scenes, since every listener dies with its scene while the counts must run on.
struct Tally {
  int loaded = 0, failed = 0, earned = 0;
};
Tally tally;

class Listener : public Screen<Listener>, public ZubvaneRewardListener {
 public:
  // Each new scene takes over the registration, so callbacks still waiting go to the newest
  // listener.
  void init() override { Zubvane::setZubvaneRewardListener(this); }
  void onRewardAdLoaded() override { count(tally.loaded); }
  void onRewardAdFailedToLoad() override { count(tally.failed); }
  void onUserEarnedReward() override { count(tally.earned); }

 private:
  // Plain ints are enough as long as delivery stays on one thread, which is what this checks
  // before it counts.
  void count(int& counter) {
    EXPECT_EQ(std::this_thread::get_id(), engineThread);
    ++counter;
  }

  // Taken when the scene is built, which happens on the thread that steps the engine.
  const std::thread::id engineThread = std::this_thread::get_id();
};

TEST(RewardHandOver, EveryCallbackArrivesOnceOnTheEnginesThreadWhileScenesComeAndGo) {
  constexpr int kThreads = 3, kRounds = 2000;
  TestEngine game;
  game.start<Listener>();

  std::atomic<int> calling = kThreads;
  std::vector<std::jthread> sdk;
  for (int i = 0; i < kThreads; ++i) {
    sdk.emplace_back([&calling] {
      for (int round = 0; round < kRounds; ++round) {
        Java_com_sdk_zubvane_ZubvaneRewardedAdmob_ZubvaneOnRewardADLoaded(nullptr, nullptr);
        Java_com_sdk_zubvane_ZubvaneRewardedAdmob_ZubvaneOnRewardAdFailedToLoad(nullptr, nullptr);
        Java_com_sdk_zubvane_ZubvaneRewardedAdmob_ZubvaneOnUserEarnedReward(nullptr, nullptr);
        std::this_thread::yield();
      }
      // Counted down after the last round, so zero means that every callback has been made, though
      // perhaps not delivered.
      --calling;
    });
  }
  while (calling > 0) {
    LockManage = false;
    // Replaces the listener again and again while callbacks pour in, so many are made under one
    // scene and delivered under another.
    sceneRunner().replaceScene(Listener::createScene());
    game.play(0.05f);
  }
  // Delivers what was still waiting when the loop ended. Each count must then be 3 * 2000 = 6000.
  game.play(0.05f);

  for (const int count : {tally.loaded, tally.failed, tally.earned}) EXPECT_EQ(count, kThreads * kRounds);
}

}  // namespace
}  // namespace quillmere

/*
 * Covers both directions of the ad bridge: how the host's text answers and the game's coordinates
 * are converted, and how callbacks from the SDK's thread reach the registered listener. A callback
 * only leaves word; the engine delivers it in a later step, to the listener registered by then.
 */
#include <climits>
#include <thread>

#include "bridges/reward_callbacks.h"
#include "bridges/zubvane.h"
#include "tests/shell/shell_fixture.h"

namespace quillmere {
namespace {

class Bridges : public ShellTest {
 protected:
  Bridges() : ShellTest({1080, 1920}) { start(); }

  static void fromTheSdksThread(void (*callback)(JNIEnv*, jobject)) {
    // Joining at once makes the callbacks arrive in the order of the calls, and means that each
    // has returned before the test goes on.
    std::thread(callback, nullptr, nullptr).join();
  }
  static void loaded() {
    fromTheSdksThread(Java_com_sdk_zubvane_ZubvaneRewardedAdmob_ZubvaneOnRewardADLoaded);
  }
  static void failed() {
    fromTheSdksThread(Java_com_sdk_zubvane_ZubvaneRewardedAdmob_ZubvaneOnRewardAdFailedToLoad);
  }
  static void earned() {
    fromTheSdksThread(Java_com_sdk_zubvane_ZubvaneRewardedAdmob_ZubvaneOnUserEarnedReward);
  }
};

struct Listener final : ZubvaneRewardListener {
  void onRewardAdLoaded() override { heard.push_back("loaded"); }
  void onRewardAdFailedToLoad() override { heard.push_back("failed"); }
  void onUserEarnedReward() override { heard.push_back("earned"); }

  std::vector<std::string> heard;
};

TEST_F(Bridges, OnlyAnExactYesMeansReady) {
  for (const std::string answer : {"YES", "yes", "YES ", "NO", ""}) {
    host.answers = {{"isIconLoaded", answer}};
    EXPECT_EQ(Zubvane::isIconADLoaded(), answer == "YES") << answer;
    host.answers = {{"isLoadinterstitialAd", answer}};
    EXPECT_EQ(Zubvane::isInterstitalADLoaded(), answer == "YES") << answer;
  }
}

TEST_F(Bridges, TheBannerHeightIsTheLeadingNumber) {
  // Leading spaces are skipped, text without a leading number gives 0, and a number too large for
  // an int stops at INT_MAX.
  const std::pair<const char*, int> kCases[] = {{"50", 50},  {"  50px", 50}, {"-20", -20},
                                                {"px50", 0}, {"", 0},        {"99999999999", INT_MAX}};
  for (const auto& [answer, pixels] : kCases) {
    host.answers["bannerHeight"] = answer;
    EXPECT_EQ(Zubvane::getBannerHeight(), pixels) << answer;
  }
}

TEST_F(Bridges, AnIconAdIsPlacedInPixelsFromTheTopLeft) {
  Zubvane::showIconAd(660, 921, 100, 100);
  Zubvane::hideIconAd();
  // A unit is 1080 / 768 = 1.40625 pixels wide and 1920 / 1024 = 1.875 high, and the given point
  // is the ad's centre. Left is (660 - 50) * 1.40625 = 857.8, top is (1024 - 921 - 50) * 1.875 =
  // 99.4, and the size is 140.6 by 187.5, all cut to whole pixels. Hiding is an ad of no size at
  // the bottom left corner.
  EXPECT_THAT(host.calls, ElementsAre("showIconAd 857 99 140 187", "showIconAd 0 1920 0 0"));
}

TEST_F(Bridges, CallbacksWaitForTheEngineEvenThroughTheBackground) {
  engine.launch(startApplication());
  Listener listener;
  Zubvane::setZubvaneRewardListener(&listener);
  // Delivery sets this to true, so a false value shows that nothing has been delivered yet.
  LockManage = false;
  engine.enterBackground();
  loaded();
  failed();
  earned();
  play(1);
  EXPECT_THAT(listener.heard, IsEmpty());
  EXPECT_FALSE(LockManage);

  engine.enterForeground();
  stepFrames(1);
  EXPECT_THAT(listener.heard, ElementsAre("loaded", "failed", "earned"));
  EXPECT_TRUE(LockManage);
}

TEST_F(Bridges, ARewardGoesToWhoeverIsRegisteredOnDelivery) {
  Listener first, second;
  Zubvane::setZubvaneRewardListener(&first);
  earned();
  Zubvane::setZubvaneRewardListener(&second);
  stepFrames(1);
  earned();
  // Removed between the call and the step, so this second reward reaches nobody.
  Zubvane::removeZubvaneRewardListener();
  stepFrames(1);

  EXPECT_THAT(first.heard, IsEmpty());
  EXPECT_THAT(second.heard, ElementsAre("earned"));
}

TEST_F(Bridges, AListenerEndsItsOwnRegistrationAndNoOther) {
  {
    // Both listeners end their lives here. The end of `other` must leave the registration alone,
    // while the end of `registered` must clear it, or the pointer would dangle.
    Listener registered;
    Zubvane::setZubvaneRewardListener(&registered);
    { Listener other; }
    EXPECT_EQ(zubvaneRewardListener, &registered);
  }
  ASSERT_EQ(zubvaneRewardListener, nullptr);

  // With no listener left, a delivery still does its work on the flag.
  LockManage = false;
  loaded();
  stepFrames(1);
  EXPECT_TRUE(LockManage);
}

}  // namespace
}  // namespace quillmere

/*
 * Turns the SDK's callbacks into reward events and leaves the rest to `reportReward`, which moves
 * them to the engine's thread.
 */
#include "bridges/reward_callbacks.h"

#include "bridges/reward_listener.h"

using quillmere::reportReward;
using quillmere::RewardEvent;

// The JVM finds such a function by its name, which joins package, class and method, so renaming
// one breaks the link.
void Java_com_sdk_zubvane_ZubvaneRewardedAdmob_ZubvaneOnRewardADLoaded(JNIEnv*, jobject) {
  reportReward(RewardEvent::Loaded);
}

void Java_com_sdk_zubvane_ZubvaneRewardedAdmob_ZubvaneOnRewardAdFailedToLoad(JNIEnv*, jobject) {
  reportReward(RewardEvent::FailedToLoad);
}

void Java_com_sdk_zubvane_ZubvaneRewardedAdmob_ZubvaneOnUserEarnedReward(JNIEnv*, jobject) {
  reportReward(RewardEvent::Earned);
}

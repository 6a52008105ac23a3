// The native methods of the ad SDK's rewarded-video class. The SDK calls them on threads of its own.
#pragma once

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_com_sdk_zubvane_ZubvaneRewardedAdmob_ZubvaneOnRewardADLoaded(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_sdk_zubvane_ZubvaneRewardedAdmob_ZubvaneOnRewardAdFailedToLoad(JNIEnv*,
                                                                                               jobject);
JNIEXPORT void JNICALL Java_com_sdk_zubvane_ZubvaneRewardedAdmob_ZubvaneOnUserEarnedReward(JNIEnv*, jobject);

}  // extern "C"

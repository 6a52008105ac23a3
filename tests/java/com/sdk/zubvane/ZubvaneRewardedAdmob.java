package com.sdk.zubvane;

public final class ZubvaneRewardedAdmob {
  public static native void ZubvaneOnRewardADLoaded();

  public static native void ZubvaneOnRewardAdFailedToLoad();

  public static native void ZubvaneOnUserEarnedReward();
}

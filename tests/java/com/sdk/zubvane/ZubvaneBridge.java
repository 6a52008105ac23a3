package com.sdk.zubvane;

import com.quillmere.Calls;

/** An ad SDK that misbehaves in every way before it gives an answer. */
public final class ZubvaneBridge {
  private static int timesAsked;

  public static String isLoadinterstitialAd() {
    Calls.made.add("isLoadinterstitialAd");
    if (++timesAsked == 1) return null;
    if (timesAsked == 2) throw new IllegalStateException("no network");
    return "YES";
  }

  public static String isIconLoaded() {
    return "YES";
  }

  public static void showIconAd(int left, int top, int width, int height) {
    Calls.made.add("showIconAd " + left + " " + top + " " + width + " " + height);
  }

  public static void moreApps() {
    Calls.made.add("moreApps");
    throw new UnsupportedOperationException("no shop");
  }
}

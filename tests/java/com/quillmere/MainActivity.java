package com.quillmere;

/** An activity that lacks showVideoSponsorAdsMethod. */
public final class MainActivity {
  public static void AppOpenMethod() {
    Calls.made.add("AppOpenMethod");
  }
}

// Calls to the ad SDK. Where it lacks a method, a call does nothing and a question is answered no, or 0.
#pragma once

#include "bridges/reward_listener.h"

namespace quillmere {

class Zubvane {
 public:
  static constexpr const char* kClassPath = "com/sdk/zubvane/ZubvaneBridge";

  // Crosses to Java as its number.
  enum class rectangleBannerPostion { OverExitPopUp = 1 };

  static bool isIconADLoaded();
  static bool isInterstitalADLoaded();
  // In pixels; 0 while no banner shows.
  static int getBannerHeight();

  static void showBannerAdsTop();
  static void hideBannerAds();
  static void showInterstitialAds();
  static void showRectangleBanner(rectangleBannerPostion position);
  static void hideRectangleBanner();
  // In design units; (x, y) is the icon's centre.
  static void showIconAd(float x, float y, float width, float height);
  static void hideIconAd();
  static void showMoreApps();
  static void showRewardAds();

  // There is one listener at most: a new one replaces the old without notice.
  static void setZubvaneRewardListener(ZubvaneRewardListener* listener);
  static void removeZubvaneRewardListener();
};

}  // namespace quillmere

/*
 * Turns requests to the ad SDK into host calls by method name and JNI signature. `tell` sends a
 * plain command, while `ask` fetches a string that is then read as "YES" or as a number. The two
 * listener functions call no host; they set the global pointer through which reward events are
 * delivered.
 */
#include "bridges/zubvane.h"

#include <sstream>

#include "app/globals.h"
#include "engine/platform/host_calls.h"
#include "engine/scene/scene_runner.h"

namespace quillmere {
namespace {

void tell(const char* method) { hostCalls().call({Zubvane::kClassPath, method, "()V"}); }

std::string ask(const char* method) {
  return hostCalls().call({Zubvane::kClassPath, method, "()Ljava/lang/String;"});
}

}  // namespace

bool Zubvane::isIconADLoaded() { return ask("isIconLoaded") == "YES"; }
bool Zubvane::isInterstitalADLoaded() { return ask("isLoadinterstitialAd") == "YES"; }

int Zubvane::getBannerHeight() {
  int pixels = 0;
  // Text that does not begin with a number leaves 0, while "132" gives 132.
  std::istringstream(ask("bannerHeight")) >> pixels;
  return pixels;
}

void Zubvane::showBannerAdsTop() { tell("bannerAdTop"); }
void Zubvane::hideBannerAds() { tell("hideBanner"); }
void Zubvane::showInterstitialAds() { tell("interstitialAd"); }
void Zubvane::hideRectangleBanner() { tell("rectangleBannerHide"); }
void Zubvane::showMoreApps() { tell("moreApps"); }
void Zubvane::showRewardAds() { tell("RewardVideoAD"); }

void Zubvane::showRectangleBanner(rectangleBannerPostion position) {
  const int arguments[] = {static_cast<int>(position)};
  // The signature has to agree with the array: one `I` for each int, in the same order.
  hostCalls().call({kClassPath, "showRectangleBanner", "(I)V"}, arguments);
}

// A temporary node stands for the icon, so that the scene runner can convert its box from design
// units to pixels. With the anchor in the middle, an icon of 40 by 20 at (100, 50) spans 80 to 120
// across and 40 to 60 upwards.
void Zubvane::showIconAd(float x, float y, float width, float height) {
  Node icon;
  icon.setAnchor({0.5f, 0.5f});
  icon.setPosition({x, y});
  icon.setSize({width, height});
  const PixelBox box = sceneRunner().boxInPixels(icon);
  // The casts drop fractions of a pixel.
  const int arguments[] = {static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width),
                           static_cast<int>(box.height)};
  hostCalls().call({kClassPath, "showIconAd", "(IIII)V"}, arguments);
}

// The SDK has no call for this; it takes an empty rectangle instead.
void Zubvane::hideIconAd() { showIconAd(0, 0, 0, 0); }

void Zubvane::setZubvaneRewardListener(ZubvaneRewardListener* listener) { zubvaneRewardListener = listener; }
void Zubvane::removeZubvaneRewardListener() { zubvaneRewardListener = nullptr; }

}  // namespace quillmere

/*
 * Shows an offer with two buttons, closes on either, and on the watch button asks for a rewarded
 * video. The pop-up lives parked off screen; `open` brings it in, and an accepted press dismisses
 * it, reports the closing, and then registers it as the reward listener if the video was chosen.
 * `busyAnchor` is shared with the scene and blocks presses while it is busy.
 */
#include "toolkit/watch_popup.h"

#include "bridges/zubvane.h"
#include "engine/engine.h"
#include "toolkit/shapes.h"

namespace quillmere {
namespace {

constexpr int kPopupZ = 1000;

}  // namespace

WatchPopup::WatchPopup(Node& scene, Node& busyAnchor, WatchPopupOptions given)
    : options(std::move(given)), busyAnchor(busyAnchor) {
  // The veil is a button so that it keeps touches from the scene.
  auto veil = std::make_unique<Button>(options.veil);
  // A fading veil is a child of the scene, not of the pop-up, so the card's scaling and parking do
  // not touch it; it has to be moved separately.
  watchVeil = options.fadingVeil
                  ? scene.addChild(std::move(veil), parkPos, {.z = options.fadingVeil->z, .opacity = 0})
                  : addChild(std::move(veil), kScreenCentre);
  addSprite(options.card, kScreenCentre);
  watch = addChoice(options.watch);
  watch->run(pulse(0.9f));
  close = addChoice(options.close);
  setScale(options.startScale);
}

Button* WatchPopup::addChoice(const WatchPopupOptions::Choice& choice) {
  Button* button =
      addChild(std::make_unique<Button>(choice.picture), choice.position, {.scale = choice.scale});
  // Both buttons share one handler, which tells them apart by address.
  button->setHandler([this](Button& sender, ButtonEvent event) { OnButtonClickVideoAd(sender, event); });
  return button;
}

void WatchPopup::open() {
  waiting = true;
  // A closing that is still under way would end by parking the newly opened pop-up.
  if (!idle()) setScale(0);
  stopActions();
  // The children sit at the screen's centre within the layer, so the layer itself goes to the
  // origin. By default it waits 0.2 s, then grows for 0.5 s and jumps during the first 0.3 s.
  run(delay(options.openAfter), place({}), spawn(options.grow, jumpBy(0.3f, {}, 100)));
  if (!options.fadingVeil) return;
  watchVeil->stopActions();
  watchVeil->setPosition(kScreenCentre);
  watchVeil->run(fadeIn(0.2f));
}

void WatchPopup::dismiss() {
  waiting = false;
  // The opening takes longer than the closing, and would have the last word on the scale.
  stopActions();
  // Parked after shrinking; the other order would make the card vanish at once.
  run(options.shrink, place(parkPos));
  if (!options.fadingVeil) return;
  watchVeil->stopActions();
  watchVeil->run(options.fadingVeil->fadeAway, place(parkPos));
}

void WatchPopup::OnButtonClickVideoAd(const Button& sender, ButtonEvent event) {
  if (event != ButtonEvent::Ended || !busyAnchor.idle()) return;
  // Set before anything else happens, so a second press on either button is dropped for a second.
  busyAnchor.run(delay(1));
  const bool wantsVideo = &sender == watch;
  playSound(wantsVideo ? options.watch.sound : options.close.sound);
  // Comes before `onClosed`, so that `isOpen()` is already false inside the callback.
  dismiss();
  if (onClosed) onClosed();
  if (!wantsVideo) return;
  // Registered before the ad is requested, so the listener is in place when the reward arrives.
  Zubvane::setZubvaneRewardListener(this);
  Zubvane::showRewardAds();
}

void WatchPopup::onUserEarnedReward() {
  if (onReward) onReward();
  if (!options.staysRegistered) Zubvane::removeZubvaneRewardListener();
}

WatchPopup* addWatchPopup(Node& scene, Node& busyAnchor, WatchPopupOptions options) {
  WatchPopup* popup =
      scene.addChild(std::make_unique<WatchPopup>(scene, busyAnchor, std::move(options)), kPopupZ);
  // Keeps the pop-up out of the way until `open`, even when its starting scale is 1.
  popup->setPosition(parkPos);
  return popup;
}

}  // namespace quillmere

/*
 * Places the buttons and the icon ad that several screens share, and passes each touch down a
 * chain. onTouchBegan keeps the sponsor button's taps and gives the others to onTap. In
 * HomewardLayer that asks the child's tapWayOut first, then Home, then more games, with touchLock
 * letting one button at most win.
 */
#include "shell/shell_layer.h"

#include "app/globals.h"
#include "app/leave.h"
#include "bridges/didavared.h"
#include "bridges/zubvane.h"
#include "engine/platform/audio.h"
#include "shell/main_menu.h"
#include "toolkit/shapes.h"

namespace quillmere {

void ShellLayer::addSponsorButton(Vec2 position) {
  sponsorButton = addSprite("YoutubeButton.png", position, {.scale = 0.4f});
  sponsorButton->run(pulse(0.5f, 0.4f));
}

void ShellLayer::addMoreGamesButton(Vec2 position, int z) {
  moreGamesButton = addSprite("More_games_btn.png", position, {.z = z});
}

// adIcon is set even when no ad is loaded, but then it stays hidden at parkPos.
void ShellLayer::addIconAd(const IconAd& icon) {
  adIcon = addSprite("Ad_icon.png", parkPos, {.z = icon.z, .scale = icon.scale});
  adIcon->run(pulse(icon.scale + 0.1f, icon.scale));
  if (!Zubvane::isIconADLoaded()) {
    Zubvane::hideIconAd();
    adIcon->setVisible(false);
    return;
  }
  adIcon->setPosition(icon.frame);
  // The ad has its own place beside the frame's: the main menu passes y 112 for the frame and 123
  // for the ad.
  StoreiconadX = icon.ad.x;
  StoreiconadY = icon.ad.y;
  Zubvane::showIconAd(StoreiconadX, StoreiconadY, 100, 100);
}

bool ShellLayer::onTouchBegan(const Touch& touch) {
  const Vec2 touchPoint = toLocal(touch.position);
  // Reads sponsorButton unchecked, so a screen must call addSponsorButton before touches can
  // arrive.
  if (sponsorButton->contains(touchPoint)) {
    playSound("tool_complete.mp3");
    DiDavared::showVideoSponsorAds();
  } else {
    onTap(touchPoint);
  }
  return true;
}

void HomewardLayer::addCornerButtons() {
  homeButton = addSprite("Home_btn.png", {45, 977}, {.z = 10});
  addMoreGamesButton({140, 977}, 10);
  moreGamesButton->run(pulse());
}

bool HomewardLayer::leavesBy(Sprite* button, Vec2 touchPoint) {
  if (touchLock || !button->contains(touchPoint)) return false;
  // Locked before onLeaving runs, and never unlocked here, so later calls return false.
  touchLock = true;
  button->setOpacity(kUsed);
  onLeaving();
  playSound("button_touch.mp3");
  return true;
}

void HomewardLayer::onTap(Vec2 touchPoint) {
  // If the child takes this tap, touchLock is already set and the Home test below fails.
  tapWayOut(touchPoint);
  if (leavesBy(homeButton, touchPoint)) {
    homeButton->run(pressBounce(), [] { leaveFor<MainScreen>(); });
  } else if (moreGamesButton->contains(touchPoint)) {
    playSound("button_touch.mp3");
    Zubvane::showMoreApps();
  }
}

void HomewardLayer::onKeyReleased(int /*keyCode*/) {
  touchLock = true;
  onLeaving();
  leaveFor<MainScreen>();
}

}  // namespace quillmere

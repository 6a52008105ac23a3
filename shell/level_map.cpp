/*
 * Shows a button for each level with a lock over those not open, and starts the level that is
 * tapped. init sets LEVEL_NO to the highest open level and highlights its button; tapWayOut
 * replaces that number with the tapped one before it opens the level. The locks' visibility, set
 * once in init, is what later decides whether a tap counts.
 */
#include "shell/level_map.h"

#include "app/progress.h"
#include "bridges/zubvane.h"
#include "engine/engine.h"
#include "levels/level_table.h"
#include "toolkit/shapes.h"

namespace quillmere {
namespace {

constexpr Vec2 kLevelPlaces[kLevelCount] = {
    {206.848938f, 92.114174f},  {556.032776f, 124.354019f}, {622.592712f, 297.067596f},
    {428.032837f, 404.533813f}, {168.960983f, 448.287872f}, {182.27298f, 594.134888f},
    {491.520782f, 636.35376f},  {617.472717f, 763.778015f}, {437.24881f, 878.920349f},
    {206.848938f, 883.526062f},
};
constexpr NumberedName kButtonFile = "level_%d.png";

}  // namespace

void Level_Screen::init() {
  Zubvane::removeZubvaneRewardListener();
  LEVEL_NO = highestOpenLevel();

  addSprite("level_Screen_bg.png", kScreenCentre);
  // Parked until highlight places it, and added before the buttons so that it lies beneath them.
  levelBacklight = addSprite("num_Backlight.png", parkPos);
  for (int i = 0; i < kLevelCount; ++i) {
    levelButtons[i] = addSprite(kButtonFile(i + 1), kLevelPlaces[i]);
    levelLocks[i] = addSprite("level_Locked.png", kLevelPlaces[i], {.visible = !isLevelOpen(i + 1)});
  }
  // Level numbers start at 1 and the arrays at 0: level 4 is button 3.
  highlight(levelButtons[LEVEL_NO - 1]);

  addCornerButtons();
  addSponsorButton({677, 81});
  addIconAd({.frame = {660, 910}, .ad = {660, 921}});

  listenToTouches(Touches::PassOn);
  listenToKeys();
}

void Level_Screen::highlight(Sprite* button) {
  button->run(forever(jelly(), delay(4)));
  levelMarker = addParticles("BlueDotLevel.plist", button->position() + Vec2{0, 20});
  levelMarker->setDuration(kEndless);
  levelBacklight->setPosition(button->position() + Vec2{0, 30});
  levelBacklight->run(forever(fadeTo(0.5f, 150), delay(0.2f), fadeTo(0.5f, 255)));
}

void Level_Screen::tapWayOut(Vec2 touchPoint) {
  for (int i = 0; i < kLevelCount; ++i) {
    // The lock is tested first, so a locked level's button never gets to leavesBy.
    if (levelLocks[i]->visible() || !leavesBy(levelButtons[i], touchPoint)) continue;
    LEVEL_NO = i + 1;
    Zubvane::hideIconAd();
    Zubvane::showInterstitialAds();
    Zubvane::showBannerAdsTop();
    return openLevel(LEVEL_NO);
  }
}

}  // namespace quillmere

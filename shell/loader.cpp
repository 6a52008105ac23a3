/*
 * Shows a loading bar that fills by the clock and then opens level LEVEL_NO. Timers carry it from
 * stage to stage: startTimer leads to the filling, barTimer adds one percent per tick, and
 * leaveTimer gives a short rest at 100 before Open_Level. The percentage lives in loaderBar, and
 * the label only repeats it.
 */
#include "shell/loader.h"

#include "app/globals.h"
#include "bridges/didavared.h"
#include "bridges/zubvane.h"
#include "engine/engine.h"
#include "levels/level_table.h"
#include "toolkit/shapes.h"

namespace quillmere {

void LoadingScreen_Complete::init() {
  Zubvane::hideBannerAds();
  Zubvane::showInterstitialAds();
  Zubvane::removeZubvaneRewardListener();

  addSprite("Loading_screen_BG.png", kScreenCentre);
  addMoreGamesButton({77, 68});
  moreGamesButton->run(pulse(0.9f, 1));
  addIconAd({.frame = {687, 98}, .ad = {687, 108}, .scale = 1, .z = 10});
  addBar();
  addSponsorButton({680, 930});

  listenToTouches(Touches::Swallow);
  // The frame waits 0.5 s and moves for 0.2 s, so the filling starts once it is in place.
  startTimer.after(0.7f);
}

void LoadingScreen_Complete::addBar() {
  Sprite* loaderFrame = addSprite("Loding_Bar.png", {-500, 111.581f});
  loaderFrame->run(delay(0.5f), moveTo(0.2f, {370, 111.581f}, Ease::ElasticInOut));
  loaderBar =
      loaderFrame->addChild(std::make_unique<ProgressBar>("Loding_progress.png", Vec2{0, 1}, Vec2{1, 0}),
                            loaderFrame->size().centre());

  percentLabel =
      addChild(std::make_unique<Label>("0", "RifficFree-Bold.ttf", 37), {545, 165}, {.visible = false});
  percentLabel->setBold(true);
  percentLabel->setItalic(true);
  percentLabel->setShadow(kBlack, {2, -2});

  loadingAnim = addSprite("Loading_1.png", {393, 162.946f}, {.visible = false});
  loadingAnim->run(delay(0.5f), show());
  // Runs beside the delayed show above, so the pictures are already changing when the sprite
  // appears.
  loadingAnim->run(forever(animate({"Loading_1.png", "Loading_2.png", "Loading_3.png"}, 0.3f)));
}

void LoadingScreen_Complete::progressbar_fill_start() {
  percentLabel->setVisible(true);
  barTimer.every(0.1f);
}

void LoadingScreen_Complete::progress_done() {
  const float percentage = loaderBar->percentage();
  // The percentage stays above 50 from 51 onward, so rateAsked is needed to keep this to one
  // request.
  if (percentage > 50 && RateUsManage && !rateAsked) {
    rateAsked = true;
    DiDavared::RateGame();
  }
  // Tested before the step, so the bar never goes past 100. From 0 it takes 100 ticks to fill and
  // one more to finish, about 10.1 s.
  if (percentage >= 100) return finish();

  loaderBar->setPercentage(percentage + 1);
  percentLabel->setText(format("%3.0f%%", loaderBar->percentage()));
}

void LoadingScreen_Complete::finish() {
  loadingAnim->setVisible(false);
  // Without this the next tick would call finish again.
  barTimer.cancel();
  if (LEVEL_NO != 0) {
    Zubvane::hideIconAd();
    Zubvane::showBannerAdsTop();
  }
  leaveTimer.after(0.5f);
}

void LoadingScreen_Complete::Open_Level() {
  Zubvane::removeZubvaneRewardListener();
  openLevel(LEVEL_NO);
}

void LoadingScreen_Complete::onTap(Vec2 touchPoint) {
  if (!moreGamesButton->contains(touchPoint)) return;
  Zubvane::showMoreApps();
  // Has to come before the tap sound, which it would otherwise cut off.
  audio().stopAll();
  playSound("button_tap.mp3");
  moreGamesButton->run(scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1));
}

}  // namespace quillmere

/*
 * Fills a picture from 0 to 100 percent and then opens the main menu. After a second's wait,
 * adTimer polls for an interstitial while barTimer advances the bar slowly; once one is ready,
 * AdLoad speeds the bar up. tickCount runs on through that change, so the fill never jumps back.
 */
#include "shell/splash.h"

#include "app/globals.h"
#include "app/leave.h"
#include "bridges/didavared.h"
#include "bridges/zubvane.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/key_value_store.h"
#include "shell/main_menu.h"
#include "toolkit/shapes.h"

namespace quillmere {
namespace {

// Seconds a percent. The bar dawdles until an interstitial is ready.
constexpr float kWaitingTick = 0.6f, kReadyTick = 0.05f;

// The first launch only leaves its mark in the store. Later ones find it and set RateUsManage.
void recordLaunch() {
  constexpr const char* kLaunchedBefore = "FirstTimeRateUs";
  if (store().getBool(kLaunchedBefore)) {
    RateUsManage = true;
  } else {
    store().setBool(kLaunchedBefore, true);
  }
}

}  // namespace

void lodingscreen::init() {
  addSprite("Loading_Screen_Portrait_BG.png", kScreenCentre);
  splashBar =
      addChild(std::make_unique<ProgressBar>("Loading_Screen_Portrait_Pic.png", Vec2{1, 0}, Vec2{0, 1}),
               {1, 465}, {.anchor = Vec2{0, 0.5f}, .visible = false});

  // No width but full height, so the title seems to turn about its upright axis.
  constexpr Vec2 kEdgeOn{0, 1};
  Sprite* title = addSprite("Loading_Screen_Portrait_Tittle.png", {547, 735});
  title->setScale(kEdgeOn);
  title->run(delay(1), scaleTo(0.5f, 1), scaleTo(0.5f, kEdgeOn), scaleTo(0.5f, 1));

  startTimer.after(1);
}

void lodingscreen::progressbar_fill_start() {
  adTimer.every(1);
  barTimer.every(kWaitingTick);
}

void lodingscreen::AdLoad() {
  if (!Zubvane::isInterstitalADLoaded()) return;
  adTimer.cancel();
  // Restarts the same timer at the new pace. A full bar takes 100 × 0.6 = 60 seconds at the slow
  // pace and 5 at the quick one.
  barTimer.every(kReadyTick);
}

void lodingscreen::progress_done() {
  splashBar->setVisible(true);
  splashBar->setPercentage(static_cast<float>(++tickCount));
  if (tickCount < 100) return;

  adTimer.cancel();
  barTimer.cancel();
  DiDavared::AppOpenMethod();
  recordLaunch();
  leaveFor<MainScreen>();
}

}  // namespace quillmere

/*
 * Lets the player leave a level, either through the exit question or onward to the next level.
 * Touches and the back key lead to Replace_Level or Replace_Next, which both refuse while a scene
 * change is under way. The global open_check marks an open pop-up: it is set here and cleared by
 * the pop-up's Yes and No.
 */
#include "shell/coin_panal.h"

#include "app/globals.h"
#include "app/leave.h"
#include "app/progress.h"
#include "bridges/zubvane.h"
#include "engine/platform/audio.h"
#include "shell/exit_pop_up.h"
#include "shell/loader.h"
#include "toolkit/shapes.h"

namespace quillmere {
namespace {

constexpr Vec2 kSecondPlaceInRow{150, 970};
constexpr const char* kTapSound = "tapbutton.mp3";

}  // namespace

void coin_panal::init() {
  backKeyGuard = addSprite("Level_btn.png", {512, 384}, {.scale = 0});
  levelsButton = addSprite("Level_btn.png", {20000, 20000});
  nextButton = addSprite("Next_btn.png", {250, 1470});
  exitButton = addSprite("Level_btn.png", {50, 970});
  moreGamesButton = addSprite("More_games_btn.png", kSecondPlaceInRow + Vec2{0, 10000});
  adIcon = addSprite("Ad_icon.png", parkPos, {.z = 10});
  adIcon->setGlobalZ(100);
  for (Sprite* button : {nextButton, moreGamesButton, adIcon}) button->run(pulse());

  listenToTouches(Touches::PassOn);
  listenToKeys();
}

bool coin_panal::onTouchBegan(const Touch& touch) {
  const Vec2 touchPoint = toLocal(touch.position);
  if (exitButton->contains(touchPoint) && exitButton->idle()) {
    tapExit();
  } else if (nextButton->contains(touchPoint) && levelsButton->idle()) {
    tapNext();
  } else if (moreGamesButton->contains(touchPoint) && levelsButton->idle()) {
    tapMoreGames();
  }
  return true;
}

void coin_panal::tapExit() {
  playSound(kTapSound);
  audio().stop(RainSound1);
  // Replace_Level pauses the scene, so it has to wait until the bounce has ended.
  exitButton->run(pressBounce(), [this] { Replace_Level(); });
}

void coin_panal::tapNext() {
  playSound(kTapSound);
  audio().stop(RainSound1);
  // Shuts out both Next and More games for 2 s, since both test this sprite.
  levelsButton->run(delay(2));
  nextButton->run(pressBounce(), [this] { Replace_Next(); });
}

void coin_panal::tapMoreGames() {
  playSound(kTapSound);
  levelsButton->run(delay(1));
  Zubvane::showMoreApps();
}

void coin_panal::onKeyReleased(int keyCode) {
  if (keyCode != kBackKey || !backKeyGuard->idle()) return;
  Replace_Level();
  backKeyGuard->run(delay(2));
}

void coin_panal::Enter_Next_Btn() {
  unlockNextLevel();
  // Brings the button down from y 1470 into the row of the exit button.
  nextButton->setPosition(kSecondPlaceInRow);
}

void coin_panal::Replace_Level() {
  // A pop-up on a scene that is leaving would go with it, and nothing would ever end the pause.
  if (open_check != 0 || sceneRunner().changingScene()) return;
  audio().pauseAll();
  sceneRunner().pause();
  addChild(Exit_PopUp_Ad_View::create(), 100);
  open_check = 1;
}

void coin_panal::Replace_Next() {
  // Tested here because a scene change may have begun during the button's bounce.
  if (sceneRunner().changingScene()) return;
  // Counts from 1 to kLevelCount and wraps: with ten levels, 3 gives 4 and 10 gives 1.
  LEVEL_NO = LEVEL_NO % kLevelCount + 1;
  leaveFor<LoadingScreen_Complete>();
}

}  // namespace quillmere

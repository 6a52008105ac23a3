#include "shell/exit_pop_up.h"

#include "app/globals.h"
#include "app/leave.h"
#include "bridges/zubvane.h"
#include "engine/core/text.h"
#include "engine/platform/audio.h"
#include "shell/level_map.h"
#include "toolkit/shapes.h"

namespace quillmere {

void Exit_PopUp_Ad_View::init() {
  Zubvane::hideIconAd();
  Zubvane::hideBannerAds();
  Zubvane::showRectangleBanner(Zubvane::rectangleBannerPostion::OverExitPopUp);

  backdrop = addChild(std::make_unique<Button>("Exit_screen_bg.png"), kScreenCentre);
  questionText = addSprite("ExitText_popup.png", {397.875f, 228.939f});
  yesButton = addButton("yes_button.png", 266.368f, &Exit_PopUp_Ad_View::Yes_touchEvent);
  moreGamesButton = addButton("more_games_button.png", 382.769f, &Exit_PopUp_Ad_View::More_touchEvent);
  noButton = addButton("no_button.png", 494.937f, &Exit_PopUp_Ad_View::No_touchEvent);
  // Above the whole level, for drawing and for touches.
  for (const auto& node : children()) node->setGlobalZ(100);
}

Button* Exit_PopUp_Ad_View::addButton(const std::string& picture, float x,
                                      void (Exit_PopUp_Ad_View::*onPress)()) {
  Button* button = addChild(std::make_unique<Button>(picture), Vec2{x, 81.185f});
  button->setHandler([this, onPress](Button&, ButtonEvent event) {
    // After Yes the buttons stay until the frame ends, within reach of a second finger.
    if (event == ButtonEvent::Began && !sceneRunner().changingScene()) (this->*onPress)();
  });
  return button;
}

// A video asked for before the question still unlocks its items, whether its reward comes now or after No.
// Only leaving ends the registration, so that the scene left behind hears nothing more.
void Exit_PopUp_Ad_View::Yes_touchEvent() {
  Zubvane::removeZubvaneRewardListener();
  open_check = 0;
  audio().stopAll();
  sceneRunner().resume();
  Zubvane::showInterstitialAds();
  Zubvane::hideRectangleBanner();
  leaveFor<Level_Screen>();
}

void Exit_PopUp_Ad_View::No_touchEvent() {
  logDebug("Touchbegan");
  open_check = 0;
  audio().resumeAll();
  sceneRunner().resume();
  Zubvane::showBannerAdsTop();
  Zubvane::hideRectangleBanner();
  for (const auto& node : children()) node->setPosition(parkPos);
}

void Exit_PopUp_Ad_View::More_touchEvent() { Zubvane::showMoreApps(); }

}  // namespace quillmere

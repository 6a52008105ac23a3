/*
 * Builds the menu from sprites whose entrances run as actions, and turns taps into a change of
 * screen or the list of other games. The shared base class deals with the sponsor button first and
 * hands the remaining taps to onTap. The play button's opacity doubles as its state: it counts as
 * pressed once it no longer equals kReady.
 */
#include "shell/main_menu.h"

#include "app/leave.h"
#include "bridges/zubvane.h"
#include "engine/engine.h"
#include "shell/intro_film.h"
#include "toolkit/shapes.h"

namespace quillmere {
namespace {

constexpr Vec2 kPlayPlace{392, 321};
// Must differ from kReady, because onTap compares the opacity to refuse a second press.
constexpr Opacity kPressed = 250;

}  // namespace

void MainScreen::init() {
  Zubvane::removeZubvaneRewardListener();
  addSprite("MS_Bg.png", kScreenCentre);

  SkeletonNode* fairy = addSkeleton("main_screen.json", "main_screen.atlas", {645, 468}, {.scale = 0.65f});
  fairy->setTimeScale(0.8f);
  fairy->play("Flying");

  addTitle();

  // Starts at x 1392 and slides back by 1000, so it comes to rest at 392, where the burst waits.
  playButton = addSprite("MainScreen_Play.png", kPlayPlace + Vec2{1000, 0});
  playButton->run(delay(0.3f), slideWithSound({-1000, 0}), forever(delay(1), jelly()));
  playBurst = addParticles("toolsParticle_2.plist", kPlayPlace);
  playBurst->setDuration(kEndless);
  // Holds the burst back until onTap restarts it.
  playBurst->stop();

  addMoreGamesButton({-153, 975});
  moreGamesButton->run(delay(0.3f), moveTo(0.5f, {47, 975}));
  addIconAd({.frame = {670, 112}, .ad = {670, 123}});
  addSponsorButton({94, 70});

  listenToTouches(Touches::PassOn);
  listenToKeys();
}

// The sign drops onto its bough and swings there, about its top edge.
void MainScreen::addTitle() {
  Sprite* title = addSprite("MS_Title.png", {278, 1500}, {.anchor = Vec2{0.5f, 1}});
  const auto swingTo = [](float degrees) { return tiltTo(1, {degrees, 0}); };
  title->run(moveTo(0.5f, {278, 837}), forever(swingTo(-10), swingTo(0), swingTo(10), swingTo(0)));
  title->addParticles("StarMainScreen_1.plist", {264, 686})->setDuration(kEndless);
}

void MainScreen::onTap(Vec2 touchPoint) {
  if (playButton->opacity() == kReady && playButton->contains(touchPoint)) {
    playSound("tool_complete.mp3");
    playButton->setOpacity(kPressed);
    // Ends the endless jelly, so that the single one below can finish and call leaveFor.
    playButton->stopActions();
    playBurst->restart();
    playButton->run(jelly(), [] { leaveFor<Teaser_View>(); });
  } else if (moreGamesButton->idle() && moreGamesButton->contains(touchPoint)) {
    playSound("bring2.mp3");
    moreGamesButton->setOpacity(kPressed);
    // An action that only passes time: the button is not idle for a second, and taps on it do
    // nothing meanwhile.
    moreGamesButton->run(delay(1));
    Zubvane::showMoreApps();
  }
}

void MainScreen::onKeyReleased(int /*keyCode*/) { sceneRunner().end(); }

}  // namespace quillmere

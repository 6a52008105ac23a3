/*
 * Handles a tool from pick-up to release: it follows the finger, sounds while it works, and flies
 * home. The helpers share `touchLock`, `loopSoundId`, `homePos` and `busyAnchor`, so the scene
 * must record `homePos` before a release.
 */
#include "toolkit/play_scene.h"

namespace quillmere {

Layer* PlayScene::addPopUp(const std::string& veil, int z) {
  Layer* popUp = addLayer({.z = z, .scale = 0});
  popUp->addSprite(veil, kScreenCentre);
  return popUp;
}

Sprite* PlayScene::carry(Sprite* held, Vec2 offset) {
  held->setPosition(touchPoint + offset);
  return held;
}

void PlayScene::lockFor(float seconds) {
  // `touchmanage` clears this again once the time is up.
  touchLock = true;
  touchmanage.after(seconds);
}

void PlayScene::playThrottled(const std::string& file, float seconds, Node& guard) {
  if (!guard.idle()) return;
  loopSoundId = playSound(file);
  // The delay does nothing but make the guard busy: with 0.5 s, calls on every frame start one
  // sound each half second.
  guard.run(delay(seconds));
}

void PlayScene::stopToolSound() {
  audio().stop(loopSoundId);
  // This ends every action on the anchor, so anything else waiting on it becomes free too.
  busyAnchor->stopActions();
}

void PlayScene::tool_touch_end_method(Node* tool, Node* icon, std::function<void()> onHome) {
  tool->stopActions();
  audio().stop(loopSoundId);
  playSound("ToolsBack.mp3");
  tool->run(moveTo(0.5f, homePos, Ease::BackInOut), hide(), [onHome = std::move(onHome)] {
    if (onHome) onHome();
  });
  // The wait equals the 0.5 s flight, so the icon appears as the tool hides.
  icon->run(delay(0.5f), show());
}

void Intersects_Sound() {
  playSound("bubble_pop.mp3");
  playSound("jumping.mp3");
}

}  // namespace quillmere

/*
 * Moves a hand or an arrow to a point and queues the actions that show a child what to do. Both
 * wait unseen at parkPos; a hint places its sprite, waits, repeats its motion and, apart from the
 * tapping hand, parks it again when the rounds are over. Endless hints run until they are stopped
 * from outside.
 */
#include "toolkit/hints.h"

#include "engine/platform/audio.h"
#include "toolkit/shapes.h"

namespace quillmere {

HintHand* HintHand::addTo(Node& scene, const HandStyle& style) {
  return scene.addChild(std::make_unique<HintHand>(style), parkPos,
                        {.z = style.z, .scale = 0, .anchor = style.anchor, .opacity = 0});
}

HintHand::HintHand(const HandStyle& handStyle) : Sprite("Hand_pointer.png"), style(handStyle) {}

void HintHand::startAt(Vec2 point) {
  setPosition(point);
  setRotation(style.rotation);
}

void HintHand::OneWayHandMove(Vec2 from, Vec2 to, float wait, int times) {
  startAt(from);
  setScale(style.scale);
  // A round ends faded out and back at the start, so the next one has to fade in first.
  run(delay(wait), repeat(times, sequence(fadeIn(0), moveTo(1, to), fadeOut(0.5f), moveTo(0, from))),
      fadeOut(0), moveTo(0, parkPos));
}

void HintHand::TwoWayMove(Vec2 a, Vec2 b, float wait, int times) {
  startAt(a);
  setScale(style.scale);
  run(delay(wait), fadeIn(0), repeat(times, sequence(moveTo(1, b), moveTo(1, a))), fadeOut(0),
      moveTo(0, parkPos));
}

void HintHand::HandTapEffect(Vec2 point, float wait, int times) {
  startAt(point);
  // Hides the hand during the wait. The scale is left alone here, so a hand fresh from addTo()
  // grows from 0 to just under its full size in the first pulse.
  setOpacity(0);
  run(delay(wait), fadeIn(0),
      repeat(times, sequence(scaleTo(0.3f, style.scale - 0.1f), scaleTo(0.3f, style.scale))));
}

void HintHand::OneWayHand(const Hint& hint) {
  if (hint.to) return OneWayHandMove(hint.from, *hint.to);
  HandTapEffect(hint.from);
}

void HintHand::Hand_Stop() {
  // The actions go first, or a running glide would move the hand away from its parking place
  // again.
  stopActions();
  setOpacity(0);
  setPosition(parkPos);
}

void HintHand::Tap_Sound() {
  Hand_Stop();
  playSound("button_touch.mp3");
}

HintArrow* HintArrow::addTo(Node& scene, const NodeSetup& setup) {
  HintArrow* arrow = scene.addChild(std::make_unique<HintArrow>(), parkPos, setup);
  arrow->setVisible(false);
  return arrow;
}

HintArrow::HintArrow() : Sprite("Arrow.png") {}

void HintArrow::ArrowIndication(Vec2 point, float wait, float scale, int times) {
  setOpacity(255);
  setScale(scale);
  setPosition(point);
  run(delay(wait), show(), repeat(times, jumpBy(0.7f, {}, 10)), hide(), moveTo(0, parkPos));
}

// Leaves visibility and opacity as they are; being parked is what takes the arrow out of the
// picture.
void HintArrow::park() {
  stopActions();
  setPosition(parkPos);
}

}  // namespace quillmere

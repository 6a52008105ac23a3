/*
 * Holds the props the kitchen's activities share: a thumbnail that slides in with its shadow and
 * is offered, a tilted vessel that pours, and particle flows that stay hidden until needed. A
 * Thumb is built before it is brought in. A Pour needs build(), then addStream(), then start(),
 * because the stream hangs on the tilted vessel and start() runs both.
 */
#include "levels/cooking/props.h"

#include <cmath>

namespace quillmere::cooking {

void Thumb::build(Node& scene, const std::string& shadowPicture, const std::string& ownPicture, Vec2 waitAt) {
  waitingPlace = waitAt;
  shadow = scene.addSprite(shadowPicture, waitAt, kHidden);
  picture = scene.addSprite(ownPicture, waitAt, kHidden);
}

void Thumb::bringIn(CookingScene& scene, const Hint& hint, Carry carry) const {
  // The knife comes twice.
  shadow->setPosition(waitingPlace);
  picture->setPosition(waitingPlace);
  ToolCome({shadow, picture}, -kShortSlide);

  carry.item = carry.icon = picture;
  if (!carry.tool) carry.tool = picture;
  // Comes after the tool is settled, so that a carry naming neither is probed with the thumbnail
  // itself.
  if (!carry.probe) carry.probe = carry.tool;
  carry.hides.push_back(shadow);
  // The hint and the carry are copied, since this runs after bringIn() has returned. The scene is
  // held by reference.
  scene.run(delay(kSlideSeconds), [&scene, hint, carry] { scene.offerCarry(hint, carry); });
}

void Pour::build(Node& scene, const std::string& picture, Vec2 position, float tilt, float scale) {
  tilted = scene.addSprite(picture, position, {.scale = scale, .rotation = tilt, .visible = false});
}

void Pour::addStream(const Stream& look) {
  stream = addFlow(*tilted, look.file, look.spout);
  // Undoes the tilt inherited from the vessel: on a jar turned by 60 the stream is turned by -60
  // and falls straight.
  stream->setRotation(-tilted->rotation());
  stream->setScale(look.scale);
}

void Pour::start(Sprite* vessel, const std::string& sound, Action whenEmpty) {
  // The wait matches the vessel's hop, so the tilted one appears just as the dropped one hides.
  const Action appear = sequence(delay(kHopSeconds), show(), delay(kSeconds), hide());
  tilted->run(appear);
  stream->run(appear, [this] { audio().stop(soundId); });
  // The vessel is still hidden when `whenEmpty` begins, so that action has to show it if it is to
  // be seen again.
  vessel->run(
      hopTo(tilted->position()), hide(), [this, sound] { soundId = audio().loop(sound); }, delay(kSeconds),
      std::move(whenEmpty));
}

void Pour::wobble() const {
  // The swing takes the sign of the tilt, so the first move always tips the vessel further: 60
  // goes to 63 and then 57, -60 to -63 and then -57. Three swings of 0.5 seconds and two last
  // moves of 0.25 make up the two seconds of pouring.
  const float tilt = tilted->rotation(), swing = std::copysign(3.0f, tilt);
  const Action further = rotateTo(0.25f, tilt + swing);
  tilted->run(delay(kHopSeconds), repeat(3, sequence(further, rotateTo(0.25f, tilt - swing))), further,
              rotateTo(0.25f, tilt));
}

ParticleSystem* addFlow(Node& parent, const std::string& file, Vec2 position) {
  ParticleSystem* flow = parent.addParticles(file, position, kHidden);
  flow->setDuration(kEndless);
  return flow;
}

void logSetUp(std::initializer_list<int> markers) {
  for (int marker : markers) logDebug(format("A1-FO%d", marker));
}

}  // namespace quillmere::cooking

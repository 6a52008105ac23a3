/*
 * Takes the batter from bowl to tin and through the oven, as a chain in which each step arms the
 * next. A step ends in scene.carrying.offer() for a prop to carry, or in awaitTap() for a door or
 * button to tap. The view's touch handler then calls openDoor(), closeDoor(), startOven() or
 * stopOven() according to stepNo. Between steps stepNo is Busy, so touches do nothing while things
 * move.
 */
#include "levels/cake/baking.h"

#include "levels/cake/cake_making_view.h"

namespace quillmere::cake {
namespace {

constexpr const char* kClosedDoor = "QMCM_oven_dor_close.png";
constexpr Vec2 kDoorPlace{320, 440}, kOverThePan{580, 435}, kInTheOven{325, 435};
// Where the hand points, from the middle of each.
constexpr Vec2 kClosedHandle{150, -10}, kOpenHandle{-48, -10}, kButtonRim{33, 0};

}  // namespace

void Baking::build() {
  oven = scene.addSprite("QMCM_oven.png", Vec2{350, 440} + kOffLeft);
  ovenButton = scene.addSprite("QMCM_oven_button.png", Vec2{495, 415} + kOffLeft);
  ovenDoorOpen = scene.addSprite("QMCM_oven_dor_open.png", {110, 435}, {.visible = false});
  slidingDoor = scene.addSprite(kClosedDoor, kDoorPlace + kOffLeft);
  addPan();
  finalParticle = addStream(scene, "QMCM_FinalParticleV4.plist", {523, 617});
  steamParticle = addStream(scene, "QMCM_SteamParticleV4.plist", {325, 375});
  ovenDoor = scene.addSprite(kClosedDoor, kDoorPlace, {.visible = false});
}

// The tin is a stack: batter at scale 0 and cake at opacity 0 wait inside it, and the front piece
// is added last. As children of the tin they move and shrink with it.
void Baking::addPan() {
  pan = addProp(scene, "QMCM_cake_Backcut_bowl_back.png", "QMCM_cake_Backcut_bowl_shadow.png",
                Vec2{580, 405} + kOffRight);
  const Vec2 middle = pan.sprite->size().centre();
  panBatter = pan.sprite->addSprite("QMCM_cake_Backcut_bowl_liquid.png", middle, {.scale = 0});
  panCake = pan.sprite->addSprite("QMCM_cake_Backcut_bowl_cake.png", middle, {.opacity = 0});
  pan.sprite->addSprite("QMCM_cake_Backcut_bowl_up.png", middle);
}

void Baking::bringInPan() {
  // The target is moved before the offer, because the hint reads its position as the end of the
  // hand's path.
  scene.dropTarget->setPosition(kOverThePan);
  pan.sprite->run(comeFrom(kOffRight), [this] {
    scene.carrying.offer(
        {.prop = scene.bowl.prop, .lift = 80, .hintLift = 30, .onDrop = [this] { pourBatter(); }});
  });
}

void Baking::pourBatter() {
  scene.carrying.pour({.point = {425, 665},
                       .angle = 55,
                       .whileTipped = delay(2),
                       .burstAt = kOverThePan,
                       .stream = finalParticle,
                       .sound = "pouring-milk.mp3"},
                      scene.ToolOut(Phase::Pan, 0.3f, kOffLeft));
  // The bowl empties and the tin fills over the same two seconds, which is also how long the bowl
  // stays tipped.
  scene.bowl.bowlMilk->run(delay(1), fadeOut(2));
  panBatter->run(delay(1), scaleTo(2, 1));
}

void Baking::bringInOven() {
  scene.dropTarget->setPosition(kInTheOven);
  oven->run(comeFrom(kOffLeft), awaitTap(ovenDoor, kClosedHandle, Step::OpenDoor));
  // The two doors have the same picture and place, so the change from one to the other isn't
  // noticed.
  slidingDoor->run(slideFrom(kOffLeft), hide(), [this] { ovenDoor->setVisible(true); });
  ovenButton->run(slideFrom(kOffLeft));
  pan.sprite->run(spawn(moveTo(0.5f, {615, 305}), scaleTo(0.5f, 0.8f)));
}

// Nothing happens until the returned action runs. Put at the end of a sequence, it opens the step
// only when the movement before it is over, and reads the node's position at that moment.
Action Baking::awaitTap(const Sprite* on, Vec2 hintOffset, Step step) {
  return [=, this] {
    scene.hintHand->HandTapEffect(on->position() + hintOffset);
    scene.stepNo = step;
  };
}

// One of the two door sprites shows at a time, and takeTap() is asked about the one that is
// showing.
void Baking::setDoorOpen(bool open, const char* sound) {
  playSound(sound);
  ovenDoor->setVisible(!open);
  ovenDoorOpen->setVisible(open);
  scene.ToolCompleteParticle(kInTheOven);
}

void Baking::openDoor() {
  if (!scene.takeTap(ovenDoor)) return;
  setDoorOpen(true, "ovenopen.mp3");
  oven->run(delay(0.5f), [this] {
    // The tin is offered half a second after the door opens, and kInTheOven is still the drop
    // target from bringInOven().
    scene.carrying.offer({.prop = pan, .lift = 70, .hintLift = 30, .onDrop = [this] { putPanIn(); }});
  });
}

void Baking::putPanIn() {
  pan.sprite->run(
      spawn(hopTo({323, 429}), scaleTo(0.5f, 0.6f)), [this] { scene.ToolCompleteParticle(kInTheOven); },
      delay(0.5f), awaitTap(ovenDoorOpen, kOpenHandle, Step::CloseDoor));
}

void Baking::closeDoor() {
  if (!scene.takeTap(ovenDoorOpen)) return;
  setDoorOpen(false, "maker_oven_open.mp3");
  oven->run(delay(0.5f), awaitTap(ovenButton, kButtonRim, Step::StartOven));
}

void Baking::turnButton(Action turn) {
  playSound("maker_oven_on_off_button.mp3");
  ovenButton->run(std::move(turn));
  scene.ToolCompleteParticle(ovenButton->position(), "okicon.plist");
}

void Baking::startOven() {
  if (!scene.takeTap(ovenButton)) return;
  const auto heat = [this] { scene.startFlow(*steamParticle, "oven_bake.mp3"); };
  const auto ring = [this] {
    scene.stopFlow(*steamParticle);
    playSound("oven_ok.mp3");
    scene.ToolCompleteParticle(kInTheOven, "completeParticlesV4.plist");
  };
  // The button turns for 0.3 seconds and the steam runs for 6, so the bell rings at 6.3. The cake
  // fades in from 0.5 to 5.5 seconds and is done before that.
  turnButton(sequence(rotateTo(0.3f, 55), heat, delay(6), ring, delay(0.8f),
                      awaitTap(ovenButton, kButtonRim, Step::StopOven)));
  panCake->run(delay(0.5f), fadeIn(5));
}

void Baking::stopOven() {
  if (!scene.takeTap(ovenButton)) return;
  turnButton(sequence(rotateTo(0.3f, 0), delay(0.7f), [this] { scene.ToolCome(Phase::Plating); }));
}

// The other two doors need no hiding here: slidingDoor hid itself on arrival, and closeDoor() hid
// ovenDoorOpen.
void Baking::OvenHide() {
  for (Sprite* part : {oven, pan.sprite, ovenDoor, ovenButton}) part->setVisible(false);
}

}  // namespace quillmere::cake

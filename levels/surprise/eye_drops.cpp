/*
 * Treats both red eyes with the dropper, in either order. start aims one target at each eye, drag
 * doses whichever untreated eye the probe reaches, and the dropper then works by itself and comes
 * home. After the first eye it is offered again; after the second, finish puts it away and hands
 * over to the goggles.
 */
#include "levels/surprise/eye_drops.h"

#include "levels/surprise/cleaning_decoration_view.h"

namespace quillmere::surprise {
namespace {

struct Eye {
  Target target;
  const char* redness;
};

constexpr Numbered<Eye, 2> kEyes{{
    {.target = {{443.39f, 710.04f}}, .redness = "Left_Red_Eye"},
    {.target = {{501.76f, 714.65f}}, .redness = "Right_Red_Eye"},
}};
constexpr Vec2 kAboveEye{0, 90}, kFall{0, -20};

}  // namespace

void EyeDrops::build() {
  dropperTip =
      scene.iconTool.toolThumb->addSprite("Eye_Dropper_3_bdcvjexo.png", {27.65f, -3}, {.visible = false});
}

void EyeDrops::start() {
  for (int eye : kEyes.numbers()) scene.aimAt(kEyes[eye].target, eye);
  scene.iconTool.bringInNext();
}

void EyeDrops::drag() {
  for (int eye : kEyes.numbers())
    if (!dosed[eye] && scene.reachesTarget(eye)) return dose(eye);
}

void EyeDrops::dose(int eye) {
  scene.acceptDrop(Step::Passing);
  dosed[eye] = true;
  scene.hintArrows[eye]->park();

  const Vec2 position = kEyes[eye].target.position;
  const auto offerAgain = [this] {
    scene.iconTool.layDown();
    // After the last dose the lock stays shut here, because finish opens it later.
    if (!eyeLeft()) return;
    scene.stepNo = Step::EyeDropper;
    scene.touchLock = false;
  };
  scene.iconTool.toolThumb->run(
      jumpTo(1, position + kAboveEye, 100), [this, eye] { dripInto(eye); }, delay(2),
      moveTo(1, scene.iconTool.home()), offerAgain);
  scene.ToolCompleteParticle(position, kSmallBurst, 3);
  // dosed is set before the animation ends, so finish starts already now. Its wait of 4.2 seconds
  // covers the 1 + 2 + 1 that the dropper needs to get home.
  if (!eyeLeft()) finish();
}

void EyeDrops::dripInto(int eye) {
  const Action fall = sequence(sound("OZU_Drop.mp3"), show(), moveBy(0.9f, kFall), hide());
  const Action refill = moveBy(0.1f, -kFall);
  const auto soothe = [this, eye] { scene.boySkeleton->hideSlots({kEyes[eye].redness}); };
  // Two rounds of 0.9 + 0.1 make the 2 seconds for which dose holds the dropper over the eye.
  // refill lifts the hidden drop back to where it starts.
  dropperTip->run(fall, refill, fall, soothe, refill);
}

void EyeDrops::finish() {
  const auto putDropperAway = [this] {
    scene.boySkeleton->showSlots({"Eye close"});
    scene.iconTool.toolThumb->run(scene.iconTool.ToolOut());
  };
  scene.busyAnchor->run(delay(4.2f), putDropperAway, delay(1.5f), [this] {
    scene.goggles.hintToFace();
    scene.stepNo = Step::PickGogglesOffTable;
    scene.touchLock = false;
  });
}

}  // namespace quillmere::surprise

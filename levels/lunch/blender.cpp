/*
 * Runs the smoothie machine from the choice of glass to the finished mix. The tap handlers give
 * scene.acceptTap the touched sprite and the step that follows, and most of them stop if it
 * refuses. The order is open, chooseGlass, openJar, the fillings through takeFruit and takeMilk,
 * closeJar, start and stop, which hands over to the smoothie. The chosen flavour picks the
 * pictures throughout.
 */
#include "levels/lunch/blender.h"

#include "levels/lunch/lunch_view.h"

namespace quillmere::lunch {
namespace {

constexpr Numbered<Vec2, 3> kGlassPlaces{{{221.162f, 603.662f}, {547.466f, 603.662f}, {387.94f, 411.505f}}};
constexpr Vec2 kJarPlace{401.365f, 534.469f}, kLiquidPlace{395, 509};

// Flavour 2, frame 3 gives LunchV_2_liquide_03.png.
std::string liquid(int flavour, int frame = 1) { return format("LunchV_%d_liquide_0%d.png", flavour, frame); }
std::string milk(int frame = 1) { return format("LunchV_milk_0%d.png", frame); }

Action slosh(std::vector<std::string> frames) { return repeat(3, animate(std::move(frames), 0.25f)); }

// One round of the shake adds up to nothing, -1 + 2 - 1 = 0, so a part does not wander however
// long the blender runs.
Action rattle() {
  return spawn(forever(scaleTo(0.1f, Vec2{1, 0.97f}), scaleTo(0.1f, 1)),
               forever(moveBy(0.1f, {-1, 0}), moveBy(0.2f, {2, 0}), moveBy(0.1f, {-1, 0})));
}

}  // namespace

void Blender::build() {
  glassPopup = scene.addBoardPopUp("LunchV_smoothie_popup.png");
  for (int i : glassChoices.numbers())
    glassChoices[i] = glassPopup->addSprite(format("LunchV_%d_glass_popup.png", i), kGlassPlaces[i]);

  blenderPopup = scene.addBoardPopUp("LunchV_smoothie_making_popup.png");
  blenderBase = blenderPopup->addSprite("LunchV_mixture.png", {384, 459.219f});
  // The contents are added between the back and the front of the jar so that they appear inside
  // it. They start at opacity 0 and are faded in when needed.
  jarBack = blenderPopup->addSprite("LunchV_mixture_back.png", kJarPlace);
  jarFruit = blenderPopup->addSprite("LunchV_1_big_bowl_02.png", {393, 458}, {.opacity = 0});
  jarFruit->setScale({0.8f, 1});
  jarMilk = blenderPopup->addSprite(milk(), kLiquidPlace, {.opacity = 0});
  jarLiquid = blenderPopup->addSprite(liquid(1), kLiquidPlace, {.opacity = 0});
  jarFront = blenderPopup->addSprite("LunchV_mixture_up.png", kJarPlace);
  jarLid = blenderPopup->addSprite("LunchV_mixture_top.png", {385.713f, 632.775f});
  blenderButton = blenderPopup->addSprite("LunchV_mixture_button.png", {390.611f, 383.75f});
}

void Blender::open() {
  if (!scene.acceptTap(scene.sidePanel.panelItems[kSmoothieItem], Step::ChooseGlass)) return;
  scene.sidePanel.slideOut();
  glassPopup->run(popOpen());
  scene.touchmanage.after(0.6f);
}

void Blender::chooseGlass() {
  const int chosen = glassChoices.find([this](const Sprite* glass) { return scene.touched(glass); });
  if (!chosen) return;
  scene.acceptTap(glassChoices[chosen], Step::OpenJar);
  setFlavour(chosen);
  scene.dropTarget->setPosition({388.493f, 637.757f});
  glassPopup->run(sound("open_the_popup.mp3"), scaleTo(0.5f, 0));
  // Waits out the 0.5 s in which the glass popup shrinks.
  blenderPopup->run(delay(0.5f), popOpen());
  scene.busyAnchor->run(delay(1), [this] {
    scene.ingredients.slideTray(kUp);
    scene.offerAfter(scene, 1, scene.tapHint(jarLid));
  });
}

// Brings the jar's pictures and the three other activities into line with the chosen glass. It
// runs before the blender popup opens, so the pictures set by build for flavour 1 are not seen
// with another glass.
void Blender::setFlavour(int chosen) {
  flavour = chosen;
  jarFruit->setPicture(format("LunchV_%d_big_bowl_02.png", flavour));
  jarLiquid->setPicture(liquid(flavour));
  scene.ingredients.setFlavour(flavour);
  scene.smoothie.setFlavour(flavour);
  scene.meal.setFlavour(flavour);
}

void Blender::tossLid(Vec2 to, Action hint) {
  // The lid turns once while it flies for 0.7 s, then hops twice on the spot in 0.5 s. The sounds
  // at 0.7 s and 0.95 s fall on the landing and between the hops.
  jarLid->run(spawn(rotateBy(0.7f, 360), jumpTo(0.7f, to, 400)), jumpTo(0.5f, to, 70, 2));
  scene.busyAnchor->run(delay(0.7f), sound("jump.mp3"), delay(0.25f), sound("jump.mp3"));
  scene.offerAfter(scene, 2, std::move(hint));
}

Action Blender::buttonHint() { return scene.tapHint(blenderButton, {20, -20}); }

void Blender::openJar() {
  if (scene.acceptTap(jarLid, Step::PickIngredient)) tossLid({228.482f, 432.248f}, scene.ingredients.hint());
}

void Blender::takeFruit(float seconds) { jarFruit->run(fadeIn(seconds)); }

void Blender::takeMilk(float seconds) {
  jarMilk->run(slosh({milk(1), milk(2), milk(3)}));
  // The two runs play side by side: one changes frames while the other fades the milk in and then
  // sets the first frame.
  jarMilk->run(fadeIn(seconds), picture(milk()));
  jarMilk->run(delay(0.5f), sound("pour_water.mp3"));
}

void Blender::closeJar() {
  if (scene.acceptTap(jarLid, Step::StartBlender)) tossLid({387.369f, 633.504f}, buttonHint());
}

void Blender::start() {
  if (!scene.acceptTap(blenderButton, Step::StopBlender)) return;
  scene.loopSoundId = audio().loop("mixer.mp3");
  for (Node* part : parts()) part->run(rattle());
  // Fruit and milk fade out over the same 2 s in which the liquid fades in, so one seems to become
  // the other.
  jarFruit->run(fadeOut(2));
  jarMilk->run(spawn(rattle(), fadeOut(2)));
  jarLiquid->run(slosh({liquid(flavour, 1), liquid(flavour, 2), liquid(flavour, 3)}));
  jarLiquid->run(fadeIn(2), picture(liquid(flavour)));
  scene.offerAfter(scene, 2, buttonHint());
}

void Blender::stop() {
  if (!scene.acceptTap(blenderButton, Step::ReopenJar)) return;
  audio().stop(scene.loopSoundId);
  // The milk is not among parts(), and its rattle is endless even after the fade, so it needs its
  // own stop.
  jarMilk->stopActions();
  for (Node* part : parts()) {
    part->stopActions();
    // The rattle may be stopped in mid-squash, with the height at 0.97 or on its way there.
    part->setScale(1);
  }
  scene.busyAnchor->run(delay(1), [this] { scene.smoothie.bringInGlass(); });
}

}  // namespace quillmere::lunch

/*
 * Fills a glass from the blender's jar, garnishes it and swaps it for a finished glass on the
 * table. Control runs from bringInGlass() through reopenJar() and pickJar() to Tool9_Action(),
 * which pours once the carried jar is over the glass; releaseJar() goes back to the step before
 * the pick. From there garnish() and serve() follow by timer without further touches, and the meal
 * starts at the end. setFlavour() dresses both glasses alike, so the two match when one replaces
 * the other.
 */
#include "levels/lunch/smoothie.h"

#include "levels/lunch/lunch_view.h"

namespace quillmere::lunch {
namespace {

constexpr Vec2 kGlassPlace{251.054f, 507.687f};
constexpr Vec2 kToTheMiddle{143, 0};  // The filled glass moves there for its toffee.
constexpr Vec2 kFromTheBottom{1, 0}, kInHeightOnly{0, 1};
constexpr NumberedName kDrinks = "LunchV_smoothie_glass_%d.png",
                       kToffees = "LunchV_smoothie_glass_toffee_%d.png";

// For pictures that share their parent's canvas.
Sprite* addOnto(Sprite& parent, const std::string& picture, const NodeSetup& setup = {}) {
  return parent.addSprite(picture, parent.size().centre(), setup);
}

ProgressBar* addFill(Sprite& glass, Vec2 position) {
  return glass.addChild(std::make_unique<ProgressBar>(kDrinks(1), kFromTheBottom, kInHeightOnly), position);
}

Sprite* addLid(Node& parent, Vec2 position) {
  Sprite* lid = parent.addSprite("LunchV_smoothie_glass_dhakkan_back.png", position);
  // The straw goes in between the two lid pictures, so it is drawn behind the front one, and it
  // moves with them as a child.
  addOnto(*lid, "LunchV_strow.png");
  addOnto(*lid, "LunchV_smoothie_glass_dhakkan_up.png");
  return lid;
}

}  // namespace

void Smoothie::build() {
  buildGlass();
  toffeeParticle = addStream(scene, "toffee_Particle.plist", {397, 1024}, 10);
  toffeeParticle->setScale({1, 0.16f});

  pourJar = scene.addSprite("LunchV_mixture_back.png", {523, 534.469f}, {.visible = false});
  pourJarLiquid = pourJar->addSprite("LunchV_1_liquide_01.png", {103, 86});
  addOnto(*pourJar, "LunchV_mixture_up.png");

  glassLid = addLid(scene, Vec2{394.622f, 504.622f} + kRight);
  buildServingGlass();
}

void Smoothie::buildGlass() {
  glassBack = scene.addSprite("LunchV_smoothie_glass_back.png", kGlassPlace + kLeft);
  // From a point on the screen to the same point on the glass, while that stands under the jar.
  const Vec2 onGlass = glassBack->size().centre() - kGlassPlace;
  addOnto(*glassBack, "LunchV_smoothie_glass_shadow.png", {.z = -1});
  for (int i : glassPourParticles.numbers())
    glassPourParticles[i] =
        addStream(*glassBack, format("ShakeParticle_%d.plist", i), Vec2{250, 582} + onGlass);
  glassFill = addFill(*glassBack, Vec2{251.054f, 502} + onGlass);
  addOnto(*glassBack, "LunchV_smoothie_glass_up.png");
  // The x of 396 is where the toffee belongs once the glass has moved to the middle: less 143 it
  // is 253, close to the glass's x of 251.054.
  glassToffee =
      glassBack->addSprite(kToffees(1), Vec2{396, 507.687f} - kToTheMiddle + onGlass, {.opacity = 0});
}

void Smoothie::buildServingGlass() {
  servingGlass = scene.addSprite("LunchV_smoothie_glass_back.png", {531.309f, 263.993f}, {.visible = false});
  servingGlassShadow = addOnto(*servingGlass, "LunchV_smoothie_glass_back_SHadow.png");
  servingGlassFill = addFill(*servingGlass, {74, 153});
  servingGlassFill->setPercentage(100);
  servingGlassToffee = addOnto(*servingGlass, kToffees(1));
  addOnto(*servingGlass, "LunchV_smoothie_glass_up.png");
  addLid(*servingGlass, servingGlass->size().centre());
}

void Smoothie::setFlavour(int flavour) {
  pourJarLiquid->setPicture(format("LunchV_%d_liquide_01.png", flavour));
  for (ProgressBar* fill : {glassFill, servingGlassFill}) fill->setPicture(kDrinks(flavour));
  for (Sprite* toffee : {glassToffee, servingGlassToffee}) toffee->setPicture(kToffees(flavour));
}

void Smoothie::bringInGlass() {
  const Blender& blender = scene.blender;
  const Action makeRoom = moveBy(0.5f, {122, 0});
  for (Node* part : blender.parts()) part->run(makeRoom);
  blender.jarLiquid->run(makeRoom);
  glassBack->run(delay(0.5f), slideWithSound(kRight));
  scene.offerAfter(scene, 1.5f, scene.tapHint(blender.jarLid));
}

std::vector<Node*> Smoothie::standingJar() const {
  return {scene.blender.jarBack, scene.blender.jarLiquid, scene.blender.jarFront};
}

Action Smoothie::jarHint() { return scene.dragHint(scene.blender.jarBack, scene.dropTarget); }

void Smoothie::reopenJar() {
  if (!scene.acceptTap(scene.blender.jarLid, Step::PickJar)) return;
  scene.dropTarget->setPosition({250.595f, 557.627f});
  scene.blender.tossLid({416.103f, 303.075f}, jarHint());
}

void Smoothie::pickJar() {
  if (!scene.pickUp(scene.blender.jarBack, Step::JarHeld)) return;
  for (Node* part : standingJar()) part->setVisible(false);
  pourJar->setPosition(scene.homePos);
  pourJar->setVisible(true);
}

void Smoothie::releaseJar() {
  scene.releaseStandIn(pourJar, standingJar(), Step::PickJar);
  scene.busyAnchor->run(delay(0.5f), jarHint());
}

void Smoothie::Tool9_Action() {
  if (!scene.carryOnto(pourJar, scene.dropTarget)) return;
  const Blender& blender = scene.blender;
  playSound("pour_water.mp3");
  pourJar->setPosition({377, 632});
  pourJar->setRotation(-63);
  pourJar->run(delay(2.7f), rotateTo(0, 0), moveTo(0.5f, scene.homePos), hide());

  // blender.flavour must be 1 to 3, one for each stream. The drink starts to rise at 0.69 s and
  // takes 2 s, so it is full at 2.69 s, just as the stream ends and before the jar rights itself
  // at 2.7 s.
  flowFor(glassPourParticles[blender.flavour], 2.69f);
  glassFill->run(delay(0.69f), progressTo(2, 100), scene.burstAt(glassBack));

  for (Sprite* emptyJar : {blender.jarBack, blender.jarFront}) emptyJar->run(delay(3.2f), show());
  scene.ingredients.slideTray(kDown, 3.2f);
  scene.busyAnchor->run(delay(4.5f), [this] { garnish(); });
  scene.stepNo = Step::PickPortion;
}

void Smoothie::garnish() {
  slideTogether(scene.blender.parts(), kRight);
  // Beyond the edge is not enough: the pop-up would draw them back in as it shrinks.
  for (Node* part : scene.blender.parts()) part->run(delay(1), hide());
  // From x 251.054 this ends at 394.054, under the place where the lid comes to rest, 394.622.
  glassBack->run(moveBy(1, kToTheMiddle));

  const auto rainToffee = [this] { flowFor(toffeeParticle, 7); };
  const Action patter = sound("pour_seeds 2.mp3");
  // The patter is set off four times, at 1, 2.64, 4.28 and 5.92 s, under a rain that lasts from 1
  // s to 8 s. The toffee on the glass is fully there at 4.5 + 3.5 = 8 s too, which is when the lid
  // comes in.
  scene.busyAnchor->run(delay(1), rainToffee, patter, repeat(3, sequence(delay(1.64f), patter)));
  glassToffee->run(delay(4.5f), fadeIn(3.5f), [this] { scene.randompart({393, 537}); });
  glassLid->run(delay(8), slideWithSound(kLeft), delay(0.5f), [this] { serve(); });
}

void Smoothie::serve() {
  glassBack->run(shrinkWithPopUp());
  glassLid->run(shrinkWithPopUp());
  scene.blender.blenderPopup->run(sound("open_the_popup.mp3"), scaleTo(0.5f, 0));
  servingGlass->run(delay(0.3f), show(), [this] { scene.meal.start(); });
}

}  // namespace quillmere::lunch

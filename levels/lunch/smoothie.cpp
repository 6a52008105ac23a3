#include "levels/lunch/smoothie.h"

#include "levels/lunch/lunch_view.h"

namespace quillmere::lunch {
namespace {

constexpr Vec2 kGlassPlace{251.054f, 507.687f};
constexpr Vec2 kFromTheBottom{1, 0}, kInHeightOnly{0, 1};
// Among the glass's children, so that the stream falls behind the filling.
constexpr int kShadowZ = -1, kStreamZ = 0, kContentsZ = 1;

Sprite* addLid(Node& parent, Vec2 position, int z = 0) {
  Sprite* lid = parent.addSprite("LunchV_smoothie_glass_dhakkan_back.png", position, {.z = z});
  lid->addSprite("LunchV_strow.png", lid->size().centre());
  lid->addSprite("LunchV_smoothie_glass_dhakkan_up.png", lid->size().centre());
  return lid;
}

}  // namespace

Glass::Glass(const std::string& shadowPicture)
    : Sprite("LunchV_smoothie_glass_back.png"),
      shadow(addSprite(shadowPicture, size().centre(), {.z = kShadowZ})),
      fill(addChild(
          std::make_unique<ProgressBar>("LunchV_smoothie_glass_1.png", kFromTheBottom, kInHeightOnly),
          {74, 153}, {.z = kContentsZ})),
      toffee(addSprite("LunchV_smoothie_glass_toffee_1.png", size().centre(), {.z = kContentsZ})) {
  addSprite("LunchV_smoothie_glass_up.png", size().centre(), {.z = kContentsZ});
}

void Glass::setFlavour(int flavour) {
  fill->setPicture(format("LunchV_smoothie_glass_%d.png", flavour));
  toffee->setPicture(format("LunchV_smoothie_glass_toffee_%d.png", flavour));
}

void Smoothie::build() {
  glass = scene.addChild(std::make_unique<Glass>("LunchV_smoothie_glass_shadow.png"), kGlassPlace + kLeft);
  glass->toffee->setOpacity(0);

  pourJar = scene.addSprite("LunchV_mixture_back.png", {523, 534.469f}, {.visible = false});
  pourJarLiquid = pourJar->addSprite("LunchV_1_liquide_01.png", {103, 86});
  pourJar->addSprite("LunchV_mixture_up.png", pourJar->size().centre());
  glassLid = addLid(scene, Vec2{394.622f, 504.622f} + kRight);

  servingGlass = scene.addChild(std::make_unique<Glass>("LunchV_smoothie_glass_back_SHadow.png"),
                                {531.309f, 263.993f}, {.visible = false});
  servingGlass->fill->setPercentage(100);
  addLid(*servingGlass, servingGlass->size().centre(), kContentsZ);
}

void Smoothie::bringInGlass() {
  const Blender& blender = scene.blender;
  glass->setFlavour(blender.flavour);
  servingGlass->setFlavour(blender.flavour);
  pourJarLiquid->setPicture(format("LunchV_%d_liquide_01.png", blender.flavour));

  const Action makeRoom = moveBy(0.5f, {122, 0});
  for (Node* part : blender.parts()) part->run(makeRoom);
  blender.jarLiquid->run(makeRoom);
  glass->run(delay(0.5f), slideWithSound(kRight));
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

void Smoothie::dragJar() {
  if (!scene.carryOnto(pourJar, scene.dropTarget)) return;
  Blender& blender = scene.blender;
  playSound("pour_water.mp3");
  pourJar->setPosition({377, 632});
  pourJar->setRotation(-63);
  pourJar->run(delay(2.7f), rotateTo(0, 0), moveTo(0.5f, scene.homePos), hide());

  const Vec2 spout = Vec2{250, 582} - kGlassPlace + glass->size().centre();
  emitFor(*glass, format("ShakeParticle_%d.plist", blender.flavour), spout, 2.69f, kStreamZ);
  glass->fill->run(delay(0.69f), progressTo(2, 100), scene.burstAt(glass));

  for (Sprite* emptyJar : {blender.jarBack, blender.jarFront}) emptyJar->run(delay(3.2f), show());
  blender.slideTray(kDown, 3.2f);
  scene.busyAnchor->run(delay(4.5f), [this] { garnish(); });
  scene.stepNo = Step::PickPortion;
}

void Smoothie::garnish() {
  slideTogether(scene.blender.parts(), kRight);
  glass->run(moveBy(1, {143, 0}));

  const auto rainToffee = [this] {
    emitFor(scene, "toffee_Particle.plist", {397, 1024}, 7, 10)->setScale({1, 0.16f});
  };
  const Action patter = sound("pour_seeds 2.mp3");
  scene.busyAnchor->run(delay(1), rainToffee, patter, repeat(3, sequence(delay(1.64f), patter)));
  glass->toffee->run(delay(4.5f), fadeIn(3.5f), [this] { scene.randompart({393, 537}); });
  glassLid->run(delay(8), slideWithSound(kLeft), delay(0.5f), [this] { serve(); });
}

void Smoothie::serve() {
  glass->run(shrinkWithPopUp());
  glassLid->run(shrinkWithPopUp());
  scene.blender.blenderPopup->run(sound("open_the_popup.mp3"), scaleTo(0.5f, 0));
  servingGlass->run(delay(0.3f), show(), [this] { scene.meal.start(); });
}

}  // namespace quillmere::lunch

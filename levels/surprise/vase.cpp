/*
 * Runs the pop-up in which flowers are dragged one by one into a vase. open raises the panel and
 * sets PickFlower; a pick moves the step to FlowerHeld, and from there releaseFlower goes back to
 * PickFlower, while an accepted drop goes through Passing until plantFlower. flowerIndex carries
 * the flower between these calls, so dragFlower and releaseFlower need a pick that hit.
 */
#include "levels/surprise/vase.h"

#include "levels/surprise/cleaning_decoration_view.h"

namespace quillmere::surprise {
namespace {

constexpr Vec2 kInPopUp{384, 382};
constexpr Target kMouth{{387.07f, 539.63f}, 3};
// Places with the panel raised: build starts each flower kPanelRise lower, and releaseFlower
// returns it here.
constexpr Numbered<Vec2, 4> kFlowerPlaces{{{234, 65}, {334, 65}, {434, 65}, {534, 65}}};
// By the number of flowers in the vase.
constexpr Numbered<const char*, 4> kBouquets{
    {"Flower_Use_Vas_4_bdcvjexo.png", "Flower_Use_Vas_3_bdcvjexo.png", "Flower_Use_Vas_2_bdcvjexo.png",
     "Flower_Use_Vas_1_bdcvjexo.png"}};
constexpr NumberedName kVasePart = "Vas_Use_2_bdcvjexo_%d.png";
constexpr int kBack = 1, kFront = 3;

}  // namespace

void Vase::build() {
  vaseThumb = scene.addSprite("Vas_Thumb_bdcvjexo.png", {157.7f, 445.99f});
  flowerThumb = scene.addSprite("Flower_Thumb_bdcvjexo.png", {175.1f, 260.22f});

  vasePopup = scene.addPopUp(kVeil, kPanelZ);
  vasePopup->addSprite(kVasePart(kBack), kInPopUp);
  // Sits between the back and front parts, so that the flowers seem to stand inside the vase.
  bouquet = vasePopup->addChild(std::make_unique<Sprite>(), {384, 614.86f});
  vasePopup->addSprite(kVasePart(kFront), kInPopUp);

  flowerPanel = scene.addSprite("Panal_bdcvjexo.png", kPanelPlace - kPanelRise, {.z = kPanelZ});
  for (int n : flowerThumbs.numbers())
    flowerThumbs[n] =
        scene.addSprite("Flower_Panal_Thumb_bdcvjexo.png", kFlowerPlaces[n] - kPanelRise, {.z = kPanelZ});
}

void Vase::showHint() { scene.OneWayHand({{193.54f, 297.84f}}); }

// The hand points at the flowers, but a tap anywhere will do.
void Vase::open() {
  scene.takeTouch(Step::Passing);
  vasePopup->run(scene.popOpen(), [this] {
    slidePanel(kPanelRise);
    scene.ToolCome([this] { scene.OneWayHand({{245.76f, 35.31f}, Vec2{403.46f, 518.14f}}); });
    scene.aimAt(kMouth);
    scene.stepNo = Step::PickFlower;
  });
}

void Vase::slidePanel(Vec2 offset) {
  flowerPanel->run(slideBy(offset));
  for (Sprite* flower : flowerThumbs) flower->run(slideBy(offset));
}

void Vase::pickFlower() {
  // The result is 0 when no flower is hit. A planted flower needs the visible() test, since its
  // hidden sprite still lies at the vase.
  flowerIndex = flowerThumbs.find(
      [this](const Sprite* flower) { return flower->visible() && flower->contains(scene.touchPoint); });
  if (flowerIndex) scene.takeTouch(Step::FlowerHeld);
}

void Vase::dragFlower() {
  Sprite* flower = flowerThumbs[flowerIndex];
  scene.carryWithProbe(flower);
  if (!scene.reachesTarget()) return;
  // Passing keeps a second flower from being picked during the 1 s jump, so flowersPlaced, raised
  // below at once, is still right when plantFlower reads it.
  scene.acceptDrop(Step::Passing);
  flower->run(jumpTo(1, {385.02f, 579.55f}, 100), hide(), [this] { plantFlower(); });
  scene.ToolCompleteParticle({384, 676.27f}, kLargeBurst, 1);
  if (++flowersPlaced == flowerThumbs.count) finish();
}

void Vase::releaseFlower() {
  scene.stepNo = Step::PickFlower;
  scene.sendHome(flowerThumbs[flowerIndex], kFlowerPlaces[flowerIndex]);
}

void Vase::plantFlower() {
  bouquet->setPicture(kBouquets[flowersPlaced]);
  // After the fourth flower the step stays Passing, as finish is already under way.
  if (flowersPlaced == flowerThumbs.count) return;
  scene.stepNo = Step::PickFlower;
  scene.touchLock = false;
}

void Vase::finish() {
  const auto setOnTable = [this] {
    vaseThumb->setPicture("Final_Vas_bdcvjexo.png");
    flowerThumb->setVisible(false);
    vasePopup->run(scene.popShut());
  };
  const auto lowerPanel = [this] { slidePanel(-kPanelRise); };
  const auto goOn = [this] { scene.decoration.start(); };
  // Starts at the fourth drop, so 1.2 s outlasts the 1 s jump; the decoration follows after 3.2 s
  // in all.
  scene.busyAnchor->run(delay(1.2f), lowerPanel, delay(1), setOnTable, delay(1), goOn);
}

}  // namespace quillmere::surprise

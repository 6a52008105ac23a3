/*
 * Lets the child fill five outlines with flowers from a tray, then closes the popup and ends the
 * scene. awaitPick() opens a round, pick() swaps the thumbnail for the one shared heldFlower, and
 * drag() or release() settles it. A thumbnail's visibility is the record of what is left: a landed
 * flower's stays hidden, and a dropped one shows again. flowerIndex links thumbnail, outline and
 * picture, so it has to be set before outline() is used.
 */
#include "levels/cake/bouquet.h"

#include "levels/cake/cake_making_view.h"

namespace quillmere::cake {
namespace {

constexpr NumberedName kThumb = "QMCM_flower_thumb_0%d.png";
constexpr NumberedName kOutline = "QMCM_flower_shadow_0%d.png";
constexpr NumberedName kFlower = "QMCM_flower_use_0%d.png";
constexpr Numbered<Vec2, 5> kPlaces{{{482, 644}, {510, 591}, {325, 591}, {425, 578}, {391, 642}}};
// Thumbnail 3 rests at 164 + 2 * 110 = 384, the middle of the tray.
constexpr Vec2 kFirstInTray{164, 80}, kTrayPitch{110, 0};

}  // namespace

void Bouquet::build() {
  bouquet = scene.addSprite("QMCM_flower_bouquet_bg.png", {645, 350}, {.visible = false});
  bouquetVeil = scene.addSprite("QOX_blackScreen.png", kScreenCentre, {.opacity = 0});
  bouquetPopup = scene.addLayer({.scale = 0});
  bouquetPopup->addSprite("QMCM_flower_bouquet_popup.png", kScreenCentre);
  flowerTray = scene.addSprite("QMCM_cake_penal.png", Vec2{384, 80} + kBelow);
  for (int k : flowerThumbs.numbers()) {
    flowerOutlines[k] = bouquetPopup->addSprite(kOutline(k), kPlaces[k], {.visible = false});
    flowerThumbs[k] =
        scene.addSprite(kThumb(k), kFirstInTray + kTrayPitch * (k - 1) + kBelow, {.scale = 0.9f});
  }
  heldFlower = scene.addSprite(kFlower(1), parkPos);

  flowerParticle = scene.addParticles("QMCM_FlowerParticleV4.plist", parkPos, {.z = 100});
  flowerParticle->setDuration(0.8f);
  flowerParticle->stop();
  hintArrow = HintArrow::addTo(scene, {.z = 100, .anchor = Vec2{0.5f, 0}});
}

void Bouquet::bringIn() {
  bouquetVeil->run(fadeIn(0.5f));
  bouquetPopup->run(sound("Dravo_zoom_in_sfx.mp3"), scaleTo(0.5f, 1, Ease::BackOut));
  for (Sprite* thumb : flowerThumbs) thumb->run(delay(0.5f), slideFrom(kBelow));
  flowerTray->run(delay(0.5f), comeFrom(kBelow), [this] { awaitPick(); });
}

// Gives 0 when the tray is empty, which land() takes as the sign to finish.
int Bouquet::firstFlowerLeft() const {
  return flowerThumbs.find([](const Sprite* thumb) { return thumb->visible(); });
}

void Bouquet::awaitPick() {
  const int first = firstFlowerLeft();
  // The hint shows the lowest number left, but pick() accepts any visible flower.
  scene.hintCarry(flowerThumbs[first]->position(), kPlaces[first]);
  scene.stepNo = Step::PickFlower;
}

void Bouquet::pick() {
  const int picked = flowerThumbs.find(
      [this](const Sprite* thumb) { return thumb->visible() && thumb->contains(scene.touchPoint); });
  if (!picked) return;

  flowerIndex = picked;
  scene.acceptTap(Step::FlowerHeld);
  heldFlower->setPicture(kFlower(picked));
  // The thumbnail's present position becomes the home to fly back to, since the tray may have
  // closed up since the start.
  scene.takeUp(heldFlower, flowerThumbs[picked], flowerThumbs[picked]->position());
  outline()->setVisible(true);
  hintArrow->ArrowIndication(outline()->position());
}

void Bouquet::drag() {
  if (scene.carryTo(outline(), heldFlower, 50)) land();
}

// The outline is hidden again because the next pick may be another flower, with another outline.
void Bouquet::release() {
  hintArrow->park();
  outline()->setVisible(false);
  scene.putBack(heldFlower, flowerThumbs[flowerIndex], [this] { awaitPick(); });
}

void Bouquet::land() {
  hintArrow->park();
  flowerParticle->setPicture(kThumb(flowerIndex));
  const auto burst = [this] {
    scene.ToolCompleteParticle(heldFlower->position());
    flowerParticle->setPosition(heldFlower->position());
    flowerParticle->restart();
  };
  // The outline itself turns into the flower and stays in the popup, which frees heldFlower for
  // the next round.
  const auto settle = [this] {
    outline()->setPicture(kFlower(flowerIndex));
    PanelItemsMove();
  };
  const auto goOn = [this] { firstFlowerLeft() ? awaitPick() : sendAway(); };
  // The half second before goOn is the time the tray takes to close up, so the next hint and pick
  // find the thumbnails at rest.
  heldFlower->run(hopTo(outline()->position()), burst, jelly(), hide(), settle, delay(0.5f), goOn);
}

// Closes the gap in the tray.
void Bouquet::PanelItemsMove() {
  // After flower 2 is taken, 3, 4 and 5 each move 110 to the left. Those already taken move too,
  // unseen.
  for (int k : Numbers{flowerIndex + 1, flowerThumbs.count}) flowerThumbs[k]->run(moveBy(0.5f, -kTrayPitch));
}

void Bouquet::sendAway() {
  // The finished bouquet appears once the tray has left, and ViewComplete() waits until the popup
  // has shrunk away.
  flowerTray->run(leaveTo(kBelow), [this] { bouquet->setVisible(true); });
  bouquetVeil->run(delay(1.2f), fadeOut(0.5f));
  bouquetPopup->run(delay(1), sound("Dravo_zoom_out_sfx.mp3"), scaleTo(0.5f, 0, Ease::BackIn),
                    [this] { scene.ViewComplete(); });
}

}  // namespace quillmere::cake

/*
 * Lets the child try raincoats on the girl from a side panel. `start` rolls the tray's second page
 * away before `open` shows the panel; a tap then picks a raincoat, turns the page or presses Done.
 * A picked raincoat flies to her and is put on when it lands, which is also when Done appears.
 * `close` folds the panel up and then sets off the particles that end the level.
 */
#include "levels/rain_makeover/raincoat.h"

#include "levels/rain_makeover/girl_makeup.h"

namespace quillmere::rain_makeover {
namespace {

constexpr float kItemScale = 0.8f;
constexpr Vec2 kFlightEnd{497, 510};

// The lock's picture is scaled by 1 / 0.8 = 1.25, which cancels the thumbnail's own 0.8.
ItemPanelOptions panelOptions() {
  const std::vector<Vec2> raincoatSlots{{88, 694}, {88, 561}, {88, 428}, {88, 295}};
  return {.slots = raincoatSlots,
          .perPage = 4,
          .next = {"QOX_up_btn.png", {95, 181}},
          .previous = {"QOX_down_btn.png", {95, 806}},
          .turn = pageTurn(kItemScale, 0.5f),
          .locks = {{.picture = "QOX_video_ad.png",
                     .offset = {2.5f, 0},
                     .scale = 1 / kItemScale,
                     .countsRewards = true}}};
}

}  // namespace

void Raincoat::build() {
  sidePanel = scene.addSprite("QOX_RainCotSide_panel.png", {92, 495}, {.scale = 0});
  raincoatItems = scene.addChild(std::make_unique<ItemPanel>(panelOptions(), scene.adPopup));
  doneButton = scene.addSprite("QOX_done_btn.png", {171, 761}, {.visible = false});
  doneParticle = scene.addParticles("doneParticles.plist", parkPos, {.visible = false});
  raincoatFlyer = scene.addChild(std::make_unique<Sprite>(), parkPos, {.visible = false});
}

void Raincoat::start() {
  scene.tray.slideOut(kSecondPage, 0);
  // The page's fourth tool starts after 4 * 0.25 = 1 s and takes 0.25 s to leave, so the tray's
  // place is free at 1.25 s.
  scene.busyAnchor->run(delay(1.3f), [this] { open(); });
}

void Raincoat::open() {
  sidePanel->run(scaleTo(0.4f, 1, Ease::BackOut));
  raincoatItems->open(itemsOf(kRaincoats), panelOpening(kItemScale, 1.4f));
  scene.touchmanage.after(1.5f);
  scene.stepNo = Step::Raincoat;
}

void Raincoat::tap() {
  // Items are numbered from 1, and 0 means that no thumbnail was touched.
  if (const int raincoat = raincoatItems->itemAt(scene.touchPoint)) {
    if (raincoatItems->locked(raincoat)) return scene.adPopup->open();
    tryOn(raincoat);
  } else if (raincoatItems->turnPageAt(scene.touchPoint)) {
    scene.lockFor(1.3f);
  } else if (doneButton->visible() && doneButton->contains(scene.touchPoint)) {
    close();
  }
}

void Raincoat::tryOn(int raincoat) {
  scene.lockFor(0.84f);
  playSound("starTouch.mp3");
  // Done stays hidden during the flight, so the panel cannot close before the raincoat is on.
  doneButton->setVisible(false);

  const Sprite* thumb = raincoatItems->thumb(raincoat);
  doneParticle->setPosition(thumb->position());
  doneParticle->run(show(), moveTo(0.5f, kFlightEnd), hide(), moveTo(0.01f, parkPos));
  raincoatFlyer->setTexture(thumb->texture());
  raincoatFlyer->setPosition(thumb->position());
  raincoatFlyer->run(show(), spawn(moveTo(0.5f, kFlightEnd), scaleTo(0.5f, 1.5f)), hide(), [this, raincoat] {
    scene.toolEndParticle(kBody);
    doneButton->setVisible(true);
    wearRaincoat(*scene.girlSkeleton, raincoat);
  });
}

void Raincoat::close() {
  scene.beginStep(Step::Nothing);
  doneButton->setVisible(false);
  raincoatItems->Next_Move();
  raincoatItems->hideArrows();
  sidePanel->run(delay(0.1f), scaleTo(0.3f, 0, Ease::BackOut), [this] { scene.viewComplete_Particle(); });
}

}  // namespace quillmere::rain_makeover

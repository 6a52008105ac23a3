/*
 * Puts the chosen lipstick, eyelashes or blush on two faces at once: the close-up in the pop-up
 * and the girl's skeleton. Taps go to the category panel, whose current category decides in
 * `apply` which sprite and slots change. A choice offers Done, and `PhaseDone` closes the pop-up
 * and moves the tray on.
 */
#include "levels/rain_makeover/makeup.h"

#include "levels/rain_makeover/girl_makeup.h"

namespace quillmere::rain_makeover {

void Makeup::open() {
  scene.panel.bringInButtons(kMakeupCategories, 0, 0.4f);
  scene.touchmanage.after(1.6f);
  scene.stepNo = Step::Makeup;
}

void Makeup::tap() {
  using enum CategoryPanel::Tap::On;
  const auto [on, item] = scene.panel.tap(1.7f);
  if (on == Item) apply(item);
  if (on == PhaseDone) close();
}

void Makeup::apply(int item) {
  const auto putOn = [&](Sprite* closeUp, NumberedName pictures, NumberedName slots) {
    closeUp->setPicture(pictures(item));
    closeUp->setVisible(true);
    wearOnly(*scene.girlSkeleton, slots, item);
    scene.toolEndParticle(closeUp->position(), Burst::ItemChosen);
  };
  const Face& face = scene.face;
  if (scene.panel.itemCategory == kLipstick) {
    putOn(face.closeUpLips, "QOX_Lipstick_use_%d.png", "Lips_use_%d");
  } else if (scene.panel.itemCategory == kEyelashes) {
    putOn(face.closeUpEyelash, "QOX_Eyelash_use_%d.png", "Eyelash_use_%d");
    scene.girlSkeleton->hideSlots({"G_normal_eyelash"});
  } else {
    putOn(face.closeUpBlush, "QOX_Blush_use_%d.png", "Blush_use_%d");
  }
  scene.panel.offerDone();
}

void Makeup::close() {
  scene.panel.sendAwayButtons(0.4f);
  scene.girlSkeleton->hideSlots({"Dirt_makeup"});
  scene.girlSkeleton->play("Normal_standing");
  // Makeup has no tool of its own in the tray, so the tissue, 3, goes dark here and the shoes, 4,
  // light up.
  scene.closePopUp(scene.face.closeUpLayer, 1.1f, 1.3f, scene.tray.movingOnFrom(kTissue));
  scene.askForTap({88, 313}, 1.4f);
  scene.stepNo = Step::PickTool;
}

}  // namespace quillmere::rain_makeover

/*
 * Lets the player drag the dress from the tray to her body, and swaps her clothes when it gets
 * there. `offer` has to come first, since it lays the drop zone on `kBody` and sets the step in
 * which a tool can be picked. Moves then go to `NewDressTool`, and a finger lifted too early goes
 * to `release`.
 */
#include "levels/rain_makeover/dress.h"

#include "levels/rain_makeover/girl_makeup.h"

namespace quillmere::rain_makeover {
namespace {

constexpr Vec2 kFromDress{91, 444}, kToGirl{498, 474};

}  // namespace

void Dress::offer(float wait) {
  scene.placeTarget(kBody, 3.2f);
  scene.askForDrag(kFromDress, kToGirl, wait);
  scene.stepNo = Step::PickTool;
}

void Dress::start() {
  Sprite* dress = scene.carry(scene.tray.held());
  dress->setVisible(true);
  dress->setScale(1.5f);
  scene.stepNo = Step::DressHeld;
}

void Dress::NewDressTool() {
  Sprite* dress = scene.carry(scene.tray.held());
  if (!dress->overlaps(scene.dropTarget)) return;
  dress->run(jumpTo(0.5f, kBody, 110), hide(), scene.tray.movingOnFrom(kDress), [this] { wear(); });
  scene.hintHand->HandTapEffect(scene.tray.toolThumbs[kRaincoat]->position(), 0.6f);
  // Leaving `DressHeld` at once keeps further moves and the lifted finger from handling the dress
  // while it is still flying.
  scene.stepNo = Step::PickTool;
}

void Dress::wear() {
  scene.toolEndParticle(kBody);
  scene.girlSkeleton->hideSlots({"Old_pant_back", "Old_pant_S1", "Old_pant_S2", "Old_ready_dress"});
  scene.girlSkeleton->showSlots({"G_new_d_right_sleeve", "G_new_dress_top", "G_new_d_left_sleeve"});
  // Opened last, so that no new touch is taken before the clothes have changed.
  scene.touchLock = false;
}

void Dress::release() {
  scene.tray.releaseTool();
  scene.hintHand->OneWayHandMove(kFromDress, kToGirl, 0.5f);
}

}  // namespace quillmere::rain_makeover

/*
 * Mends the goggles in a pop-up: one tap opens it, two more change the picture, and then the
 * screwdriver is dragged in. awaitTap readies the target, hint and step for each mending tap but
 * leaves the lock to its caller. When the screw is done, the skeleton's goggles are exchanged, the
 * pop-up shuts and the grooming starts.
 */
#include "levels/surprise/goggles_repair.h"

#include "levels/surprise/cleaning_decoration_view.h"

namespace quillmere::surprise {
namespace {

constexpr Target kOnFace{{464.9f, 717.72f}, 3}, kInPopUp{{435.2f, 566.5f}, 3};
// After each tap.
constexpr Numbered<const char*, 2> kMended{{"Goggle_2_bdcvjexo.png", "Goggle_3_bdcvjexo.png"}};

}  // namespace

void GogglesRepair::build() {
  gogglesPopup = scene.addPopUp(kVeil, kPanelZ);
  gogglesPopup->addSprite("Popup_bdcvjexo.png", kScreenCentre);
  popupGoggle = gogglesPopup->addSprite("Goggle_1_bdcvjexo.png", kScreenCentre);
  popupScrew = gogglesPopup->addSprite("Screw_1_bdcvjexo.png", {417.79f, 591.06f});
}

void GogglesRepair::start() {
  scene.aimAt(kOnFace);
  scene.OneWayHand({{482.3f, 687.02f}});
  scene.stepNo = Step::TapGoggles;
  scene.touchLock = false;
}

void GogglesRepair::open() {
  if (!scene.tapsTarget()) return;
  scene.takeTouch(Step::Passing);
  gogglesPopup->run(scene.popOpen(), [this] { awaitTap(); });
  // awaitTap runs when the pop-up has opened, after about 1 second, so the step is set before the
  // lock opens at 1.2.
  scene.touchmanage.after(1.2f);
}

void GogglesRepair::awaitTap() {
  scene.aimAt(kInPopUp);
  scene.OneWayHand({{431.1f, 568.8f}});
  scene.stepNo = Step::MendGoggles;
}

void GogglesRepair::mend() {
  if (!scene.tapsTarget()) return;
  scene.takeTouch(Step::Passing);
  // The first tap makes tapCount 1 and shows Goggle_2; the second makes it 2 and shows Goggle_3,
  // which ends the tapping.
  popupGoggle->setPicture(kMended[++tapCount]);
  scene.ToolCompleteParticle({518.14f, 565.73f}, kLargeBurst, 0.1f);
  if (tapCount < kMended.count) {
    scene.busyAnchor->run(delay(0.5f), [this] { awaitTap(); });
    scene.touchmanage.after(0.7f);
    return;
  }
  // The lock is left to the screwdriver's arrival, which would open it under a finger that came earlier.
  scene.busyAnchor->run(delay(0.7f), [this] {
    scene.stepNo = Step::Screwdriver;
    scene.iconTool.bringInNext();
  });
}

void GogglesRepair::dragScrewdriver() {
  if (!scene.reachesTarget()) return;
  scene.acceptDrop(Step::Comb);
  scene.hintArrows[1]->park();
  // Screw_Animation starts actions of its own, so the pictures change while the next move already
  // runs.
  scene.iconTool.toolThumb->run(
      jumpTo(1, {496.36f, 664.25f}, 100), sound("JEX_Screw.mp3"), [this] { Screw_Animation(); },
      moveTo(1, {484.98f, 657.52f}), scene.iconTool.ToolOut());
  scene.ToolCompleteParticle({415.74f, 585.69f}, kSmallBurst, 2);

  const auto wearMendedGoggles = [this] {
    scene.boySkeleton->showSlots({"Goggle_Use_1"});
    scene.boySkeleton->hideSlots({"Goggle_Use_2"});
  };
  // The slots change before the pop-up shuts, so he already wears the mended goggles when it is
  // gone.
  gogglesPopup->run(delay(3.5f), wearMendedGoggles, scene.popShut(), [this] {
    scene.ToolCompleteParticle({487.42f, 716.19f}, kLargeBurst, 0);
    scene.grooming.start();
  });
}

void GogglesRepair::Screw_Animation() {
  scene.iconTool.toolThumb->run(repeat(2, animate({"Use_Jexo_2.png", "Screw_Driver_2_bdcvjexo.png"}, 0.25f)));
  popupScrew->run(animate({"Screw_1_bdcvjexo.png", "Screw_2_bdcvjexo.png", "Screw_3_bdcvjexo.png"}, 0.33f));
}

}  // namespace quillmere::surprise

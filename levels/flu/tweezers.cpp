/*
 * Runs the two drags that each germ needs. drag() reaches a germ and pulls it out, and offerGerm()
 * then waits for a touch. pickUpGerm() starts the second drag, which ends either in PlateTool(),
 * when the plate is reached, or in releaseGerm(), which flies back and offers the germ again.
 * germIndex carries the choice through all these steps, and goOn() asks for another germ or closes
 * the stage.
 */
#include "levels/flu/tweezers.h"

#include <utility>

#include "levels/flu/flu_view.h"

namespace quillmere::flu {
namespace {

struct Germ {
  Vec2 inNose;
  Vec2 germLift;  // Where the tweezers stand when their tip is on it.
  Vec2 onPlate;
};

constexpr Numbered<Germ, 3> kGerms{{{{293, 524}, {295, 591}, {643, 259}},
                                    {{418, 541}, {423, 611}, {695, 239}},
                                    {{278, 572}, {280, 634}, {650, 214}}}};

constexpr Vec2 kPlatePlace{665, 240}, kOffStage{1000, 0};

}  // namespace

PluckerTool::PluckerTool(FluView& owner) : MedicalTool(owner, {.body = {0, 110}, .tip = {0, 45}}) {}

void PluckerTool::build() {
  plate = scene.addSprite("QMFM_Plate.png", kPlatePlace + kOffStage);
  // The germs on the plate are built at their final places and stay hidden, while the plate itself
  // waits 1000 to the right.
  for (int germ : kGerms.numbers()) {
    plateGerms[germ] =
        scene.addSprite(format("QMFM_InP_Germs_%d.png", germ), kGerms[germ].onPlate, {.visible = false});
    germSpots[germ] = scene.addMarker(kGerms[germ].inNose);
  }
}

void PluckerTool::drag() {
  const std::optional<Target> spot = reach(carry(scene.dropTarget));
  if (!spot) return;
  germIndex = spot->number;
  // The spot counts as finished as soon as it is reached, not when its germ is laid down, so
  // openTargets() no longer lists it during the carry.
  spot->sprite->setOpacity(kWornDown);

  const Action tug = sequence(sound("tweezers_close.mp3"), rotateTo(0.2f, -2), rotateTo(0.2f, 2));
  scene.toolInUse->run(
      hopTo(kGerms[germIndex].germLift), [this] { pullOutGerm(); }, repeat(3, tug),
      [this] { scene.burstAt(kGerms[germIndex].inNose); }, rotateTo(0.1f, 0), [this] { offerGerm(); });
  // The exchange returns the old flag, so only the first germ calls the plate in. It then stays
  // for the other two.
  if (!std::exchange(plateCalled, true))
    plate->run(delay(1.5f), sound("ToolCome.mp3"), moveBy(0.2f, -kOffStage, Ease::BackOut));
}

void PluckerTool::pullOutGerm() {
  scene.toolInUse->setPicture(format("QMFM_Placker_Use_%d.png", germIndex));
  scene.boySkeleton->setSlotAlpha(format("Germs_%d", germIndex), 0);
  playSound(format("germsOut_%d.mp3", germIndex));
}

void PluckerTool::offerGerm() {
  scene.showWay(scene.toolInUse, plate);
  scene.stepNo = Step::PickGerm;
}

void PluckerTool::pickUpGerm() {
  if (!scene.toolInUse->contains(scene.touchPoint)) return;
  scene.stepNo = Step::GermHeld;
  scene.hintHand->Tap_Sound();
  scene.hintArrows[1]->ArrowIndication(plate->position());
}

// The step is Busy during the flight back, and offerGerm() sets PickGerm again only on arrival.
void PluckerTool::releaseGerm() {
  scene.stepNo = Step::Busy;
  scene.hideArrows();
  scene.toolInUse->run(flyTo(kGerms[germIndex].germLift), [this] { offerGerm(); });
}

void PluckerTool::PlateTool() {
  if (!carry(scene.dropTarget)->overlaps(plate)) return;
  scene.toolArrived();
  scene.toolInUse->run(
      hopTo(plate->position() + Vec2{0, 50}), [this] { layGermDown(); }, rotateTo(0.2f, -2),
      sound("tweezers_close.mp3"), rotateTo(0.2f, 2), [this] { scene.burstAt(plate->position()); },
      rotateTo(0.1f, 0), scene.backToTray(), delay(0.3f), [this] { goOn(); });
}

// The empty tweezers and the germ on the plate appear in the same step, so the germ seems to
// change place.
void PluckerTool::layGermDown() {
  scene.toolInUse->setPicture(kHeldPicture(kTweezers));
  plateGerms[germIndex]->setVisible(true);
}

void PluckerTool::goOn() {
  if (openTargets().empty()) return scene.ToolOut(Closing::Plate, 0);
  scene.HandMethod(kTweezers);
}

void PluckerTool::sendPlateAway(float wait, Action then) {
  const Action leave = moveBy(1, kOffStage, Ease::BackIn);
  plate->run(delay(wait), sound("ToolCome.mp3"), leave, std::move(then));
  // The germs are not children of the plate, so they need the same move after the same wait. Only
  // the plate carries the follow-up, which therefore runs once.
  for (Sprite* germ : plateGerms) germ->run(delay(wait), leave);
}

}  // namespace quillmere::flu

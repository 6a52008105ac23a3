/*
 * Leads the child through the stages in order: offerStage() makes the current button tappable, the
 * tap goes to Kitchen::startStage(), and finishStage() greys the button and moves on. Finishing
 * does not offer the next stage; that takes offerStage() or slideIn().
 */
#include "levels/cooking/step_panel.h"

#include "levels/cooking/kitchen.h"

namespace quillmere::cooking {
namespace {

constexpr float kWaitingX = -420;
constexpr Numbered<float, 5> kButtonY{{708, 608, 508, 410, 315}};

}  // namespace

void StepPanel::build(NumberedName buttonPicture, NumberedName donePicture) {
  greyPicture = donePicture;
  nodes = {scene.addSprite("FMV_panel.png", {kWaitingX, 512})};
  for (int i : stepButtons.numbers()) {
    stepButtons[i] = scene.addSprite(buttonPicture(i), {kWaitingX, kButtonY[i]});
    nodes.push_back(stepButtons[i]);
  }
}

void StepPanel::slideIn() {
  ToolCome(nodes, kShortSlide);
  scene.run(delay(kSlideSeconds), [this] { offerStage(); });
}

void StepPanel::makeWayFor(Action next, float wait) {
  scene.run(
      delay(0.1f), [this] { ToolOut(nodes, -kShortSlide); }, delay(wait), std::move(next));
}

void StepPanel::offerStage() {
  if (stage == Stage::Done) return;
  // The hint follows the buttons down: y is 675 for stage 1 and 275 for stage 5.
  scene.offerTap(stepButtons[number()], {110, 775 - 100.0f * number()}, [this] { scene.startStage(stage); });
}

void StepPanel::finishStage() {
  // The picture is changed first, because number() is read from `stage` and would already mean the
  // next button.
  stepButtons[number()]->setPicture((*greyPicture)(number()));
  stage = static_cast<Stage>(number() + 1);
}

}  // namespace quillmere::cooking

/*
 * Turns finger moves into gradual progress. Each drag() rubs every open target under the probe,
 * and a rub shifts the target's opacity, fills the bar and starts sound, particles and animation.
 * Once no target is open, complete() stops the effects, sends the tool home and opens the next
 * stage.
 */
#include "levels/flu/rubbing_tool.h"

#include <utility>

#include "levels/flu/flu_view.h"

namespace quillmere::flu {
namespace {

// A target counts as finished a little before its opacity reaches the end.
constexpr int kNearlyWornDown = 15, kNearlyFilledUp = 245;
// At 240 rubs a slot loses only 0.48, so wearSlot() clears the rest at the finish.
constexpr float kSlotWear = 0.002f;

}  // namespace

void RubbingTool::addParticle(const std::string& file, Vec2 onTool, int z) {
  particle = scene.toolInUse->addParticles(file, onTool, {.z = z, .visible = false});
  particle->setDuration(kEndless);
}

void RubbingTool::pickUp() {
  showArrows();
  scene.progressFrame->ProgressPanel_Come();
}

const Sprite* RubbingTool::probe() { return carry(scene.dropTarget); }

void RubbingTool::drag() {
  const Sprite* tip = probe();
  for (const Target& target : openTargets())
    if (tip->overlaps(target.sprite)) rub(target);
  // The list is asked for afresh, because rub() may just have finished the last target.
  if (openTargets().empty()) complete();
}

void RubbingTool::rub(const Target& target) {
  showParticle(target.number);
  scene.playThrottled(rubbing.sound, rubbing.throttle);
  // The exchange starts the animation on the first rub only; letGo() rearms it.
  if (const auto& frames = rubbing.frames; frames && !std::exchange(toolAnimOn, true))
    scene.toolInUse->run(forever(animate({(*frames)(1), (*frames)(2)}, rubbing.frameTime)));
  scene.progressFrame->fill(rubbing.barStep);

  const bool finished = advance(*target.sprite);
  if (finished) {
    scene.hintArrows[target.number]->park();
    scene.burstAt(target.sprite->position(), kSmallBurst, rubbing.burstScale);
  }
  onRubbed(target.number, finished);
}

bool RubbingTool::advance(Sprite& target) const {
  const int opacity = target.opacity() + rubbing.step;
  const bool fills = rubbing.step > 0;
  const bool finished = fills ? opacity >= kNearlyFilledUp : opacity <= kNearlyWornDown;
  const Opacity end = fills ? kFilledUp : kWornDown;
  // The value must snap to the exact end, since unfinished() compares for equality: 17 less 2
  // gives 15, which is stored as 0.
  target.setOpacity(finished ? end : static_cast<Opacity>(opacity));
  return finished;
}

void RubbingTool::wearSlot(const std::string& slot, bool finished) {
  scene.boySkeleton->setSlotAlpha(slot, finished ? 0 : scene.boySkeleton->slotAlpha(slot) - kSlotWear);
}

void RubbingTool::letGo() {
  hideParticle();
  scene.stopToolSound();
  if (!std::exchange(toolAnimOn, false)) return;
  scene.toolInUse->stopActions();
  scene.toolInUse->setPicture(kHeldPicture(scene.pickedTool));
}

void RubbingTool::complete() {
  scene.stepNo = Step::Busy;
  // This must come before the flight home, which its stopActions() would otherwise cancel.
  letGo();
  scene.progressFrame->setPercentage(100);
  scene.progressFrame->ProgressPanel_Go(0.5f);
  onComplete();
  scene.toolInUse->run(scene.backToTray(), [this] { openNextStage(); });
}

}  // namespace quillmere::flu

/*
 * Carries one prop at a time, as the current errand describes it. offer() stores the errand and
 * shows the hint, pick() notes the home position, and drag() calls onDrop at the target. release()
 * flies the prop home and waits for the next pick, while pour() goes home and then runs the
 * caller's action.
 */
#include "levels/cake/carrying.h"

#include "levels/cake/cake_making_view.h"

namespace quillmere::cake {

void Carrying::offer(Errand next) {
  errand = std::move(next);
  awaitPick();
}

void Carrying::awaitPick() {
  scene.hintCarry(tool()->position() + Vec2{0, errand.hintLift});
  scene.stepNo = Step::PickTool;
}

void Carrying::pick() {
  if (!scene.takeTap(tool(), Step::ToolHeld)) return;
  errand.prop.shadow->setVisible(false);
  scene.homePos = tool()->position();
}

void Carrying::drag() {
  if (scene.carryToDropZone(tool(), errand.lift)) errand.onDrop();
}

void Carrying::release() {
  scene.stepNo = Step::Busy;
  tool()->run(goHome(), [this] { awaitPick(); });
}

// The shadow is captured itself, so the action doesn't depend on which errand is current when it
// ends.
Action Carrying::goHome() {
  return sequence(scene.flyHome(), [shadow = errand.prop.shadow] { shadow->setVisible(true); });
}

void Carrying::pour(const Pour& how, Action onHome) {
  // The values are copied because these steps run later, when the caller's Pour may be gone.
  const auto startFlow = [this, stream = how.stream, file = how.sound] {
    if (stream) scene.startFlow(*stream, file);
  };
  const auto stopFlow = [this, stream = how.stream, burstAt = how.burstAt] {
    if (stream) scene.stopFlow(*stream);
    scene.ToolCompleteParticle(burstAt);
  };
  tool()->run(hopTo(how.point), rotateTo(0.5f, how.angle), startFlow, how.whileTipped, stopFlow,
              rotateTo(0.5f, 0), goHome(), std::move(onHome));
}

ParticleSystem* addStream(Node& parent, const std::string& file, Vec2 position) {
  ParticleSystem* stream = parent.addParticles(file, position, {.visible = false});
  stream->setDuration(kEndless);
  return stream;
}

}  // namespace quillmere::cake

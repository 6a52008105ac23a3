/*
 * Gives the tools their shared handling: carry() brings the tool to the finger, and reach() tests
 * it against the open targets.
 */
#include "levels/flu/medical_tool.h"

#include "levels/flu/flu_view.h"

namespace quillmere::flu {

std::vector<MedicalTool::Target> MedicalTool::openTargets() const { return {{1, scene.dropTarget}}; }

void MedicalTool::showArrows() {
  // The target's number picks its arrow, so it must lie between 1 and 3.
  for (const auto& [number, sprite] : openTargets())
    scene.hintArrows[number]->ArrowIndication(sprite->position());
}

Sprite* MedicalTool::carry() {
  scene.toolInUse->setPosition(scene.touchPoint + hold.body);
  return scene.toolInUse;
}

Sprite* MedicalTool::carry(Sprite* sensor) {
  carry();
  sensor->setPosition(scene.touchPoint + hold.tip);
  return sensor;
}

std::optional<MedicalTool::Target> MedicalTool::reach(const Sprite* probe) {
  for (const Target& target : openTargets()) {
    if (!probe->overlaps(target.sprite)) continue;
    // This turns the scene busy, so one pick-up reaches a target only once.
    scene.toolArrived();
    return target;
  }
  return std::nullopt;
}

}  // namespace quillmere::flu

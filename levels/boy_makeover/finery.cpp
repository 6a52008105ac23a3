/*
 * Handles the perfume, which rubs over the face until the bar is full, and the goggles, which jump
 * into place once they touch the probe. `markGogglesPlace` must have moved the probe there first,
 * as `pickTool` does.
 */
#include "levels/boy_makeover/finery.h"

#include "levels/boy_makeover/boy_make_over.h"

namespace quillmere::boy_makeover {

void Finery::build() {
  scene.addTool(kPerfume);
  scene.addToolParticle(kPerfume, "QEW_color_spray.plist", {43, 132});
  scene.addTool(kGoggles);
}

void Finery::PerfumeMove() {
  if (scene.carryTool()->box().intersects(kFaceZone) && scene.rub()) scene.panel.finishRubbing(1.5f);
}

void Finery::markGogglesPlace() { scene.toolProbe->setPosition({315, 537}); }

void Finery::GogglesMove() {
  if (!scene.carryTool()->overlaps(scene.toolProbe)) return;
  scene.stepNo = Step::Busy;
  Intersects_Sound();
  // After the 0.5 s jump the sprite gives way to the boy's own slot.
  scene.held()->run(jumpTo(0.5f, {371, 578}, 100), hide(), [this] {
    scene.boy->showSlots({"Goggles"});
    scene.panel.sendAwayLastPage();
  });
  scene.run(delay(1.1f), [this] {
    scene.panel.tickOff();
    scene.ViewCompleteParticle();
  });
}

}  // namespace quillmere::boy_makeover

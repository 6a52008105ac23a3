/*
 * Brings the comb and then the ice bag to the boy's head. Each drag ends as soon as the target is
 * reached, and a scripted run does the work, hides the slot it cures and takes the tool out. The
 * comb's run then aims at the forehead and brings in the ice bag, whose run leads to the goggles.
 */
#include "levels/surprise/grooming.h"

#include "levels/surprise/cleaning_decoration_view.h"

namespace quillmere::surprise {
namespace {

constexpr Target kHair{{493.57f, 805.23f}}, kForehead{{520.19f, 768.38f}};

}  // namespace

void Grooming::build() {
  icebagParticle =
      scene.addParticles("Icebag_particle.plist", {515.07f, 768.38f}, {.z = kPanelZ, .visible = false});
}

void Grooming::start() {
  scene.aimAt(kHair);
  scene.iconTool.bringInNext();
}

void Grooming::dragComb() {
  if (!scene.reachesTarget()) return;
  scene.acceptDrop(Step::IceBag);
  const Action strokes =
      sequence(sound("comb.mp3"), moveTo(0.5f, {392.19f, 814.44f}), moveTo(0.5f, {533.5f, 823.65f}),
               sound("comb.mp3"), moveTo(0.5f, {405.5f, 751.5f}));
  const auto tidyHair = [this] { scene.boySkeleton->hideSlots({"Hair_02"}); };
  const auto offerIceBag = [this] {
    scene.aimAt(kForehead);
    scene.iconTool.bringInNext();
  };
  // The jump of 1 second and three strokes of 0.5 make 2.5, when the hair turns tidy and the burst
  // is due.
  scene.iconTool.toolThumb->run(jumpTo(1, {533.5f, 858.96f}, 100), strokes, tidyHair,
                                scene.iconTool.ToolOut(), offerIceBag);
  scene.ToolCompleteParticle({498.69f, 805.23f}, kSmallBurst, 2.5f);
}

void Grooming::dragIceBag() {
  if (!scene.reachesTarget()) return;
  scene.acceptDrop(Step::PickGogglesOffFace);
  const auto cureBump = [this] { scene.boySkeleton->hideSlots({"Bump"}); };
  scene.iconTool.toolThumb->run(jumpTo(1, {518.14f, 792.18f}, 100), sound("IceBag.mp3"), delay(1), cureBump,
                                scene.iconTool.ToolOut(), [this] { scene.goggles.hintToTable(); });
  icebagParticle->run(delay(1), show(), delay(1), hide());
  scene.ToolCompleteParticle({518.14f, 782.2f}, kSmallBurst, 2.5f);
  // The lock opens by time and does not wait for the hint at the end of the tool's run.
  scene.touchmanage.after(2.7f);
}

}  // namespace quillmere::surprise

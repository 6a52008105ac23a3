/*
 * Counts rubs on two spots and feeds them into one progress bar until the towel's step is done.
 * start aims the targets and brings in the tool, rub handles the spots in reach, and finish clears
 * up and hands over to gogglesRepair. Targets, arrows and rub counts share the same spot numbers.
 */
#include "levels/surprise/towel.h"

#include "levels/surprise/cleaning_decoration_view.h"

namespace quillmere::surprise {
namespace {

struct Spot {
  Target target;
  const char* slot;
};

constexpr Numbered<Spot, 2> kSpots{{
    {.target = {{444.42f, 675.5f}}, .slot = "Face_Dust_2"},
    {.target = {{518.14f, 670.13f}}, .slot = "Face_Dust_1"},
}};

// One spot fills about half of the bar, so both have to be wiped.
constexpr int kRubsToClean = 123;
// A rub adds about 0.41, so the bar passes 97 at rub 238: 123 on one spot and 115 on the other, or
// 119 on each.
constexpr double kPercentPerRub = 100.0 / 245, kDonePercent = 97;
constexpr float kFadePerRub = 0.0001f;

}  // namespace

void Towel::build() {
  progressFrame = ProgressPanel::addTo(scene, {-455, 512}, {.z = 10});
  rubSoundGuard = scene.addChild(std::make_unique<Node>());
}

void Towel::start() {
  // Aimed first, because the tool's hint puts an arrow over each target.
  for (int spot : kSpots.numbers()) scene.aimAt(kSpots[spot].target, spot);
  scene.iconTool.bringInNext();
}

bool Towel::isClean(int spot) const { return rubs[spot] == kRubsToClean; }

void Towel::rub() {
  for (int spot : kSpots.numbers()) {
    if (isClean(spot) || !scene.reachesTarget(spot)) continue;
    rubSpot(spot);
    if (progressFrame->percentage() >= kDonePercent) return finish();
  }
}

void Towel::rubSpot(int spot) {
  scene.playThrottled("ZIQ_towel.mp3", 1, *rubSoundGuard);
  progressFrame->fill(kPercentPerRub);
  const char* slot = kSpots[spot].slot;
  scene.boySkeleton->setSlotAlpha(slot, scene.boySkeleton->slotAlpha(slot) - kFadePerRub);

  ++rubs[spot];
  if (!isClean(spot)) return;
  clearSpot(spot);
  scene.ToolCompleteParticle(kSpots[spot].target.position, kSmallBurst, 0.1f);
}

void Towel::clearSpot(int spot) {
  scene.hintArrows[spot]->park();
  scene.boySkeleton->hideSlots({kSpots[spot].slot});
}

void Towel::finish() {
  // The bar can be done before a spot has had its 123 rubs, so both are cleared here.
  for (int spot : kSpots.numbers()) clearSpot(spot);
  audio().stop(scene.loopSoundId);
  progressFrame->setPercentage(100);
  progressFrame->ProgressPanel_Go(0.5f, Ease::BackOut);
  scene.ToolCompleteParticle({475.14f, 687.78f}, kLargeBurst, 0.1f);

  scene.iconTool.toolHeld = false;
  scene.iconTool.toolThumb->run(scene.iconTool.ToolOut());
  scene.stepNo = Step::Passing;
  // As long as ToolOut takes, so the towel has left before the next activity starts.
  scene.busyAnchor->run(delay(1.5f), [this] { scene.gogglesRepair.start(); });
}

}  // namespace quillmere::surprise

/*
 * Carries the last two tools to the mouth, where reaching the drop zone starts a fixed sequence
 * that needs no more touches. The medicine shrinks away and then offers the glass; the glass
 * empties, flies home and closes the last row.
 */
#include "levels/flu/remedies.h"

#include "levels/flu/flu_view.h"

namespace quillmere::flu {

MedicineTool::MedicineTool(FluView& owner) : MedicalTool(owner, {.body = {0, 50}, .tip = {0, 50}}) {}

// The medicine is used up, so its tile stays bare.
void MedicineTool::drag() {
  if (!reach(carry())) return;
  scene.toolInUse->run(
      hopTo(kMouth - Vec2{0, 30}), scene.boyPlays("Happy"), sound("QOJ-drinking.mp3"),
      spawn(moveTo(0.5f, kMouth), scaleTo(0.5f, 0)), hide(), [this] { swallowed(); }, delay(0.6f),
      scene.offer(kGlass), [this] { scene.CoughSound.cancel(); });
}

void MedicineTool::swallowed() {
  scene.boySkeleton->play("Normal");
  // The glass uses the same sprite, which would otherwise stay shrunk to nothing.
  scene.toolInUse->setScale(1);
  scene.burstAt(kMouth);
}

GlassTool::GlassTool(FluView& owner) : MedicalTool(owner, {.body = {0, 80}, .tip = {0, 80}}) {}

void GlassTool::build() {
  constexpr Vec2 kFromTheBottom{1, 0}, kInHeightOnly{0, 1};
  glassWater = scene.toolInUse->addChild(
      std::make_unique<ProgressBar>("QMFM_Water_Glass_2.png", kFromTheBottom, kInHeightOnly), {51, 80},
      {.z = -1, .visible = false});
  glassWater->setPercentage(100);
}

void GlassTool::pickUp() {
  glassWater->setVisible(true);
  showArrows();
}

void GlassTool::drag() {
  if (!reach(carry())) return;
  scene.toolInUse->run(
      hopTo({340, 446}), [this] { startDrinking(); }, delay(2), scene.backToTray(),
      [this] { scene.ToolOut(Closing::LastRow, 0); });
  // This runs beside the sequence above. The hop takes 0.5 s and the wait 2, so the water runs out
  // at 2 s, after the drinking sound has started and before the glass leaves at 2.5.
  glassWater->run(progressTo(2, 0), [this] { stopDrinking(); });
}

void GlassTool::startDrinking() {
  scene.boySkeleton->play("Happy");
  scene.loopSoundId = audio().loop("drink.mp3");
}

void GlassTool::stopDrinking() {
  audio().stop(scene.loopSoundId);
  scene.boySkeleton->play("Normal");
  scene.burstAt(kMouth);
}

}  // namespace quillmere::flu

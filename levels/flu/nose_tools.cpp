/*
 * Sets up four tools that rub the nose and the clamp that opens it. The four differ mainly in the
 * Rubbing settings they pass to their base, which moves the tool, changes the markers' opacity and
 * fills the bar. The overrides here add which slot pales, which particles show and which stage
 * follows. The water, the trimmer and the spray share the scene's two nostril markers, so each
 * depends on the opacity it finds there, while the tissue has markers of its own.
 */
#include "levels/flu/nose_tools.h"

#include "levels/flu/flu_view.h"

namespace quillmere::flu {
namespace {

constexpr Rubbing kWiping{.hold = {.body = {0, 80}, .tip = {0, 80}},
                          .step = -2,
                          .barStep = 0.408,
                          .sound = "Tissue_SFX.mp3",
                          .throttle = 0.79f,
                          .burstScale = 0.7f};

// Sized for the longest job: the spray needs 245 rubs a nostril to get from 0 to 245, and 490 rubs
// make 99.98 per cent. Wearing down from 255 to 15 takes 480 rubs, or about 97.9, and complete()
// sets the bar to 100 for the rest.
constexpr double kNostrilBarStep = 0.20405;

constexpr Rubbing kRinsing{.hold = {.body = {0, 100}, .tip = {0, 175}},
                           .step = -1,
                           .barStep = kNostrilBarStep,
                           .sound = "ZUK_pipe_water.mp3",
                           .throttle = 2.11f,
                           .frames = NumberedName("QMFM_ToolUseFram_4_%d.png"),
                           .frameTime = 0.3f};

constexpr Rubbing kTrimming{.hold = {.body = {0, 100}, .tip = {0, 167}},
                            .step = -1,
                            .barStep = kNostrilBarStep,
                            .sound = "Trimmer.mp3",
                            .throttle = 4.02f,
                            .frames = NumberedName("QMFM_ToolUseAnim_8_%d.png"),
                            .frameTime = 0.2f};

constexpr Rubbing kSpraying{.hold = {.body = {0, 100}, .tip = {85, 175}},
                            .step = 1,
                            .barStep = kNostrilBarStep,
                            .sound = "cleaningSpray.mp3",
                            .throttle = 0.84f,
                            .frames = NumberedName("QMFM_ToolUse_9_%d.png"),
                            .frameTime = 0.3f};

// Water that goes into one nostril comes out of the other.
constexpr Numbered<Vec2, 2> kOutflows{{{379, 581}, {307, 584}}};
// The order must follow nostrilMarkers, as the nostril's number picks the slot.
constexpr Numbered<const char*, 2> kHairSlots{{"Left_Hair", "Right_Hair"}};

}  // namespace

TissueTool::TissueTool(FluView& owner) : RubbingTool(owner, kWiping) {}

void TissueTool::build() {
  dustMarkers = {{scene.addMarker({359, 545}), scene.addMarker({317, 551})}};
  addParticle("QMFM_TissueDust_V4.plist", {45, 46});
}

// This replaces the base's version, so it has to call the progress panel itself; the arrows are
// left out.
void TissueTool::pickUp() {
  playSound("paper_pick_up.mp3");
  scene.progressFrame->ProgressPanel_Come();
}

void TissueTool::onRubbed(int dust, bool finished) { wearSlot(format("Nose_Dust_%d", dust), finished); }

void TissueTool::openNextStage() { scene.ToolCome(Opening::Clamp, 0.3f); }

ClampTool::ClampTool(FluView& owner) : MedicalTool(owner, {.body = {0, 80}, .tip = {0, 80}}) {}

void ClampTool::pickUp() { playSound("Tap_Tamsk.mp3"); }

// The clamp stays on the nose until the close-up hides it, and never returns to its tile.
void ClampTool::drag() {
  // The clamp's own sprite is the probe here, not a tip.
  if (!reach(carry())) return;
  scene.toolInUse->run(hopTo({338, 520}), [this] {
    scene.burstAt(scene.dropTarget->position(), kBigBurst);
    scene.ToolCome(Opening::CloseUp, 0.5f);
  });
}

WaterTool::WaterTool(FluView& owner) : RubbingTool(owner, kRinsing) {}

// The streams belong to the scene, not to the held tool, and the base's `particle` stays null.
// That is why showing and hiding are both overridden: the base versions would dereference it.
void WaterTool::build() {
  for (int nostril : waterParticles.numbers()) {
    waterParticles[nostril] = scene.addParticles(format("QMFM_WaterParticleNew_%d.plist", nostril),
                                                 kOutflows[nostril], {.visible = false});
    waterParticles[nostril]->setDuration(kEndless);
  }
  waterParticles[2]->setScale({-1, 1});
}

std::vector<MedicalTool::Target> WaterTool::openTargets() const {
  return unfinished(scene.nostrilMarkers, kWornDown);
}

void WaterTool::showParticle(int nostril) {
  // Only one stream may run. If the jet touches both open nostrils in one move, they are rubbed in
  // order and the second one's stream stays on.
  hideParticle();
  waterParticles[nostril]->setVisible(true);
}

void WaterTool::hideParticle() {
  for (ParticleSystem* stream : waterParticles) stream->setVisible(false);
}

// The tools that follow reach less far up and down than the jet.
void WaterTool::onComplete() { scene.dropTarget->setScale(2); }

void WaterTool::openNextStage() { scene.ToolOut(Closing::FirstRow, 0.3f); }

TrimerTool::TrimerTool(FluView& owner) : RubbingTool(owner, kTrimming) {}

void TrimerTool::build() { addParticle("QMFMHairCutParticleV4.plist", {50, 150}); }

// The rinse leaves both markers at 0, so they must be filled up again before this tool is offered;
// otherwise it would have no target at all.
std::vector<MedicalTool::Target> TrimerTool::openTargets() const {
  return unfinished(scene.nostrilMarkers, kWornDown);
}

void TrimerTool::onRubbed(int nostril, bool finished) { wearSlot(kHairSlots[nostril], finished); }

void TrimerTool::openNextStage() { scene.ToolOut(Closing::SecondRow, 0.3f); }

SprayTool::SprayTool(FluView& owner) : RubbingTool(owner, kSpraying) {}

void SprayTool::build() { addParticle("QMFMSprayParticleV4.plist", {58, 168}); }

std::vector<MedicalTool::Target> SprayTool::openTargets() const {
  // This tool counts upwards from the 0 at which the trimmer stops, so a marker is open until it
  // holds 255.
  return unfinished(scene.nostrilMarkers, kFilledUp);
}

void SprayTool::openNextStage() { scene.ToolOut(Closing::CloseUp, 0.3f); }

}  // namespace quillmere::flu

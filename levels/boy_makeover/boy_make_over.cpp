/*
 * Runs what all tools share as a state machine on `stepNo`. A tap on the mouth opens the pop-up,
 * and from then on `ToolCome` names the tool whose thumbnail may be touched. `pickTool` swaps the
 * thumbnail for the held sprite, and each move of the finger goes to the activity behind `toolNo`,
 * until the finger lifts or the activity makes the scene busy. The activities work back through
 * `rub`, `finishRubbing` and `takeTarget`, and whoever makes the scene busy must also see that a
 * later step opens it again, except at the level's end.
 */
#include "levels/boy_makeover/boy_make_over.h"

#include "bridges/zubvane.h"
#include "levels/boy_makeover/boy.h"

namespace quillmere::boy_makeover {
namespace {

constexpr int kFrontZ = 10;
// Rubbing ends at 98, and `finishRubbing` then sets the bar to 100.
constexpr float kBarFull = 98;
constexpr float kHintWait = 1.1f, kHintWaitForPanel = 5, kHintWaitAfterRelease = 0.7f;
constexpr float kReleaseFlight = 0.3f;

}  // namespace

void BoyMakeOver::init() {
  Zubvane::removeZubvaneRewardListener();
  addControlLayer(coin_BMOV, kFrontZ);
  busyAnchor = addSprite("BoyMakeBg_Vormi.png", kScreenCentre);
  boy = addBoy(*this);

  mouth.buildBehindBar();
  progressFrame = ProgressPanel::addTo(*this, {-446, 505});
  mouth.buildPopUp();
  panel.build();
  shave.build();
  pimples.build();
  wash.build();
  finery.build();

  hintHand = HintHand::addTo(*this, {.z = 200});
  // Invisible, yet its area takes the first tap, at the step `TapMouth`. Later the mouth's tools
  // carry it along, and the goggles find their place by it.
  toolProbe = addSprite("CloseNormal.png", {313, 445}, {.z = kFrontZ, .scale = 1.5f, .visible = false});

  hintHand->HandTapEffect({328, 423}, kHintWait);
  listenToTouches(Touches::PassOn);
}

void BoyMakeOver::addTool(Tool tool) {
  tools[tool].held = addSprite(kTools[tool].picture, kTools[tool].rest, {.visible = false});
}

ParticleSystem* BoyMakeOver::addToolParticle(Tool tool, const std::string& file, Vec2 nozzle, int z) {
  return tools[tool].particle = tools[tool].held->addParticles(file, nozzle, {.z = z, .visible = false});
}

bool BoyMakeOver::onTouchBegan(const Touch& touch) {
  touchPoint = toLocal(touch.position);
  // Opening makes the scene busy, so the same touch can't go on to pick a tool in the next line.
  if (stepNo == Step::TapMouth && toolProbe->contains(touchPoint)) mouth.open();
  if (stepNo == Step::PickTool && thumb()->contains(touchPoint)) pickTool();
  return true;
}

void BoyMakeOver::onTouchMoved(const Touch& touch) {
  if (stepNo != Step::ToolHeld) return;
  touchPoint = toLocal(touch.position);
  switch (toolNo) {
    case kMouthSpray: return mouth.MouthsprayMove();
    case kBrush: return mouth.Brushmove();
    case kScaler: return mouth.ScalerMove();
    case kShavingCream: return shave.SavingCreamMove();
    case kTrimmer: return shave.TrimmerMove();
    case kRazor: return shave.RazorMove();
    case kPimpleRemover: return pimples.PimpleMove();
    case kCream: return pimples.CreamMove();
    case kMaskBrush: return wash.MaskMove();
    case kWaterSpray: return wash.WaterSprayMove();
    case kTissue: return wash.TissueMove();
    case kPerfume: return finery.PerfumeMove();
    case kGoggles: return finery.GogglesMove();
  }
}

void BoyMakeOver::onTouchEnded(const Touch&) {
  // If the activity has already made the scene busy, lifting the finger changes nothing, and the
  // tool's timed flight goes on.
  if (stepNo == Step::ToolHeld) releaseTool();
}

void BoyMakeOver::ToolCome(Tool tool) {
  toolNo = tool;
  stepNo = Step::PickTool;
  // Tools that work on targets count them from 0 up to their own number, so the count of the tool
  // before must not stay.
  doneCount = 0;
  switch (tool) {
    case kMouthSpray:
    case kBrush:
    case kScaler: mouth.bringInTool(); break;
    case kShavingCream: panel.bringInFirstPage(); break;
    case kRazor: shave.showArrows(); break;
    case kPimpleRemover: pimples.showRings(); break;
    default: break;
  }
  hint(tool == kShavingCream ? kHintWaitForPanel : kHintWait);
}

void BoyMakeOver::offerAgainAfter(float wait) {
  // This doesn't go through `ToolCome`, which would set `doneCount` back to 0 and bring the tool
  // in a second time.
  run(delay(wait), [this] { stepNo = Step::PickTool; });
}

void BoyMakeOver::hint(float wait) {
  hintHand->OneWayHandMove(kTools[toolNo].hint.from, kTools[toolNo].hint.to, wait);
}

void BoyMakeOver::pickTool() {
  stepNo = Step::ToolHeld;
  playSound("tools_picked.mp3");
  hintHand->Hand_Stop();
  // The pimple remover is offered again while it still flies home, and that flight would end by hiding it.
  held()->stopActions();
  held()->setVisible(true);
  // The mouth spray goes home to wherever its thumbnail stands at the pick, the others to their
  // fixed rest point. Every later flight home, after a release or a finished job, reads this
  // value.
  homePos = toolNo == kMouthSpray ? thumb()->position() : kTools[toolNo].rest;
  if (kTools[toolNo].fillsBar()) progressFrame->ProgressPanel_Come();
  if (toolNo == kGoggles) finery.markGogglesPlace();

  // The mask's thumbnail stays in sight with another picture, and `releaseTool` has to put the
  // first one back.
  if (toolNo == kMaskBrush)
    thumb()->setPicture("MaskBowl_Vormi.png");
  else
    thumb()->setVisible(false);
}

void BoyMakeOver::releaseTool() {
  playSound("ToolsBack.mp3");
  // Busy for the 0.3 s of the flight, so that the tool can't be picked in the air. The bar and
  // `doneCount` are left alone, and the work goes on from there at the next pick.
  stepNo = Step::Busy;
  audio().stop(loopSoundId);
  showToolParticle(false);
  held()->run(moveTo(kReleaseFlight, homePos), hide(), [this] {
    stepNo = Step::PickTool;
    if (toolNo != kRazor) hint(kHintWaitAfterRelease);  // The razor has its arrows.
  });
  thumb()->run(delay(kReleaseFlight), toolNo == kMaskBrush ? picture("panelThumb_6_Vormi.png") : show());
}

Sprite* BoyMakeOver::carryTool() { return carry(held(), kToolLift); }

Sprite* BoyMakeOver::carryWithProbe() {
  carryTool();
  return carry(toolProbe, kProbeLift);
}

void BoyMakeOver::showToolParticle(bool shown) {
  if (ParticleSystem* particle = tools[toolNo].particle) particle->setVisible(shown);
}

bool BoyMakeOver::rub() {
  const auto& [file, throttle, percent] = kTools[toolNo].rub;
  playThrottled(file, throttle);
  showToolParticle(true);
  progressFrame->fill(percent);
  // The caller has to act on true at once: until `finishRubbing` makes the scene busy, further
  // moves would rub on.
  return progressFrame->percentage() >= kBarFull;
}

void BoyMakeOver::finishRubbing(Vec2 burstAt) {
  // First of all busy, so that the finger no longer steers the tool while it flies. Nothing here
  // ends that state; the caller arranges the next step.
  stepNo = Step::Busy;
  progressFrame->setPercentage(100);
  ToolEnd(burstAt);
  showToolParticle(false);
  stopToolSound();
  progressFrame->ProgressPanel_Go(0.5f);
  held()->run(flyHome());
}

Action BoyMakeOver::flyHome() const {
  return sequence(returnSound(), moveTo(0.5f, homePos, Ease::BackInOut), hide());
}

Action BoyMakeOver::returnSound() { return sound("tool_return.mp3"); }

void BoyMakeOver::ToolEnd(Vec2 position) {
  addParticles("All_tool_final_pa.plist", position, {.z = kFrontZ});
  playMixedPraisePair();
}

void BoyMakeOver::ViewCompleteParticle() {
  addParticles("View_End.plist", {493, 320}, {.z = kFrontZ})->setDuration(5);
  applaud(*coin_BMOV);
}

}  // namespace quillmere::boy_makeover

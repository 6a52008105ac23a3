/*
 * Wears the mess away, one tool move at a time. The table of chores says which sprites a tool
 * works on and how fast; rub() picks the targets under the probe, workOn() changes their opacity
 * and fills the bar, and endStage() closes the stage once nextTarget() finds nothing unfinished.
 * Progress is kept in the sprites' opacity itself, so a tool that is put down early resumes where
 * it stopped.
 */
#include "levels/lab/rubbing.h"

#include <algorithm>
#include <utility>

#include "levels/lab/lab_cleaning.h"

namespace quillmere::lab {
namespace {

constexpr Vec2 spotPos[] = {
    {533.508f, 439.295f}, {206.495f, 448.021f}, {310.102f, 445.576f}, {49.034f, 451.216f}};
constexpr Vec2 gasPos[] = {{170, 455}, {400, 455}};
constexpr Vec2 stainPos[] = {{254.98f, 662.45f}, {237.57f, 760.71f}, {201.73f, 673.2f},  {553.98f, 743.82f},
                             {553.98f, 580.32f}, {599.04f, 627.91f}, {547.84f, 680.11f}, {304.13f, 622.54f},
                             {258.05f, 548.08f}, {492.54f, 626.37f}};
constexpr Vec2 foamPos[] = {{523.26f, 464.41f}, {447.49f, 477.46f}, {322.56f, 462.1f}, {399.36f, 447.52f},
                            {479.23f, 445.22f}, {211.97f, 448.29f}, {64.51f, 446.75f}};

// What one move on a target does.
struct Chore {
  Tool tool;
  // Points to a member, so a row can name its list without having a Rubbing object.
  Sprites Rubbing::*targets;
  // The sign gives the direction: negative wears a target away, positive builds it up.
  int opacityStep;
  // On reaching this, the opacity jumps to its final value: a stain at 15 drops by 8 to 7, which
  // is not above 10, and becomes 0.
  int doneAt;  // An opacity.
  // A fire takes 125 moves from 255 down to 5, so five fires take 625, and 625 times 0.16 is 100.
  // Change opacityStep, doneAt or the number of targets and this has to change too.
  double barStep;
  const char* sound = nullptr;
  float throttle = 0;
};

// Each bar step is about 100 over the moves that its stage takes.
constexpr Chore kChores[] = {
    {kExtinguisher, &Rubbing::fires, -2, 5, 0.16, "fire_Extinguisher_sprayk.mp3", 1.93f},
    {kSpray, &Rubbing::gasMarkers, -2, 5, 0.4},
    {kBrush, &Rubbing::spots, -5, 5, 0.5, "LV_Brush.mp3", 0.39f},
    {kTowel, &Rubbing::stains, -8, 10, 0.3225, "LC_Towel_RUB.mp3", 0.79f},
    {kWater, &Rubbing::foams, +4, 250, 0.2267},
    {kSoap, &Rubbing::bigDirt, -1, 4, 0.408, "LV_soap_rubbing.mp3", 0.42f},
};

// The tool must have a row, since the result of the search is dereferenced unchecked. The dustbin
// and the tweezers have none, and the scene handles them before it gets here.
const Chore& choreOf(Tool tool) { return *std::ranges::find(kChores, tool, &Chore::tool); }

// Both the value set on a finished target and the test for being finished, so the two can't drift
// apart.
Opacity finalOpacity(Tool tool) { return tool == kWater ? 255 : 0; }

}  // namespace

void Rubbing::buildUnderneath() {
  bigDirt = {scene.addSprite("LV_Tool8_Dirt_1.png", bigDirtPos)};
  spots = addNumbered(scene, "LV_Tool4_Dirt_%d.png", spotPos);
  for (Vec2 place : gasPos) {
    // The marker stays hidden and only keeps count: its opacity is how much gas is left, while the
    // cloud is what is seen.
    gasMarkers.push_back(scene.addSprite("LV_fire_01.png", place, {.visible = false}));
    gasClouds.push_back(scene.addParticles("LC_GreenDirt.plist", place));
    gasClouds.back()->stop();
  }
}

void Rubbing::buildOnTop() {
  stains = addNumbered(scene, "LV_Tool6_Dirt_%d.png", stainPos);
  foams = addNumbered(scene, "LV_Tool7_Dirt_%d.png", foamPos, {.opacity = 0});
  fires = addFires(scene);
  progressFrame = ProgressPanel::addTo(scene, {1200, 393.288f}, {.z = 1});
}

void Rubbing::startFires() { fireSoundId = audio().loop("ch_fire_start.mp3"); }

void Rubbing::startGas() {
  for (ParticleSystem* cloud : gasClouds) cloud->restart();
}

const Sprite* Rubbing::nextTarget(Tool tool) const {
  // A copy, so the reversal leaves the member lists alone; shrinkCloudOf() relies on markers and
  // clouds having the same order.
  Sprites targets = this->*choreOf(tool).targets;
  // Fires and gas are pointed out from right to left.
  if (tool == kExtinguisher || tool == kSpray) std::ranges::reverse(targets);
  for (const Sprite* target : targets)
    if (target->opacity() != finalOpacity(tool)) return target;
  return nullptr;
}

void Rubbing::rub() {
  const Tool tool = scene.pickedTool;
  for (Sprite* target : this->*choreOf(tool).targets) {
    // Finished targets are passed over, so the probe can work on an unfinished one that overlaps
    // them.
    if (target->opacity() == finalOpacity(tool) || !scene.probe->overlaps(target)) continue;
    workOn(target);
    // Only the water reaches more than one target in a move.
    if (tool != kWater) break;
  }
  if (!nextTarget(tool)) endStage();
}

void Rubbing::workOn(Sprite* target) {
  const Chore& chore = choreOf(scene.pickedTool);
  const int opacity = target->opacity() + chore.opacityStep;
  const bool done = chore.opacityStep > 0 ? opacity >= chore.doneAt : opacity <= chore.doneAt;
  target->setOpacity(done ? finalOpacity(chore.tool) : static_cast<Opacity>(opacity));
  // Both helpers read the target's new opacity, so they have to follow setOpacity().
  if (chore.tool == kSpray) shrinkCloudOf(target);
  if (chore.tool == kSoap) washFoamAwayWith(target);

  progressFrame->fill(chore.barStep);
  logDebug(format("temp_cnt %d", ++moveCount));
  if (chore.sound) scene.playThrottled(chore.sound, chore.throttle);
  if (done) scene.Tool_Particle(target->position());
}

void Rubbing::shrinkCloudOf(const Sprite* marker) {
  ParticleSystem* cloud = marker == gasMarkers.front() ? gasClouds.front() : gasClouds.back();
  // Starting from scale 1, the cloud is down to about 0.2 after 100 moves and keeps that size for
  // the marker's last 25.
  if (cloud->scale().x > 0.2f) cloud->setScale(cloud->scale().x - 0.008f);
  logDebug(format("Scale %.2f,%.2f", cloud->scale().x, cloud->scale().y));
  if (marker->opacity() > 0) return;
  cloud->setVisible(false);
  cloud->stop();
}

void Rubbing::washFoamAwayWith(const Sprite* stain) {
  constexpr int kTooFaint = 5;
  const int left = stain->opacity() - 1;
  // The foam fades with the stain, one step fainter: a stain at 100 leaves it at 99. From a stain
  // of 6 downwards it is gone, and the signed `left` also covers a stain at 0.
  for (Sprite* foam : foams) foam->setOpacity(left > kTooFaint ? static_cast<Opacity>(left) : 0);
}

void Rubbing::endStage() {
  moveCount = 0;
  Exit_Progress_Bar();
  scene.probe->setScale(1);
  audio().stop(fireSoundId);
  audio().stop(scene.loopSoundId);
  scene.tools.ToolEnd();
  // Reads pickedTool to choose what follows, so that must still be the tool just used.
  scene.finishTool();
}

void Rubbing::Enter_Progress_Bar() {
  // A tool put down early and picked up again calls this once more; the bar slides in only the
  // first time in a stage.
  if (std::exchange(barIsIn, true)) return;
  progressFrame->run(sound(kSlideSound), moveTo(1, {730, 450}, Ease::BackOut));
}

// It leaves full, although the steps of some stages add up to a little less.
void Rubbing::Exit_Progress_Bar() {
  barIsIn = false;
  progressFrame->setPercentage(100);
  // The bar is emptied only after it has slid out, so the child doesn't see it drop to zero.
  progressFrame->run(sound(kSlideSound), moveTo(1, {1200, 450}, Ease::BackOut),
                     [this] { progressFrame->setPercentage(0); });
}

}  // namespace quillmere::lab

/*
 * Runs a tool tile from a table of six rows. bringInNext moves on to the next row, slides the tile
 * in and leads to showHint; pick and release then swap the tool between its look in the hand and
 * on the tile, and ToolOut sends both away. iconToolNo selects the row throughout, so bringInNext
 * must have raised it from 0 before home, pick or layDown is used.
 */
#include "levels/surprise/icon_tool.h"

#include "levels/surprise/cleaning_decoration_view.h"

namespace quillmere::surprise {
namespace {

constexpr Vec2 kCorner{685.06f, 82.9f}, kSlide{1000, 0};
constexpr Vec2 kHandOnTile{30, -15}, kAboveTarget{0, 35};
constexpr NumberedName kOnTile = "Thumb_jexo_%d.png", kInHand = "Use_Jexo_%d.png";

struct Tool {
  Step step;
  Vec2 hintTo;
  Vec2 place = kCorner;
  float heldAngle = 0;
  std::optional<Vec2> arrow = {};
  bool arrowsOverTargets = false;
  bool hintsAgain = false;  // After a release.
};

// Rows are found by number from 1, so their order must match the Number enum and the numbers in
// the picture names.
constexpr Numbered<Tool, 6> kTools{{
    {.step = Step::Towel, .hintTo = {537.6f, 651.71f}, .arrowsOverTargets = true},
    {.step = Step::Screwdriver,
     .hintTo = {439.3f, 561.13f},
     .heldAngle = 45,
     .arrow = Vec2{412.67f, 634.05f}},
    {.step = Step::Comb, .hintTo = {515.07f, 770.69f}, .hintsAgain = true},
    {.step = Step::IceBag, .hintTo = {553.98f, 733.07f}, .hintsAgain = true},
    {.step = Step::EyeDropper, .hintTo = {528.38f, 695.46f}, .arrowsOverTargets = true},
    {.step = Step::Cream, .hintTo = {416.77f, 400.7f}, .place = {384, 151.22f}},
}};

}  // namespace

void IconTool::build() {
  iconButton = scene.addSprite("icon_Button_bdcvjexo.png", parkPos, {.z = kPanelZ});
  toolThumb = scene.addSprite(kOnTile(kTowel), parkPos, {.z = kPanelZ});
}

Vec2 IconTool::home() const { return kTools[iconToolNo].place; }

void IconTool::bringInNext() {
  ++iconToolNo;
  layDown();
  for (Sprite* sprite : {iconButton, toolThumb}) {
    sprite->setPosition(home() + kSlide);
    sprite->run(slideBy(-kSlide));
  }
  scene.ToolCome([this] { showHint(); });
}

void IconTool::showHint() {
  const Tool& tool = kTools[iconToolNo];
  scene.OneWayHand({home() + kHandOnTile, tool.hintTo});
  if (tool.arrow) scene.pointArrowAt(1, *tool.arrow);
  if (!tool.arrowsOverTargets) return;
  // Reads the targets' positions, so an activity has to aim them before it brings in its tool.
  for (int n : scene.hitTargets.numbers())
    scene.pointArrowAt(n, scene.hitTargets[n]->position() + kAboveTarget);
}

bool IconTool::pick() {
  // The lock may open for the next step while a used tool is still on its way out.
  if (scene.stepNo != kTools[iconToolNo].step || !toolThumb->contains(scene.touchPoint)) return false;
  scene.takeTouch(scene.stepNo);
  toolHeld = true;
  toolThumb->setPicture(kInHand(iconToolNo));
  toolThumb->setRotation(kTools[iconToolNo].heldAngle);
  if (iconToolNo == kTowel) scene.towel.progressFrame->ProgressPanel_Come();
  return true;
}

void IconTool::release() {
  toolHeld = false;
  audio().stop(scene.loopSoundId);
  scene.sendHome(toolThumb, home(), [this] {
    // The held picture and angle stay until the tool is home; only the comb and the ice bag then
    // hint again.
    layDown();
    if (kTools[iconToolNo].hintsAgain) showHint();
  });
}

void IconTool::layDown() {
  toolThumb->setRotation(0);
  toolThumb->setPicture(kOnTile(iconToolNo));
}

Action IconTool::ToolOut() {
  // The tile waits 0.5 s while the tool flies home, so that the two slide off together.
  return sequence(
      sound("general_tools_back_to_place.mp3"), [this] { iconButton->run(delay(0.5f), slideBy(kSlide)); },
      moveTo(0.5f, home()), [this] { layDown(); }, slideWithSound(kSlide));
}

}  // namespace quillmere::surprise

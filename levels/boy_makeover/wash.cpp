/*
 * Runs the mask, spray and tissue steps of the makeover over one set of forty drops and one mask
 * opacity. Each Move method carries its tool, tests what it touches and calls scene.rub(), whose
 * true result ends the step through the panel. The spray starts the drops that the tissue later
 * wipes, and the tissue lowers the maskAlpha that the brush raised, so the steps build on each
 * other.
 */
#include "levels/boy_makeover/wash.h"

#include "levels/boy_makeover/boy_make_over.h"

namespace quillmere::boy_makeover {
namespace {

// clang-format off
constexpr Numbered<Vec2, 40> dropPoints{{
    {442, 749}, {250, 706}, {231, 645}, {311, 667}, {350, 717}, {449, 709}, {451, 667}, {465, 622},
    {322, 639}, {322, 584}, {320, 545}, {314, 503}, {292, 512}, {272, 537}, {230, 537}, {248, 498},
    {283, 477}, {282, 480}, {282, 480}, {359, 538}, {428, 543}, {402, 512}, {482, 498}, {449, 505},
    {423, 467}, {458, 466}, {377, 477}, {378, 427}, {416, 427}, {386, 392}, {337, 417}, {333, 469},
    {309, 432}, {266, 436}, {290, 395}, {332, 379}, {471, 567}, {460, 580}, {408, 627}, {265, 628}}};
// clang-format on
constexpr float kMaskPerRub = 0.001f;
constexpr int kShortestRun = 5, kLongestTrickle = 90, kLongestWipe = 10;

// Two seconds down the face at two speeds, and a third to dry up.
Action runDown(int longest) {
  // The lengths are drawn once, when the action is built, so a trickle that repeats forever keeps
  // the same two. Draws of 40 and 25 move the drop 65 down in two seconds.
  const auto first = static_cast<float>(randomInt(kShortestRun, longest));
  const auto second = static_cast<float>(randomInt(kShortestRun, longest));
  return sequence(moveBy(1, {0, -first}), moveBy(1, {0, -second}), fadeOut(1));
}

// A drop starts out transparent, so its first run is not seen.
Action trickleFrom(Vec2 rest) {
  Action run = runDown(kLongestTrickle);
  const auto wholeSeconds = static_cast<float>(randomInt(1, 2));
  // The drop goes back to its place after fadeOut, while it can't be seen, and shows again after
  // the pause.
  return forever(std::move(run), place(rest), delay(wholeSeconds + randomFloat(0.5f, 0.7f)), fadeIn(0));
}

}  // namespace

void Wash::build() {
  scene.addTool(kMaskBrush);
  for (int n : drops.numbers())
    drops[n].sprite = scene.addSprite("water_drop_Vormi.png", dropPoints[n], {.opacity = 0});
  scene.addTool(kWaterSpray);
  scene.addToolParticle(kWaterSpray, "blue_spray_H.plist", {4, 178})->setScale(Vec2{-1, 1});
  scene.addTool(kTissue);
}

void Wash::setMask(float alpha) {
  maskAlpha = alpha;
  scene.boy->setSlotAlpha("face nask", alpha);
}

void Wash::MaskMove() {
  if (!scene.carryWithProbe()->box().intersects(kFaceZone)) return;
  // Rubs add only a trace, 0.001 each, so a hundred of them make 0.1. The last rub sets the mask
  // to full at once.
  if (!scene.rub()) return setMask(maskAlpha + kMaskPerRub);
  setMask(1);
  scene.panel.finishRubbing();
}

void Wash::WaterSprayMove() {
  const Sprite* probe = scene.carryWithProbe();
  if (probe->box().intersects(kFaceZone) && scene.rub()) scene.panel.finishRubbing();

  for (int n : drops.numbers()) {
    Drop& drop = drops[n];
    // A trickle never ends by itself, so without this flag each further move over the drop would
    // start another one on top.
    if (drop.trickling || !drop.sprite->overlaps(probe)) continue;
    drop.trickling = true;
    drop.sprite->run(trickleFrom(dropPoints[n]));
  }
}

// Any drop counts, seen or not.
void Wash::TissueMove() {
  const Sprite* tissue = scene.carryTool();
  const int wiped = drops.find([tissue](const Drop& drop) { return drop.sprite->overlaps(tissue); });
  if (!wiped) return;
  drops[wiped].sprite->run(runDown(kLongestWipe));
  if (!scene.rub()) return setMask(maskAlpha - kMaskPerRub);

  // The trickles have to stop before the drops are hidden, or their next fadeIn would bring them
  // back.
  for (const Drop& drop : drops) {
    drop.sprite->stopActions();
    drop.sprite->setOpacity(0);
  }
  setMask(0);
  scene.panel.finishRubbing(1.5f);
}

}  // namespace quillmere::boy_makeover

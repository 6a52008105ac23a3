/*
 * Puts the foam on, takes foam and beard off, and clears the stubble with one razor stroke to each
 * cheek. The first two tools shift the alpha of the boy's slots a little with each rub and set the
 * end value when the bar is full. The razor works on targets instead: a stroke makes the scene
 * busy, and the razor must be picked again for the second cheek.
 */
#include "levels/boy_makeover/shave.h"

#include "levels/boy_makeover/boy_make_over.h"

namespace quillmere::boy_makeover {
namespace {

struct Cheek {
  // `zone` is the target to hit and also the place of the burst; the stroke runs from
  // `strokeStart` to `strokeEnd`.
  Vec2 zone, arrow, strokeStart, strokeEnd;
};

// Sprites of opacity 0 stand here and stay unseen: they only mark where the can may foam.
constexpr Numbered<Vec2, 12> kFoamAreas{{{477, 538},
                                         {464, 487},
                                         {412, 455},
                                         {432, 430},
                                         {388, 407},
                                         {336, 381},
                                         {279, 387},
                                         {245, 437},
                                         {223, 483},
                                         {249, 465},
                                         {382, 484},
                                         {272, 482}}};
constexpr Numbered<Cheek, 2> kCheeks{{{{490, 558}, {494, 657}, {526.318f, 519.952f}, {508.505f, 426.928f}},
                                      {{212, 553}, {210, 659}, {223.494f, 525.89f}, {235.369f, 448.7f}}}};
// After 100 rubs the foam has an alpha of 0.2, and after 100 of the trimmer the beard is at 0.9.
constexpr float kFoamPerRub = 0.002f, kBeardPerRub = 0.001f;

}  // namespace

void Shave::build() {
  for (int n : foamAreas.numbers())
    foamAreas[n] = scene.addSprite("SavingBubble_Vormi.png", kFoamAreas[n], {.scale = 1.5f, .opacity = 0});
  for (int n : kCheeks.numbers()) {
    razorZones[n] = scene.addSprite("CloseNormal.png", kCheeks[n].zone, {.visible = false});
    razorArrows[n] = scene.addSprite("Arrow.png", kCheeks[n].arrow, {.z = 100, .visible = false});
  }
  for (Tool tool : {kShavingCream, kTrimmer, kRazor}) scene.addTool(tool);
}

void Shave::showArrows() {
  for (Sprite* arrow : razorArrows) {
    arrow->setVisible(true);
    arrow->run(forever(jumpBy(0.5f, {}, 10)));
  }
}

void Shave::SavingCreamMove() {
  const Sprite* can = scene.carryTool();
  if (!foamAreas.find([can](const Sprite* area) { return area->overlaps(can); })) return;
  const bool done = scene.rub();
  // The last rub jumps to 1, however far the small steps have come, so the foam is whole when the
  // trimmer's turn comes.
  foamAlpha = done ? 1 : foamAlpha + kFoamPerRub;
  scene.boy->setSlotAlpha("foam_", foamAlpha);
  if (done) scene.panel.finishRubbing();
}

void Shave::TrimmerMove() {
  if (!scene.carryTool()->box().intersects(kBeardZone)) return;
  const bool done = scene.rub();
  beardAlpha = done ? 0 : beardAlpha - kBeardPerRub;
  // Both slots share one value. It starts from 1, where the foam ended, so the first rub brings no
  // visible jump: it sets 0.999.
  for (const char* slot : {"foam_", "Beard-Trimmer"}) scene.boy->setSlotAlpha(slot, beardAlpha);
  if (done) scene.panel.finishRubbing();
}

void Shave::RazorMove() {
  const int n = scene.takeTarget(razorZones, scene.carryTool());
  if (!n) return;

  const Cheek& cheek = kCheeks[n];
  playSound("QUV_cut.mp3");
  razorArrows[n]->setVisible(false);
  // The hopping runs forever and has to be stopped by hand.
  razorArrows[n]->stopActions();
  scene.held()->setPosition(cheek.strokeStart);
  // Out and home take 0.5 + 0.5 = 1 s, which the thumbnail and the next offer wait for as well.
  // The captured reference stays valid because `kCheeks` lives as long as the program.
  scene.held()->run(moveTo(0.5f, cheek.strokeEnd), moveTo(0.5f, scene.homePos), hide(),
                    [this, &cheek] { scene.ToolEnd(cheek.zone); });
  scene.thumb()->run(delay(1), show());

  if (++scene.doneCount < razorZones.count) return scene.offerAgainAfter(1);
  finishRazor();
}

void Shave::finishRazor() {
  scene.ToolEnd({340, 400});
  const auto clearStubble = [this] { scene.boy->hideSlots({"Beard-Razor"}); };
  // This can run on the razor itself, since the scene stays busy after the last stroke and no new
  // pick stops it.
  scene.held()->run(delay(1), clearStubble, scene.returnSound());
  scene.thumb()->run(delay(2.1f), [this] { scene.panel.offerNextTool(); });
}

}  // namespace quillmere::boy_makeover

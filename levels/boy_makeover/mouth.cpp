/*
 * Leads through the three mouth tools inside a pop-up. `open` shows the pop-up and calls
 * `ToolCome` for the spray; a full bar then leads from the spray to the brush and from the brush
 * to the scaler, which takes its eight pieces one at a time. After the last piece `close` removes
 * the pop-up and calls `ToolCome` for the shaving cream. The steps are tied together by delays
 * alone, so a changed duration has to be matched in the chains that run beside it.
 */
#include "levels/boy_makeover/mouth.h"

#include "levels/boy_makeover/boy_make_over.h"

namespace quillmere::boy_makeover {
namespace {

struct Dirt {
  // Where the piece lies, and where the scaler is set to work on it.
  Vec2 position, scalerAt;
};

constexpr Numbered<Dirt, 8> kDirt{{{{232, 601}, {287, 535}},
                                   {{313, 385}, {365, 313}},
                                   {{318, 640}, {352, 578}},
                                   {{530, 615}, {584, 546}},
                                   {{237, 413}, {284, 346}},
                                   {{514, 390}, {565, 324}},
                                   {{451, 636}, {508, 571}},
                                   {{385, 373}, {438, 307}}}};
constexpr Vec2 kPopUpPlace{386, 512}, kBreathPlace{399, 565};
constexpr Vec2 kSlide{1000, 0};  // From where a thumbnail waits to its place.
constexpr Vec2 kUpsideDown{1, -1};
constexpr Vec2 kScalerProbe{-10, 40};
constexpr Opacity kThinnestFilm = 15;

}  // namespace

void Mouth::buildBehindBar() {
  badBreath = scene.addParticles("Mouth_GreenDirt.plist", {323, 441});
  badBreath->setScale(kUpsideDown);
  veil = scene.addSprite("BlackScreen_Vormi.png", kScreenCentre, {.opacity = 0});
}

void Mouth::buildPopUp() {
  mouthPopup = scene.addSprite("Mouth_popup_Vormi.png", kPopUpPlace, {.scale = 0});
  for (int n : dirtPieces.numbers())
    dirtPieces[n] = scene.addSprite(format("Dirt_%d_Vormi.png", n), kDirt[n].position, {.opacity = 0});
  yellowFilm = scene.addSprite("YellowDust_Vormi.png", kPopUpPlace, {.opacity = 0});
  badBreathInPopUp = scene.addParticles("PopupGreenDirt.plist", kBreathPlace, {.visible = false});
  badBreathInPopUp->setScale(kUpsideDown);

  addTool(kMouthSpray, "MouthSprayThumb_Vormi.png", {88, 102});
  scene.addToolParticle(kMouthSpray, "cleaningSpray_s.plist", {16, 180});
  addTool(kBrush, "BrushThumb_Vormi.png", {106, 89});
  scene.addToolParticle(kBrush, "BrushBubble.plist", {37, 76}, -1)->setGrouped(true);
  addTool(kScaler, "ScalerThumb_Vormi.png", {106, 89});
}

void Mouth::addTool(Tool tool, const std::string& thumb, Vec2 thumbPlace) {
  // The thumbnail waits 1000 to the left: the spray's, with its place at x = 88, starts at x =
  // -912 until `bringInTool` slides it in.
  scene.tools[tool].thumb = scene.addSprite(thumb, thumbPlace - kSlide);
  scene.addTool(tool);
}

void Mouth::open() {
  scene.stepNo = Step::Busy;
  playSound("tools_picked.mp3");
  scene.hintHand->Hand_Stop();
  badBreath->setVisible(false);
  playSound("pop_up_open.mp3");
  veil->run(fadeIn(0.2f));
  // The spray is offered after 0.3 + 0.5 = 0.8 s; the scene stays busy until then.
  mouthPopup->run(hopToScale(0.3f, 1), delay(0.5f), [this] {
    badBreathInPopUp->setVisible(true);
    scene.ToolCome(kMouthSpray);
  });
  yellowFilm->run(fadeIn(0.3f));
  for (Sprite* piece : dirtPieces) piece->run(fadeIn(0.3f));
}

void Mouth::bringInTool() { scene.thumb()->run(slideWithSound(kSlide)); }

void Mouth::MouthsprayMove() {
  if (!scene.carryWithProbe()->box().intersects(kTongueZone) || !scene.rub()) return;
  badBreathInPopUp->setVisible(false);
  finishRubbing(kBrush);
}

void Mouth::Brushmove() {
  // The tool follows the finger in any case, but only a touch on the film counts as a rub.
  if (!scene.carryWithProbe()->overlaps(yellowFilm) || yellowFilm->opacity() < kThinnestFilm) return;
  yellowFilm->setOpacity(yellowFilm->opacity() - 1);
  if (!scene.rub()) return;
  // The bar decides when the teeth are done, so what is left of the film's opacity goes at one
  // stroke.
  yellowFilm->setVisible(false);
  finishRubbing(kScaler);
}

void Mouth::finishRubbing(Tool next) {
  scene.finishRubbing(kBreathPlace);
  // The wait equals the tool's flight home. `ToolCome` has to come last, since it changes which
  // thumbnail `thumb()` means.
  scene.thumb()->run(delay(0.5f), show(), slideBy(-kSlide), [this, next] { scene.ToolCome(next); });
}

// Between two pieces the scaler rests in sight, on the place of its hidden thumbnail.
void Mouth::ScalerMove() {
  Sprite* scaler = scene.held();
  scaler->setPosition(scene.touchPoint);
  // The probe was made at scale 1.5 for the first tap; at 1 it picks out single pieces more
  // closely. With the finger at (300, 500) it lies at (290, 540).
  scene.toolProbe->setScale(1);
  scene.toolProbe->setPosition(scene.touchPoint + kScalerProbe);
  const int n = scene.takeTarget(dirtPieces, scene.toolProbe);
  if (!n) return;

  scene.loopSoundId = playSound("scaler_Dentist.mp3");
  scaler->setPosition(kDirt[n].scalerAt);
  scaler->run(moveBy(0.3f, {-10, 0}), moveBy(0.3f, {10, 0}));
  // Runs beside the two nudges, which end after 0.6 s. The scaler is home after 1 + 0.5 = 1.5 s,
  // just when it is offered again.
  scaler->run(delay(1), moveTo(0.5f, scene.homePos));
  // The piece drops as the nudges end. The burst comes 0.1 s later and reads the position only
  // then, so it follows the falling piece.
  dirtPieces[n]->run(delay(0.6f), moveBy(1, {0, -1000}));
  scene.run(delay(0.7f), [this, n] { scene.ToolEnd(dirtPieces[n]->position()); });

  if (++scene.doneCount < dirtPieces.count) return scene.offerAgainAfter(1.5f);
  close();
}

void Mouth::close() {
  audio().stop(scene.loopSoundId);
  // The last piece has sent the scaler home already.
  scene.held()->run(delay(1.5f), hide());
  scene.thumb()->run(delay(1.5f), show(), slideWithSound(-kSlide));
  veil->run(delay(2), fadeOut(0.2f));
  for (Sprite* piece : dirtPieces) piece->run(delay(2), fadeOut(0.3f));
  // The next tool comes after 2 + 0.3 + 0.5 = 2.8 s. Up to then `held()` and `thumb()` still mean
  // the scaler, whose own chains start at 1.5 s.
  mouthPopup->run(delay(2), hopToScale(0.3f, 0), delay(0.5f), [this] { scene.ToolCome(kShavingCream); });
}

}  // namespace quillmere::boy_makeover

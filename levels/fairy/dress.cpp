/*
 * Lets the child draw round a top and then a pair of jeans, and cuts out each shape with moving
 * scissors. `garment` and nextDot say what is being drawn and which dot is wanted, and both
 * garments run through the same tap, drag and cut code. The pen is the scene's shared drop target,
 * moved onto the first dot. Closing an outline brings in the scissors through the scene's timer,
 * and the end of their path starts the jeans or closes the pop-up.
 */
#include "levels/fairy/dress.h"

#include "levels/fairy/fairy_to_human.h"

namespace quillmere::fairy {
namespace {

constexpr Vec2 topDots[] = {{290, 365}, {530, 370}, {604, 596}, {504, 708},
                            {379, 669}, {248, 706}, {252, 581}, {290, 365}};
constexpr Vec2 jeansDots[] = {{478, 338}, {475, 562}, {476, 748}, {348, 759}, {320, 566},
                              {358, 350}, {410, 347}, {403, 611}, {438, 338}, {478, 338}};
constexpr Vec2 kScissorsPlace{416, 229}, kScissorsSlide{1000, 0};
constexpr float kLineRadius = 5;

Action dotPulse(float swell) { return sequence(show(), pulse(swell, 0.9f)); }

// The scissors turn about their middle, so they are seated anew on the line after each turn.
Action turn(float angle, Vec2 seat) { return sequence(rotateTo(0.5f, angle), place(seat)); }

// clang-format off
Action Scissor_Top() {
  // Positions place the middle of the scissors, not the tip, so they run beside the dots. The path
  // takes 9.5 seconds: 2 for the first two moves, then five turns of 0.5 and five moves of 1. It
  // ends at 90 degrees, which is why bringInScissors() resets the angle.
  return sequence(moveTo(0.5f, {262, 382}), moveTo(1.5f, {496, 384}),
                  turn(-90, {519, 356}),    moveTo(1, {591, 581}),
                  turn(-120, {602, 565}),   moveTo(1, {508, 671}),
                  turn(150, {526, 703}),    moveTo(1, {416, 669}),
                  turn(-170, {391, 655}),   moveTo(1, {286, 684}),
                  turn(90, {255, 712}),     moveTo(1, {301, 384}));
}

Action Scissor_Jeans() {
  // Goes round the outline and then up between the legs. Seven turns and ten moves take 15.4
  // seconds together.
  return sequence(moveTo(0.5f, {460, 348}),
                  turn(-90, {468, 310}), moveTo(1.3f, {460, 510}), moveTo(1.3f, {454, 699}),
                  turn(160, {513, 755}), moveTo(1.3f, {387, 756}),
                  turn(90, {348, 771}),  moveTo(1.3f, {336, 603}), moveTo(1.3f, {386, 367}),
                  turn(0, {325, 363}),   moveTo(1.3f, {345, 363}),
                  turn(-80, {382, 334}), moveTo(1.3f, {370, 559}),
                  turn(80, {422, 642}),  moveTo(1.3f, {456, 359}),
                  turn(0, {375, 348}),   moveTo(1, {395, 348}));
}
// clang-format on

}  // namespace

void Dress::build() {
  dressLayer = scene.addPopUp(kVeil);
  dressLayer->addSprite("fairy_Pop_Up_Dress.png", {412, 549});
  top.cloth = dressLayer->addSprite("fairy_Top_Cloth.png", {412, 549});
  // Scale 0 keeps it out of sight until revealCut() grows it. The jeans' cloth starts the same way
  // and waits for Top_Show().
  top.cut = dressLayer->addSprite("fairy_Top_Cuted.png", {415, 544}, {.scale = 0});
  jeans.cloth = dressLayer->addSprite("fairy_Cloth_Pant.png", {412, 549}, {.scale = 0});
  jeans.cut = dressLayer->addSprite("fairy_Cuted_Pant.png", {406, 546}, {.scale = 0});

  const auto addDot = [this](Vec2 at) {
    // Dots go on the scene and not on the pop-up, so closing the pop-up would not remove them;
    // revealCut() hides them.
    return scene.addSprite("fairy_Dot_Glow.png", at, {.visible = false});
  };
  for (Vec2 at : topDots) top.dots.push_back(addDot(at));
  for (Vec2 at : jeansDots) jeans.dots.push_back(addDot(at));
  // Two line nodes, because the band to the finger is wiped on each move while the joined lines
  // must stay.
  dotLines = scene.addChild(std::make_unique<LineNode>());
  bandLine = scene.addChild(std::make_unique<LineNode>());
  scissors = scene.addSprite("fairy_Sccior_Use1.png", kScissorsPlace + kScissorsSlide);
}

// `dropTarget` serves as the pen, and waits on the first dot.
void Dress::start() {
  dressLayer->run(scaleTo(0.5f, 1, Ease::BackOut), sound("popup_open.mp3"), [this] {
    // Touches are let in once the pop-up has finished growing; the tap on the pen needs the lock
    // open.
    scene.touchLock = false;
    wantedDot()->setVisible(true);
  });
  // Other tools use the same node as their probe, so Jeans_Show() has to set its scale back to 1.
  scene.dropTarget->setScale(0.8f);
  scene.dropTarget->setPosition({292, 372});
  scene.stepNo = Step::TapPen;
}

void Dress::tapPen() {
  if (!scene.dropTarget->contains(scene.touchPoint)) return;
  scene.hintHand->Tap_Sound();
  // Taking the lock turns the moves that follow into drawing.
  scene.touchLock = true;
  wantedDot()->run(dotPulse(1.2f));
  scene.stepNo = Step::Drawing;
}

void Dress::dragPen() {
  const Sprite* pen = scene.carry(scene.dropTarget);
  // The first dot has none before it, and nextDot - 1 would wrap round to a huge index.
  if (nextDot > 0) {
    bandLine->clear();
    bandLine->addSegment(garment->dots[nextDot - 1]->position(), pen->position(), kLineRadius, kWhite);
  }
  if (pen->overlaps(wantedDot())) Dot_tool();
}

// The pen has reached the wanted dot.
void Dress::Dot_tool() {
  playSound("Button_Drop_Sound.mp3");
  // The pulse may stop at any size, so the dot is put back to scale 1.
  wantedDot()->stopActions();
  wantedDot()->setScale(1);
  wantedDot()->setVisible(true);
  if (nextDot > 0) joinDot();
  // The top has 8 dots, so reaching index 7 closes it. Returning before the increment keeps
  // wantedDot() inside the list.
  if (nextDot + 1 == garment->dots.size()) return closeOutline();
  ++nextDot;
  wantedDot()->run(dotPulse(1.3f));
}

void Dress::joinDot() {
  Sprite* lastDot = garment->dots[nextDot - 1];
  lastDot->setPicture("fairy_Dot_Normal.png");
  dotLines->addSegment(lastDot->position(), wantedDot()->position(), kLineRadius, kWhite);
}

void Dress::closeOutline() {
  scene.ToolCompleteParticle({394, 520}, 1, "tool_end_quog_2.plist");
  // The joined lines now show the whole outline, so the loose band goes. They stay until the cut
  // is finished.
  bandLine->clear();
  scene.bringIn(Phase::Scissors, 0.5f);
  scene.stepNo = Step::Cutting;
}

void Dress::bringInScissors() {
  scissors->setRotation(0);
  scissors->run(slideWithSound(-kScissorsSlide), delay(0.1f), [this] {
    // Read when the slide ends, so `garment` must not change between closing the outline and this
    // point.
    if (garment == &top)
      cutAlong(Scissor_Top(), [this] { Top_Show(); });
    else
      cutAlong(Scissor_Jeans(), [this] { Jeans_Show(); });
  });
}

void Dress::cutAlong(Action path, Action onCut) {
  const Action scissorsFrames = animate({"fairy_Sccior_Use2.png", "fairy_Sccior_Use1.png"}, 0.2f);
  // The snipping repeats beside the path on the same sprite. Its id is kept so that it can be
  // stopped alone: stopping all actions would also end the path that is running.
  const ActionId scissorsFlap = scissors->run(forever(delay(0.5f), scissorsFrames));
  scene.loopSoundId = audio().loop("A_Scissor_Loop.mp3");
  const auto stopSnipping = [this, scissorsFlap] {
    audio().stop(scene.loopSoundId);
    scissors->stopAction(scissorsFlap);
  };
  // After the cut the scissors return to kScissorsPlace before sliding out. They end up where they
  // were built, so the next slide in lands on the right spot.
  scissors->run(std::move(path), stopSnipping, std::move(onCut), moveTo(0.5f, kScissorsPlace),
                slideWithSound(kScissorsSlide));
}

// The garment pops out of its cloth.
void Dress::revealCut() {
  dotLines->clear();
  for (Sprite* dot : garment->dots) dot->setVisible(false);
  garment->cut->run(scaleTo(0.5f, 1, Ease::BackOut));
  garment->cloth->run(scaleTo(0.5f, 0, Ease::BackIn), delay(0.5f), hide());
  scene.ToolCompleteParticle({388, 522}, 0.5f, "tool_end_quog_2.plist");
}

void Dress::Top_Show() {
  // Must come before `garment` changes below, because it hides the dots and swaps the pictures of
  // the current one.
  revealCut();
  top.cut->run(delay(1), hide());

  garment = &jeans;
  // Starts again with the jeans' own dots. The pen is set near the first of them, {478, 338}, and
  // the cloth appears at 1.5 seconds, before the dot at 2.
  nextDot = 0;
  scene.dropTarget->setPosition({482, 335});
  jeans.cloth->run(delay(1.5f), scaleTo(0.5f, 1, Ease::BackOut));
  wantedDot()->run(delay(2), show());
  scene.touchmanage.after(2);
  scene.stepNo = Step::TapPen;
}

void Dress::Jeans_Show() {
  revealCut();
  scene.fairy->play("Normal");
  // The fairy changes clothes while the pop-up is still open, two seconds before it begins to
  // close.
  scene.fairy->showSlots({"Cloth_Pant", "Cloth_Top"});
  scene.fairy->hideSlots({"Fairy Dress", "Old_S1", "Old_S2"});

  dressLayer->run(delay(2), scaleTo(0.5f, 0, Ease::BackOut), sound("popup_close.mp3"), [this] {
    scene.dropTarget->setScale(1);
    scene.panel.Thumb_Disable();
    scene.panel.hintAt(kMagicStick, 0);
  });
  scene.touchmanage.after(3);
  scene.stepNo = Step::PickTool;
}

}  // namespace quillmere::fairy

/*
 * Lays the ribbon when it is dragged to her hair, then swaps the loose ribbon's slots for the tied
 * one on a tap. The drop target placed by start serves both steps, so it must not move between
 * them.
 */
#include "levels/fairy/ribbon.h"

#include "levels/fairy/fairy_to_human.h"

namespace quillmere::fairy {
namespace {

constexpr Vec2 kHair{477, 757};

}  // namespace

void Ribbon::start() {
  scene.dropTarget->setPosition(kHair);
  scene.stepNo = Step::RibbonHeld;
}

void Ribbon::drag() {
  Sprite* ribbon = scene.carry(scene.panel.held());
  // The flag is never reset, so later drags carry the sprite but start nothing.
  if (laid || !ribbon->overlaps(scene.dropTarget)) return;
  laid = true;
  ribbon->run(jumpTo(0.5f, kHair, 150), hide());
  scene.fairy->run(delay(0.5f), [this] {
    scene.fairy->showSlots({"Rb_Setted", "Rb_Back"});
    scene.touchLock = false;
  });
  scene.ToolCompleteParticle(kHair, 0.5f, "tool_end_quog_5.plist");
  scene.hintHand->HandTapEffect({487, 837}, 0.5f);
  scene.stepNo = Step::TapRibbon;
}

void Ribbon::tap() {
  if (!scene.dropTarget->contains(scene.touchPoint)) return;
  scene.hintHand->Tap_Sound();
  scene.fairy->hideSlots({"Rb_Setted", "Rb_Back"});
  scene.fairy->showSlots({"Ribbon"});
  scene.ToolCompleteParticle(kHair, 0.5f, "tool_end_quog_5.plist");
  scene.busyAnchor->run(delay(0.5f), [this] { scene.panel.Thumb_Disable(); });
  scene.stepNo = Step::PickTool;
}

}  // namespace quillmere::fairy

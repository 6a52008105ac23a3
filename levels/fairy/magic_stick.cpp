/*
 * Turns her cut top and jeans into finished clothes with one touch of the stick. Build hangs an
 * endless sparkle on the held stick and adds a hidden one to the scene. Once the dragged stick
 * meets the drop target, one timed run moves the stick, sweeps the hidden sparkle over her, and
 * swaps the slots as each sweep ends.
 */
#include "levels/fairy/magic_stick.h"

#include "levels/fairy/fairy_to_human.h"

namespace quillmere::fairy {

void MagicStick::build() {
  doneParticle = scene.addParticles("doneParticles.plist", {66, 202}, {.z = 10, .visible = false});
  doneParticle->setDuration(kEndless);
  ParticleSystem* stickParticle =
      scene.panel.heldTools[kMagicStick]->addParticles("magic_stick.plist", {60, 204}, {.z = 10});
  stickParticle->setDuration(kEndless);
}

void MagicStick::start() {
  scene.dropTarget->setPosition({423, 468});
  scene.stepNo = Step::StickHeld;
}

void MagicStick::drag() {
  if (scene.carry(scene.panel.held())->overlaps(scene.dropTarget)) MagicStick_tool();
}

void MagicStick::MagicStick_tool() {
  Intersects_Sound();
  // The stick and the sparkle run side by side and are matched just by their delays, so change
  // them together. The top is done at about 1 s, the jeans at 3.5 s, her delight starts at 3.7 s
  // and the stick is home at 4.5 s.
  scene.panel.held()->run(jumpTo(0.5f, {278, 427}, 100), delay(2), moveTo(0.5f, {266, 201}), delay(1),
                          moveTo(0.5f, scene.homePos), hide(), [this] { scene.panel.Thumb_Disable(); });

  // It emits while hidden, so it goes to its place early, or its first sparks would show elsewhere.
  doneParticle->setPosition({294, 515});
  const auto sweepTo = [](Vec2 end, const char* chime) {
    return sequence(sound(chime), show(), moveTo(0.5f, end), hide());
  };
  const Action overTop = sequence(sweepTo({424, 471}, "magical_sound_3.mp3"), [this] { finishTop(); });
  const Action overJeans =
      sequence(place({282, 285}), sweepTo({465, 184}, "magical_sound_2.mp3"), [this] { finishJeans(); });
  const Action delight = sequence([this] { scene.Princess_Animation(Mood::Happy); }, sound("oh_wow.mp3"));
  doneParticle->run(delay(0.5f), overTop, delay(2), overJeans, delay(0.2f), delight);

  scene.panel.hintAt(kShoes, 4.2f);
  scene.touchmanage.after(4.3f);
  scene.stepNo = Step::PickTool;
}

void MagicStick::finishTop() {
  scene.fairy->hideSlots({"Cloth_Top"});
  scene.fairy->showSlots({"Ready_Dress"});
  scene.ToolCompleteParticle({426, 517}, 0, "tool_end_quog_5.plist");
}

void MagicStick::finishJeans() {
  scene.fairy->hideSlots({"Cloth_Pant"});
  scene.fairy->showSlots({"Pant_S1", "Pant_S2"});
  scene.ToolCompleteParticle({394, 276}, 0, "tool_end_quog_5.plist");
}

}  // namespace quillmere::fairy

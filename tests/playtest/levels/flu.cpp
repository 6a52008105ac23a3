// Plays level 6.
#include "levels/flu/flu_view.h"
#include "tests/playtest/player.h"

namespace quillmere::playtest {
namespace {

using namespace flu;

// Brings the tool's tip, not the finger, to one of its targets; the seed decides which comes first.
Move treat(const FluView& scene) {
  const MedicalTool& tool = scene.toolInHand();
  const auto targets = tool.openTargets();
  const auto pick = static_cast<size_t>(choice(format("target of tool %d", scene.pickedTool), 0, 5));
  return carryTo(targets[pick % targets.size()].sprite, -tool.hold.tip);
}

Move play(const FluView& scene) {
  switch (scene.stepNo) {
    case Step::PickTool: return grab(scene.tray.toolThumbs[scene.expectedTool]);
    case Step::ToolHeld: return treat(scene);
    case Step::PickGerm: return grab(scene.toolInUse);
    case Step::GermHeld: return carryTo(scene.tweezers.plate, -scene.tweezers.hold.tip);
    case Step::Busy: break;
  }
  return wait();
}

void expectStory(const TraceView& story) {
  story.expectGap("scene FluViewStory", "phonering.mp3", 0.5);
  story.expectGap("scene FluViewStory", "CoughVoice.mp3", 1);
  story.expectGap("scene FluViewStory", "ToolCome.mp3", 3.5);
  story.expectGap("ToolCome.mp3", "FluViewStory_Sound_1.mp3", 1);
  for (int voice = 1; voice <= 7; ++voice) story.expectCount(format("FluViewStory_Sound_%d.mp3", voice), 1);
}

void expect(const TraceView& trace) {
  expectStory(trace.before("scene FluView"));

  // The tray and the first cough come while the story is still fading.
  const TraceView cure = trace.after("FluViewStory_Sound_7.mp3");
  cure.expectGap("ui_popup.mp3", "CoughVoice.mp3", 0.8);
  cure.expectInOrder({"beep.mp3", "amazing.mp3", "paper_pick_up.mp3", "Tissue_SFX.mp3", "Tap_Tamsk.mp3",
                      "ZUK_pipe_water.mp3", "Dravo_zoom_in_sfx.mp3", "laser2.mp3", "Dravo_zoom_out_sfx.mp3",
                      "Dravo_zoom_in_sfx.mp3", "laser2.mp3", "Dravo_zoom_out_sfx.mp3", "tweezers_close.mp3",
                      "Trimmer.mp3", "cleaningSpray.mp3", "QOJ-drinking.mp3", "loop drink.mp3", "cheer.mp3",
                      "store LevelOpen_7 true"});

  cure.expectCount("Ting.mp3", 7);  // From 96 to 102 degrees.
  cure.expectGap("beep.mp3", "Ting.mp3", 1.4);
  cure.expectGap("beep.mp3", "tool_complete.mp3", 8.4);
  cure.expectGap("beep.mp3", "ToolsBack.mp3", 9.6);

  for (int germ = 1; germ <= 3; ++germ) cure.expectCount(format("germsOut_%d.mp3", germ), 1);
  cure.expectCount("tweezers_close.mp3", 3 * (3 + 1));  // Three tugs and a drop for each germ.
  cure.expectCount("ToolCome.mp3", 2);                  // The plate comes once and goes once.
  cure.expectCount("ui_popup.mp3", 2 * kToolCount);     // So does each tile.
  cure.expectCount("tool_complete.mp3", 1 + 2 + 1 + 2 + 2 * 3 + 3 * 2 + 2 + 2 + 1 + 1);

  cure.expectGap("loop drink.mp3", "stop drink.mp3", 1.5);
  cure.expectGap("loop drink.mp3", "cheer.mp3", 4);
  cure.after("loop drink.mp3").expectCount("CoughVoice.mp3", 0);
}

const Level kLevel{6, {player(play)}, expect};

}  // namespace
}  // namespace quillmere::playtest

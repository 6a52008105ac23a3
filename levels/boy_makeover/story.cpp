/*
 * Plays the story before the level: three spoken lines beside the boy, then a fade to the play
 * scene. `init` sets up the pictures, the boy and the story frame before it starts the entrance.
 */
#include "levels/boy_makeover/story.h"

#include "levels/boy_makeover/boy.h"
#include "levels/boy_makeover/boy_make_over.h"

namespace quillmere::boy_makeover {
namespace {

constexpr Speaker kZuvu{.name = "ZUVU", .plate = {650, 210}, .skip = {80, 210}};

constexpr StoryLine kLines[] = {
    {.speaker = kZuvu, .interval = 0.072f, .text = "I have to go for my first date."},
    {.speaker = kZuvu, .interval = 0.07f, .text = "But my look is very messy."},
    {.speaker = kZuvu, .interval = 0.07f, .text = "I should change my look and go with a new freshness."},
};

}  // namespace

void BoyMakeOverStory::init() {
  beginStory(CoinPanal_BoyMakeOverStory);
  addSprite("BoyMakeStoryBg_Vormi.png", kScreenCentre);
  // Added between the two backgrounds, which places him after the first and before the second.
  boy = addBoy(*this);
  addSprite("BoyMakebg_2_Vormi.png", kScreenCentre);
  addStoryFrame({.lines = kLines, .voice = NumberedName("BMOV_%d.mp3"), .endDelay = 2});
  ToolCome(Phase::Entrance);
}

void BoyMakeOverStory::CharacterAnimationMethod(Pose pose) {
  const bool talking = pose == Pose::Talking;
  boy->play(talking ? "Talk" : "Normal");
  // `addBoy` hides this mouth, so it has to be shown here; the happy one is switched by alpha.
  boy->showSlots({"Lips Normal"});
  boy->setSlotAlpha("Lips Happy", talking ? 1 : 0);
}

void BoyMakeOverStory::onEnd() { leaveFor<BoyMakeOver>(Transition::Fade); }

}  // namespace quillmere::boy_makeover

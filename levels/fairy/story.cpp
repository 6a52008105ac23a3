/*
 * Plays the opening story, in which the fairy speaks three lines before the play scene takes over.
 * init() builds the stage and starts the entrance. After that the callbacks for a line's start and
 * end only swap the fairy's pose, until onEnd() changes the scene.
 */
#include "levels/fairy/story.h"

#include "levels/fairy/fairy_to_human.h"
#include "levels/fairy/flying_fairy.h"

namespace quillmere::fairy {
namespace {

constexpr Speaker kVuvo{.name = "Vuvo", .plate = {678, 209}, .skip = {80, 210}, .mirrorsPanel = true};

constexpr StoryLine kLines[] = {
    {.speaker = kVuvo,
     .interval = 0.072f,
     .text = "In Order to keep my secrets,first i have to turn myself into a human."},
    {.speaker = kVuvo, .interval = 0.05f, .text = "I have to use my magical powers to do something."},
    {.speaker = kVuvo, .interval = 0.05f, .text = "Let's do something."},
};

}  // namespace

void FairyHuman_Story::init() {
  beginStory(coinpanel_FairyHumanStory);
  addSprite("Bg_Fairy_To_Human.png", kScreenCentre);
  fairy = addFlyingFairy(*this);
  fairy->setTimeScale(0.8f);
  addStoryFrame({.lines = kLines, .voice = NumberedName("fairy_to_human_%d.mp3"), .endDelay = 2});
  ToolCome(Phase::Entrance, 0.1f);
}

void FairyHuman_Story::Princess_Animation(Pose pose) {
  if (pose == Pose::Talking) {
    fairy->showSlots({"Lips_Normal", "open"});
    fairy->play("Talk_In_Fly");
  } else {
    // Of the two slots that talking shows, only this one is hidden again; Lips_Normal is left
    // alone.
    fairy->hideSlots({"open"});
    fairy->showSlots({"Fly1", "Fly2"});
    fairy->play("Flying");
  }
}

void FairyHuman_Story::onEnd() { leaveFor<Fairy_To_Human>(Transition::Fade); }

}  // namespace quillmere::fairy

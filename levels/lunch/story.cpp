/*
 * Plays a three-line talk between two characters and then fades to LunchView, switching the
 * couple's animations as each line starts and ends.
 */
#include "levels/lunch/story.h"

#include "levels/lunch/lunch_view.h"

namespace quillmere::lunch {
namespace {

constexpr Speaker kZuvu{.name = "Zuvu", .plate = {678, 209}, .skip = {80, 210}, .mirrorsPanel = true};
constexpr Speaker kVuvo{.name = "Vuvo", .plate = {85, 209}, .skip = {672, 216}};
// Differs from kZuvu only in its skip position.
constexpr Speaker kZuvuAgain{.name = "Zuvu", .plate = {678, 209}, .skip = {87, 216}, .mirrorsPanel = true};

constexpr StoryLine kLines[] = {
    {.speaker = kZuvu,
     .interval = 0.072f,
     .text = "It's lunch time! How about go to lunch with me together?"},
    {.speaker = kVuvo, .interval = 0.07f, .text = "That's fine! I want to eat something yummy!"},
    {.speaker = kZuvuAgain, .interval = 0.07f, .text = "Let's Go!"},
};

}  // namespace

void LunchView_Story::init() {
  beginStory(CoinPanal_LunchView_Story);
  addSprite("lunch_view_story_bg.png", kScreenCentre);
  // Added between the two backgrounds, so the second one is drawn over the couple.
  couple = addCouple(*this);
  addSprite("lunch_view_story_bg_up.png", kScreenCentre);
  addStoryFrame({.lines = kLines, .voice = NumberedName("LunchEating_%d.mp3"), .endDelay = 1});
  ToolCome(Phase::Entrance);
}

void LunchView_Story::onLineStart() {
  // Both other speakers are Zuvu, so whatever is not kVuvo's line is his.
  const bool herLine = &speaker() == &kVuvo;
  couple.girlSkeleton->play(herLine ? "Talk" : "Normal");
  couple.boySkeleton->play(herLine ? "Normal" : "Talk");
}

void LunchView_Story::onLineComplete() {
  // Either of them may have been talking, so both go back to rest.
  couple.girlSkeleton->play("Normal");
  couple.boySkeleton->play("Normal");
}

void LunchView_Story::onEnd() { leaveFor<LunchView>(Transition::Fade); }

}  // namespace quillmere::lunch

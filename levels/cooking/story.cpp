/*
 * Plays a talk between two animated speakers and then opens the cooking scene. init() lays the
 * background, the speakers and the story frame, which is given the lines, the voices and the look.
 * From there the story calls back: the start of a line sets its speaker talking, its completion
 * returns both to listening, and the end leaves for the next screen.
 */
#include "levels/cooking/story.h"

#include "levels/cooking/cook.h"
#include "levels/cooking/food_making_view.h"

namespace quillmere::cooking {
namespace {

// The skip button keeps to the side away from the name plate: Vuvo has her plate at x 655 and the
// button at 95, Mom hers at 105 and the button at 665, with the panel mirrored.
constexpr Speaker kVuvo{.name = "Vuvo", .plate = {655, 202}, .skip = {95, 197}};
constexpr Speaker kMom{.name = "Mom", .plate = {105, 202}, .skip = {665, 197}, .mirrorsPanel = true};

// The recordings are named by number in init(), so a line added, dropped or moved here has to be
// matched by its sound files.
constexpr StoryLine kLines[] = {
    {.speaker = kVuvo,
     .interval = 0.042f,
     .text = "Mom, one of my friend was sick.He got cold because of me.What should I do to make him well?"},
    {.speaker = kMom, .interval = 0.07f, .text = "You can make some warm and tasty food!"},
    {.speaker = kVuvo, .interval = 0.07f, .text = "But I don't know how to cook it?"},
    {.speaker = kMom,
     .interval = 0.05f,
     .text = "You're a smart girl, I think you can find the solution and learn it by yourself. Good luck!",
     .wait = 0.3f},
    {.speaker = kVuvo, .interval = 0.06f, .text = "Anyway, I will try it!"},
};

constexpr StoryLook kLook{.skip = "FMV_story_Skip.png",
                          .panel = "FMV_story_panel.png",
                          .plate = "FMV_story_name.png",
                          .next = "FMV_story_next.png",
                          .font = "RifficFree-Bold.ttf",
                          .nameColor = {0, 0, 0},
                          .letterColor = {208, 65, 120},
                          .nextAt = {670, 70},
                          .textAt = {360, 93},
                          .textBox = {550, 100},
                          .sideSlide = 1000,
                          .blanksOnNext = true};

// Both skeletons are played by these names, so each needs an animation under either one.
constexpr const char *kListening = "normal_calling", *kTalking = "Talk_In_call";

}  // namespace

void Food_View_Story::init() {
  // Comes before the rest, since the next line already uses the control layer passed to it.
  beginStory(coin_panal_Food_View_Story);
  coin_panal_Food_View_Story->moreGamesButton->setPosition({50, 870});

  for (const char* layer : {"FMV_story_bg.png", "FMV_story_bg3.png", "FMV_story_line.png"})
    addSprite(layer, kScreenCentre);
  addMom();
  girlSkeleton = addVuvo(*this, "Fairy_story_view.json", "Fairy_story_view.atlas", {627, 0});
  // The first line is hers, so she is talking from the moment the screen appears, while Mom
  // listens.
  girlSkeleton->play(kTalking);

  addStoryFrame({.lines = kLines, .voice = NumberedName("FMV_tts_%d.mp3"), .endDelay = 0.5f, .look = kLook});
  ToolCome(Phase::Entrance);
}

void Food_View_Story::addMom() {
  momSkeleton = addSkeleton("Quill_mere_story_animation.json", "Quill_mere_story_animation.atlas", {206, 360},
                            {.scale = 0.8f});
  momSkeleton->setSkew(kTurnedRound);
  momSkeleton->play(kListening);
  // These are slot names from the skeleton's data and have to match it letter for letter, odd
  // capitals included.
  momSkeleton->hideSlots({"PAnt_Back", "Pant_S1", "Pant_S2", "Cloth_Pant", "Cloth_Top", "blood3",
                          "blood_Dawn3", "leave3", "blood2", "blood_Dawn2", "leave2", "blood1",
                          "blood_Dawn1"});
}

// The speaker is recognised by address, not by name, so Mom's lines must refer to kMom itself.
// With an equal copy the girl would talk instead.
void Food_View_Story::onLineStart() { (&speaker() == &kMom ? momSkeleton : girlSkeleton)->play(kTalking); }

// Both are reset without asking who spoke, so onLineStart() need only start the next speaker and
// has nobody to silence.
void Food_View_Story::onLineComplete() {
  momSkeleton->play(kListening);
  girlSkeleton->play(kListening);
}

void Food_View_Story::onEnd() { leaveFor<Food_Making_View>(); }

}  // namespace quillmere::cooking

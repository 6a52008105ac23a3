/*
 * Stages the collision of two walking figures and then a dialogue of two lines, after which the
 * play scene follows. init builds the stage before playAccident, which moves the boy, waiter and
 * cake created there. From then on the line callbacks drive the figures: onLineStart sets who
 * talks and who listens, onLineComplete puts them at rest between lines, and onEnd leaves.
 */
#include "levels/surprise/story.h"

#include "levels/surprise/cleaning_decoration_view.h"

namespace quillmere::surprise {
namespace {

constexpr Speaker kZuvu{.name = "Zuvu", .plate = {85, 216}, .skip = {672, 209}, .mirrorsPanel = true};
constexpr Speaker kWaiter{.name = "Waiter", .plate = {672, 216}, .skip = {85, 209}, .mirrorsPanel = true};

constexpr StoryLine kLines[] = {
    {.speaker = kZuvu,
     .interval = 0.072f,
     .text = "What have you done? You have ruined my cake and my surprise too."},
    {.speaker = kWaiter,
     .interval = 0.07f,
     .text = "I am sorry. I will help you make this cake and surprise better."},
};
constexpr NumberedName kVoice = "Boy_Deco_Jexo_%d.mp3";

constexpr StoryLook kLook{.skip = "Skip_bcdsjexo.png",
                          .panel = "panel_bcdsjexo.png",
                          .plate = "name_bcdsjexo.png",
                          .next = "next_bcdsjexo.png"};

// The slots that show what the accident has done to him.
const std::initializer_list<std::string_view> kMess = {
    "Final_Vas_2",  "Cloth_Dust_1", "Cloth_Dust_2", "Face_Dust_1",   "Face_Dust_2",
    "Goggle_Use_2", "Hair_02",      "Left_Red_Eye", "Right_Red_Eye", "Bump"};

}  // namespace

void BoyCleaningandDec_Story::init() {
  // One voice for each entry of kLines; a third line would need its number here to be preloaded as
  // well.
  for (int voice : {1, 2}) audio().preload(kVoice(voice));
  beginStory(CoinPanal_BoyCleaningandDec_Story);
  buildStage();
  addStoryFrame({.lines = kLines, .voice = kVoice, .endDelay = 1, .look = kLook});
  playAccident();
  ToolCome(Phase::Entrance, 4.1f);
}

void BoyCleaningandDec_Story::buildStage() {
  addSprite("BG_bcdsjexo.png", kScreenCentre);
  cake = addSprite("Cake_2_bdcvjexo.png", {440, 771}, {.scale = 0.5f, .visible = false});

  boy = addSkeleton("Boy_girl_makeup_view_jexo.json", "Boy_girl_makeup_view_jexo.atlas", {-250, 155});
  boy->setTimeScale(0.5f);
  boy->hideSlots(kMess);
  // Kept out of kMess because onLineStart shows all of those slots again, while this one stays
  // hidden.
  boy->hideSlots({"Cake_2"});
  addSprite("bg-2_bcdsjexo.png", kScreenCentre);

  waiter = addSkeleton("Waiter_jexo.json", "Waiter_jexo.atlas", {900, 155});
  waiter->setScale({-0.6f, 0.6f});
  waiter->setTimeScale(0.5f);
}

void BoyCleaningandDec_Story::playAccident() {
  playSound("walk__Short.mp3");
  boy->play("Walk");
  boy->run(moveTo(2, {280, 155}), [this] { boy->play("sleepd"); });
  waiter->play("walk");
  waiter->run(moveTo(2, {488, 155}), [this] { waiter->play("normal"); });
  // The 2 s wait matches both walks, so the cake appears as the two meet. Its picture changes
  // after the 1 s jump, about 3 s in, which is within the 4.1 s given to ToolCome.
  cake->run(delay(2), sound("open_the_popup.mp3"), sound("Oh_No_Male.mp3"), show(),
            spawn(jumpTo(1, {405, 350}, 100), rotateBy(1, 360)), picture("Cake_1_bdcvjexo.png"));
}

void BoyCleaningandDec_Story::onLineStart() {
  // Compared by address, so a line must refer to kWaiter itself; an equal copy would be treated as
  // Zuvu.
  if (&speaker() == &kWaiter) {
    boy->play("Bad_Look");
    waiter->play("Talk.");
    return;
  }
  boy->showSlots(kMess);
  // These give way to Final_Vas_2 and Goggle_Use_2 from kMess.
  boy->hideSlots({"Final_Vas", "Goggle_Use_1"});
  boy->play("Talk");
}

// The waiter goes on apologising until the scene fades.
void BoyCleaningandDec_Story::onLineComplete() {
  if (onLastLine()) return;
  boy->play("Bad_Look");
  waiter->play("normal");
}

void BoyCleaningandDec_Story::onEnd() { leaveFor<Boy_CleaningDecoration_View>(Transition::Fade); }

}  // namespace quillmere::surprise

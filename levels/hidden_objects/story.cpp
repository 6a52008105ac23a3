/*
 * Sets up the spoken opening in the room: the picture, the room's items, the girl's skeleton and
 * the frame that gets the lines. After init() the scene is driven through the hooks in the header:
 * a line's start sets the skeleton talking, a line's completion returns it to "Normal", and
 * onEnd() fades to HiddenObject_View. The line hooks use `fairy`, which is null until addGirl()
 * has run, so that call has to come before any line can start.
 */
#include "levels/hidden_objects/story.h"

#include "levels/hidden_objects/hidden_object_view.h"

namespace quillmere::hidden_objects {
namespace {

constexpr Speaker kMaria{.name = "MARIA", .plate = {650, 210}, .skip = {80, 210}};

// The one thing that lies elsewhere during the story: on top of the bookcase.
constexpr int kCap = 7;

constexpr StoryLine kLines[] = {
    {.speaker = kMaria,
     .interval = 0.05f,
     .text =
         "It's my first day to go to collage! Let's hurry up! I don't want to leave bad impression for my "
         "new classmates. "},
    {.speaker = kMaria, .interval = 0.06f, .text = "I was feeling a bit scared!"},
    {.speaker = kMaria,
     .interval = 0.055f,
     .text = "I need to Pack my stuff and go to collage! Don't be late !"},
};

}  // namespace

void HiddenObject_Story::init() {
  beginStory(CoinPanal_HiddenObject_Story);
  addSprite(kRoomPicture, kScreenCentre);
  const RoomItems roomItems = addRoomItems(*this);
  // addRoomItems() has already given the item its usual place, so this move has to follow it.
  roomItems[kCap]->setPosition({331, 1012});
  addGirl();
  addStoryFrame({.lines = kLines, .voice = NumberedName("HidenStory_%d_S.mp3"), .endDelay = 2});
  ToolCome(Phase::Entrance);
}

// She is level 1's fairy, as that level left her.
void HiddenObject_Story::addGirl() {
  fairy = addSkeleton("Fairy_Convert_View.json", "Fairy_Convert_View.atlas", {601, 69});
  fairy->setTimeScale(0.5f);
  fairy->play("Talk_In_Stand");
  fairy->showSlots({"Hand1",    "Sceleton",    "Hand2",      "Leg1",       "leg2",      "New_Close2",
                    "Face",     "Eye lass",    "hair",       "Ribbon",     "PAnt_Back", "Pant_S1",
                    "Pant_S2",  "Ready_Dress", "Cloth_Pant", "New_Close1", "Blink",     "Lips_Normal",
                    "eyebrow1", "eyebrow2",    "open"});
  // No slot stands in both lists, so the order of the two calls doesn't matter; keep it that way
  // when moving a slot.
  fairy->hideSlots({"Fly1",   "Fly2",        "Rb_Back", "Cloth_Top", "New_open2",   "New_open1",   "Old_S2",
                    "Old_S1", "Fairy Dress", "SAd",     "Rb_Setted", "blood3",      "blood_Dawn3", "leave3",
                    "blood2", "blood_Dawn2", "leave2",  "blood1",    "blood_Dawn1", "leave1"});
  // These two are children of the scene, not of the skeleton, so its animations don't move them.
  addSprite("New_Close1_S.png", {561, 122});
  addSprite("New_Close2_S.png", {622, 109});
}

void HiddenObject_Story::onEnd() { leaveFor<HiddenObject_View>(Transition::Fade); }

}  // namespace quillmere::hidden_objects

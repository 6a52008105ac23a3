#include "levels/rain_makeover/story.h"

#include "levels/rain_makeover/couple.h"
#include "levels/rain_makeover/girl_makeup.h"

namespace quillmere::rain_makeover {
namespace {

constexpr Speaker kVuvo{.name = "Vuvo", .plate = {105, 202}, .skip = {665, 197}, .mirrorsPanel = true};
constexpr Speaker kZuvu{.name = "Zuvu", .plate = {655, 202}, .skip = {95, 197}};

constexpr StoryLine kLines[] = {
    {.speaker = kVuvo, .interval = 0.042f, .text = "Why rain? Why?"},
    {.speaker = kZuvu, .interval = 0.07f, .text = "Stay here,I will be back in a minute"},
    {.speaker = kZuvu, .interval = 0.051f, .text = "Here you are", .wait = 5.8f},
    {.speaker = kVuvo, .interval = 0.05f, .text = "What it is ? Where did you go just now ?", .wait = 0.3f},
    {.speaker = kZuvu,
     .interval = 0.06f,
     .text = "Just went to the store and bought the umbrella. If you get cold, I will feel sad"},
    {.speaker = kVuvo, .interval = 0.06f, .text = "Thank you! You are such a kind person."},
    {.speaker = kVuvo, .interval = 0.045f, .text = "My makeup is mess, i have to fix it right now."},
};

// From this line on he holds the umbrella.
constexpr int kUmbrellaLine = 2;

constexpr StoryLook kLook{.skip = "QOX_Skip.png",
                          .panel = "QOX_Storypanel.png",
                          .plate = "QOX_namePlate.png",
                          .next = "QOX_Storynext.png",
                          .font = "RifficFree-Bold.ttf",
                          .nameColor = kBlack,
                          .letterColor = {208, 65, 120},
                          .nextAt = {680, 70},
                          .textAt = {371, 95},
                          .sideSlide = 1000,
                          .blanksOnNext = true};

// A part of the frame makes way for the boy's errand, and is back as he begins to speak.
Action makeWay(Vec2 offset, const Action& cue = delay(0)) {
  return sequence(cue, moveBy(0.5f, offset, Ease::BackOut), delay(4.3f), cue,
                  moveBy(1, -offset, Ease::BackOut));
}

}  // namespace

void GirlMakeupStory::init() {
  beginStory(GirlMakeupStoryCoin);
  loopSoundId = audio().loop("Rain_thunder sound.mp3");
  addSprite("QOX_StoryScene_1_bg.png", kScreenCentre);
  // `onLineStart` and `onLineComplete` use the couple with no check, so both must exist before the
  // first line starts.
  boy = addBoy(*this, "Normal_sad");
  girl = addGirl(*this);
  addStoryFrame({.lines = kLines,
                 .voice = NumberedName("QOX_GirlMakeupStory_Speech_%d.mp3"),
                 .endDelay = 1,
                 .look = kLook});
  addRain(*this);
  ToolCome(Phase::Entrance);
}

const char* GirlMakeupStory::listeningBoy() const {
  return lineIndex < kUmbrellaLine ? "Raining_stand_listening" : "Umbrella_normal_girl";
}

void GirlMakeupStory::onLineStart() {
  // The speaker is told by address, so a line must refer to `kVuvo` itself; a copy with the same
  // name would count as Zuvu.
  if (&speaker() == &kVuvo) {
    girl->play("Rain_standing_talking");
    boy->play(listeningBoy());
  } else {
    girl->play("Rain_standing_listening");
    boy->play(lineIndex < kUmbrellaLine ? "Raining_stand_talking" : "Talk");
  }
}

void GirlMakeupStory::onLineComplete() {
  girl->play("Rain_standing_listening");
  boy->play(listeningBoy());
}

void GirlMakeupStory::onNext() {
  ToolCome(Phase::NextLine);
  if (lineIndex == kUmbrellaLine) fetchUmbrella();
}

void GirlMakeupStory::fetchUmbrella() {
  skipButton->run(makeWay({1000, 0}));
  storyPanel->run(makeWay({0, -500}, sound("ToolCome.mp3")));
  namePlate->run(makeWay({500, 0}));

  const auto walkOff = [this] {
    boy->play("walk");
    // The negative x scale mirrors him for the walk to the left, and `walkBack` turns him round
    // again.
    boy->setScale({-kCoupleScale, kCoupleScale});
    girl->play("Normal_standing");
  };
  const auto walkBack = [this] {
    boy->play("umbrella_walk");
    boy->setScale(kCoupleScale);
  };
  // He is back after 0.2 + 2 + 0.5 + 2 = 4.7 s, just before the frame starts its return at 4.8 s.
  boy->run(delay(0.2f), walkOff, moveBy(2, {-1000, 0}), delay(0.5f), walkBack, moveTo(2, kBoyPlace),
           [this] { boy->play("Umbrella_normal_girl"); });
}

void GirlMakeupStory::onEnd() { leaveFor<GirlMakeup>(Transition::Fade); }

void GirlMakeupStory::onSkip() { leaveFor<GirlMakeup>(); }

}  // namespace quillmere::rain_makeover

/*
 * Tells the story line by line, with an explosion on the way. For a line, onLineStart sets the
 * speaker talking and the other listening, and onLineComplete changes the poses again. At
 * kLineAfterAccident, onNext runs playCutScene in place of the usual step, and the scene's last
 * action asks for the next line itself. onEnd then opens the cleaning game.
 */
#include "levels/lab/story.h"

#include "levels/lab/lab_cleaning.h"

namespace quillmere::lab {
namespace {

constexpr Speaker kVuvo{.name = "Vuvo", .plate = {678, 209}, .skip = {87, 216}, .mirrorsPanel = true};
constexpr Speaker kVuvoArriving{
    .name = kVuvo.name, .plate = kVuvo.plate, .skip = {80, 210}, .mirrorsPanel = true};
constexpr Speaker kZuvu{.name = "Zuvu", .plate = {85, 209}, .skip = {672, 216}};

constexpr StoryLine kLines[] = {
    {.speaker = kVuvoArriving, .interval = 0.072f, .text = "Hello.I am Vuvo.I'm new transfer student."},
    {.speaker = kZuvu, .interval = 0.07f, .text = "Hello.I am Zuvu."},
    {.speaker = kVuvo,
     .interval = 0.07f,
     .text = "I'm so glad to be here.Hope we can spend the happy time together!"},
    {.speaker = kZuvu,
     .interval = 0.07f,
     .text = "We will have a Chemistry lab in this class!Let's do the lab with together."},
    {.speaker = kZuvu, .interval = 0.07f, .text = "We are a team to do the Chemistry lab!"},
    {.speaker = kVuvo, .interval = 0.07f, .text = "Great!"},
    {.speaker = kVuvo, .interval = 0.07f, .text = "Oh my god! It's huge disaster."},
    {.speaker = kZuvu,
     .interval = 0.07f,
     .text = "It's a good thing we share a special Chemistry of our own!"},
};
constexpr int kLineAfterAccident = 6;
constexpr NumberedName kVoice = "LB_Story_%d.mp3";

constexpr Vec2 girlPos{530, 113};

}  // namespace

void Lab_cleaning_Story::init() {
  // Voices are numbered from 1, so the eight lines load LB_Story_1.mp3 to LB_Story_8.mp3.
  for (int line = 1; line <= std::ssize(kLines); ++line) audio().preload(kVoice(line));
  beginStory(CoinPanal_Lab_cleaning_Story);
  background = addSprite("lab_bg_back_A_Story.png", kScreenCentre);

  // She starts 1000 to the right, at x 1530, and walks to 530.
  girlSkeleton = addGirl(*this, girlPos + Vec2{1000, 0});
  girlSkeleton->setScale({1.2f, 1});
  girlSkeleton->setTimeScale(0.5f);
  girlSkeleton->play("Walk");
  girlSkeleton->run(moveTo(3, girlPos), [this] { GirlAnimationMethod(Pose::Normal); });
  boySkeleton = addBoy(*this, {180, 344}, 0.35f);
  boySkeleton->setTimeScale(0.5f);
  BoyAnimationMethod(Pose::Normal);

  addSprite("lab_bg_tabel_A_Story.png", kScreenCentre);
  accident.build(*this);
  addStoryFrame({.lines = kLines, .voice = kVoice, .endDelay = 1});
  // Her walk takes 3 s, so the entrance at 3.1 s finds her already standing.
  ToolCome(Phase::Entrance, 3.1f);
}

void Lab_cleaning_Story::GirlAnimationMethod(Pose pose) {
  switch (pose) {
    case Pose::Normal: return girlSkeleton->play("Normal");
    case Pose::Sad: return girlSkeleton->play("Sad");
    case Pose::Talking: return girlSkeleton->play("Talk_In_Stand");
  }
}

void Lab_cleaning_Story::BoyAnimationMethod(Pose pose) {
  const auto play = [this](const char* animation, std::initializer_list<std::string_view> lips) {
    // The last pose may have shown other lips, and Talking shows two sets at once, so all three
    // are hidden before the wanted ones appear.
    boySkeleton->hideSlots({"Lips Happy", "Lips Sad", "Lips Normal"});
    boySkeleton->showSlots(lips);
    boySkeleton->play(animation);
  };
  switch (pose) {
    case Pose::Normal: return play("Normal", {"Lips Normal"});
    case Pose::Sad: return play("Sad", {"Lips Sad"});
    case Pose::Talking: return play("Talk", {"Lips Happy", "Lips Normal"});
  }
}

void Lab_cleaning_Story::onLineStart() {
  // The listener looks calm up to index 5 and sad from index 6 on.
  const Pose listening = lineIndex < kLineAfterAccident ? Pose::Normal : Pose::Sad;
  // The speaker is told by address, not by name. Both Vuvo entries differ from kZuvu, so either
  // one makes the girl talk.
  const bool boySpeaks = &speaker() == &kZuvu;
  GirlAnimationMethod(boySpeaks ? listening : Pose::Talking);
  BoyAnimationMethod(boySpeaks ? Pose::Talking : listening);
}

void Lab_cleaning_Story::onLineComplete() {
  // The early return keeps her sad at the end instead of resetting both figures to normal.
  if (onLastLine()) return GirlAnimationMethod(Pose::Sad);
  GirlAnimationMethod(Pose::Normal);
  BoyAnimationMethod(Pose::Normal);
  if (lineIndex != kLineAfterAccident) return;
  // Time to look at the mess.
  nextArrow->setVisible(false);
  nextArrow->run(delay(2), show());
}

void Lab_cleaning_Story::onNext() {
  if (lineIndex == kLineAfterAccident) return playCutScene();
  StoryScene::onNext();
}

void Lab_cleaning_Story::playCutScene() {
  // Read before the panel slides 500 down, and captured by value, so that aftermath can put the
  // panel back where it was.
  const Vec2 panelPlace = storyPanel->position();
  for (Sprite* part : {storyPanel, skipButton, namePlate}) part->run(moveBy(0.5f, {0, -500}));
  storyLabel->setOpacity(0);
  girlSkeleton->play("drop_liquid");

  const Action boil = [this] { accident.boil(); };
  const Action blast = [this] {
    accident.blast();
    GirlAnimationMethod(Pose::Sad);
  };
  const Action aftermath = [this, panelPlace] {
    accident.catchFire();
    playSound("girl_ahh.mp3");
    storyPanel->setPosition(panelPlace);
    ToolCome(Phase::NextLine);
  };
  // The waits add up: boiling starts at 0.3 s, the blast comes at 6.3 s and the aftermath at 7.3
  // s. Running them as one chain on the background keeps that order.
  background->run(delay(0.3f), boil, delay(6), blast, delay(1), aftermath);
}

void Lab_cleaning_Story::onEnd() { leaveFor<Lab_Cleaning>(Transition::Fade); }

}  // namespace quillmere::lab

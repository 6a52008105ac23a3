/*
 * Plays a phone call as a voiced story and then moves on to FluView. init() loads the voices,
 * builds both rooms and registers the lines, then starts a timed chain that runs ring(), answer()
 * and so the entrance of the talk. From there the line hooks take over: onLineStart() and
 * onLineComplete() pose both skeletons so that one talks while the other listens. The ring must
 * come before the answer, since answer() stops the loop whose handle ring() stored. Reaching the
 * end and skipping share one exit.
 */
#include "levels/flu/story.h"

#include "levels/flu/flu_view.h"

namespace quillmere::flu {
namespace {

// The two speakers are mirror images: the plate at the left goes with a skip position at the
// right, and the other way round.
constexpr Speaker kVuvo{.name = "Vuvo", .plate = {85, 209}, .skip = {672, 216}};
constexpr Speaker kZuvu{.name = "Zuvu", .plate = {678, 209}, .skip = {87, 216}, .mirrorsPanel = true};

// The order is tied to the voice files, which are numbered from 1: init() loads one for each line,
// so these seven need files 1 to 7. A line that is added or moved needs its recording renumbered
// too.
constexpr StoryLine kLines[] = {
    {.speaker = kVuvo, .interval = 0.058f, .text = "Hey, Zuvu. Why don't you come to college?"},
    {.speaker = kZuvu, .interval = 0.07f, .text = "Ugh. I didn't feel good today."},
    {.speaker = kVuvo, .interval = 0.065f, .text = "What's wrong with you?"},
    {.speaker = kZuvu, .interval = 0.07f, .text = "My nose is stuffy! I think I have got a cold."},
    {.speaker = kVuvo,
     .interval = 0.06f,
     .text = "OMG.. That's my fault! If you didn't go to the store for the umbrella when it rains, you won't "
             "be sick"},
    {.speaker = kZuvu,
     .interval = 0.07f,
     .text = "Don't say that! It's not your fault. I think I Will be recover soon! Don't worry about me!"},
    {.speaker = kVuvo, .interval = 0.065f, .text = "I will see you after class! Take care!"},
};

constexpr NumberedName kVoice = "FluViewStory_Sound_%d.mp3";

}  // namespace

void FluViewStory::init() {
  for (int voice = 1; voice <= std::ssize(kLines); ++voice) audio().preload(kVoice(voice));
  beginStory(CoinPanal_FluViewStory);
  buildStage();
  addStoryFrame({.lines = kLines, .voice = kVoice, .endDelay = 0.8f});
  // The notes show at 0.5 s and hide at 3.5 s, when the call is answered. The cough runs on
  // another node, so it falls at 1 s, in the middle of the ringing.
  ringNotes->run(
      delay(0.5f), show(), [this] { ring(); }, delay(3), hide(), [this] { answer(); });
  boySkeleton->run(delay(1), sound("CoughVoice.mp3"));
}

// A split screen: his bedroom is laid over her classroom.
void FluViewStory::buildStage() {
  addSprite("QMFM_S_BG2.png", kScreenCentre);
  // She is added between the two backdrops, so the bedroom that follows can cover whatever of her
  // reaches past her half.
  girlSkeleton = addSkeleton("Fairy_cooking_viewVorn.json", "Fairy_cooking_viewVorn.atlas", {227, -200});
  girlSkeleton->setScale({-1.5f, 1.5f});
  addSprite("QMFM_S_BG1.png", kScreenCentre);
  boySkeleton = addSkeleton("Boy_MakeoverFS.json", "Boy_MakeoverFS.atlas", {570, -295}, {.scale = 0.57f});
  for (SkeletonNode* caller : {girlSkeleton, boySkeleton}) {
    caller->setTimeScale(0.5f);
    caller->play("Normal");
  }
  addSprite("QMFM_S_Banket.png", {515, 91});
  ringNotes = addParticles("QMFM_MusicNodeV4.plist", {437, 178}, {.visible = false});
  ringNotes->setDuration(kEndless);
  addRunnyNose(1, {550, 363}, {0.3f, 1});
  addRunnyNose(2, {534, 363}, {1, 1});
}

// The pause is drawn once and then repeated, so each side keeps a rhythm of its own. With a pause
// of 2 s, one round takes 2 + 0.5 + 0.3 = 2.8 s. Both anchors have y = 1, so the drip shrinks up
// towards the nostril and grows down from it.
void FluViewStory::addRunnyNose(int side, Vec2 nostril, Vec2 anchor) {
  const auto betweenSniffs = static_cast<float>(randomInt(1, 3));
  Sprite* noseDust = addSprite(format("QMFM_S_Nose_Dust_%d.png", side), nostril, {.anchor = anchor});
  noseDust->run(forever(delay(betweenSniffs), scaleTo(0.5f, 0), scaleTo(0.3f, 1, Ease::BackOut)));
}

void FluViewStory::ring() {
  girlSkeleton->play("normal_calling");
  loopSoundId = playSound("phonering.mp3");
}

void FluViewStory::answer() {
  BoyAnimationMethod(Pose::Listening);
  audio().stop(loopSoundId);
  ToolCome(Phase::Entrance);
}

// Listening returns before the slots are touched, so the lips stay as the last Talking or HungUp
// pose set them.
void FluViewStory::BoyAnimationMethod(Pose pose) {
  if (pose == Pose::Listening) return boySkeleton->play("leasing");
  const bool talking = pose == Pose::Talking;
  boySkeleton->play(talking ? "Hand_ani_Talk" : "Normal");
  boySkeleton->setSlotAlpha("Lips Happy", talking ? 1 : 0);
  boySkeleton->hideSlots({"Lips Sad"});
  boySkeleton->showSlots({"Lips Normal"});
}

void FluViewStory::onLineStart() {
  // This compares addresses, not names, so speaker() has to refer to kVuvo itself; an equal copy
  // would count as his line.
  const bool herLine = &speaker() == &kVuvo;
  girlSkeleton->play(herLine ? "Talk_In_call" : "normal_calling");
  BoyAnimationMethod(herLine ? Pose::Listening : Pose::Talking);
}

// Between lines both go back to holding the phone. After the last one both hang up instead.
void FluViewStory::onLineComplete() {
  girlSkeleton->play(onLastLine() ? "Normal" : "normal_calling");
  BoyAnimationMethod(onLastLine() ? Pose::HungUp : Pose::Listening);
}

void FluViewStory::onEnd() {
  skipButton->setPosition(parkPos);
  onSkip();
}

void FluViewStory::onSkip() { leaveFor<FluView>(Transition::Fade); }

}  // namespace quillmere::flu

/*
 * Plays the two short stories around the cake level, both built from the same stage, boy and
 * single spoken line. The opening walks the boy in, tells its line and leaves for the play scene.
 * The closing one waits at its end for Next, or takes Skip as a shortcut to finishing the level.
 * The line callbacks switch the boy between talking and quiet.
 */
#include "levels/cake/story.h"

#include "app/progress.h"
#include "levels/cake/cake_making_view.h"
#include "shell/loader.h"

namespace quillmere::cake {
namespace {

constexpr Vec2 kBehindTheTable{360, -60}, kWalk{-700, 0};

constexpr Speaker kZuvu{.name = "Zuvu", .plate = {85, 209}, .skip = {672, 216}};

constexpr StoryLine kOpeningLine{
    .speaker = kZuvu,
    .interval = 0.053f,
    .text = "I want to propose her and for that I have to prepare a cake and flower bouquet."};
constexpr StoryLine kClosingLine{
    .speaker = kZuvu, .interval = 0.058f, .text = "Everything is ready now. Let me go now."};

}  // namespace

void KitchenStory::addStage(Vec2 boyPosition) {
  addSprite("QMCM_cake_view_bg.png", kScreenCentre);
  boy = addSkeleton("lunch_viewXOJ.json", "lunch_viewXOJ.atlas", boyPosition);
  boy->setScale({-1.3f, 1.3f});
  boy->setTimeScale(0.5f);
  addSprite("QMCSM_cake_view_bg_table.png", kScreenCentre);
}

void KitchenStory::addLine(const StoryLine& line, const char* voice) {
  // The frame refers to the line by pointer, so pass a constant that outlives the call, as both
  // callers do.
  addStoryFrame({.lines = {&line, 1}, .voice = [voice](int) { return voice; }, .endDelay = 0.8f});
}

void KitchenStory::BoyAnimationMethod(Pose pose) {
  const bool talking = pose == Pose::Talking;
  boy->play(talking ? "Talk" : "Normal");
  boy->setSlotAlpha("Lips Happy", talking ? 1 : 0);
  boy->hideSlots({"Lips Sad"});
  boy->showSlots({"Lips Normal"});
}

void KitchenStory::stopTelling() {
  skipButton->setPosition(parkPos);
  BoyAnimationMethod(Pose::Quiet);
}

void CakeMakingViewStoryStart::init() {
  beginStory(CoinPanal_CakeMakingViewStoryStart);
  // The boy starts at x = 360 + 700 = 1060, and the walk of -700 ends behind the table.
  addStage(kBehindTheTable - kWalk);
  addLine(kOpeningLine, "CakeMakingViewStoryStart.mp3");

  loopSoundId = audio().loop("walk_man.mp3");
  boy->play("walk");
  boy->run(moveBy(2.5f, kWalk), [this] {
    // The footsteps are a loop and would go on after the arrival if not stopped here.
    audio().stop(loopSoundId);
    boy->play("Normal");
    // This Phase is not the kitchen's enum, which has no Entrance.
    ToolCome(Phase::Entrance);
  });
}

void CakeMakingViewStoryStart::onEnd() {
  stopTelling();
  leaveFor<CakeMakingView>();
}

void CakeMakingViewStoryEnd::init() {
  beginStory(CoinPanal_CakeMakingViewStoryEnd);
  addStage(kBehindTheTable);
  addSprite("QMCSM_cake.png", kScreenCentre);
  addLine(kClosingLine, "CakeMakingViewStoryEnd.mp3");

  boy->play("Normal");
  ToolCome(Phase::Entrance);
}

// Does not leave the screen: Skip is moved away and the Next button comes in.
void CakeMakingViewStoryEnd::onEnd() {
  skipButton->setPosition(parkPos);
  CoinPanal_CakeMakingViewStoryEnd->Enter_Next_Btn();
}

// Skip stands in for Next as well.
void CakeMakingViewStoryEnd::onSkip() {
  stopTelling();
  // Called while LEVEL_NO still holds this level's number; the increment follows.
  unlockNextLevel();
  ++LEVEL_NO;
  leaveFor<LoadingScreen_Complete>(Transition::Fade);
}

}  // namespace quillmere::cake
